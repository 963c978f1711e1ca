/*
 * Derives the program's folder and its .ini and .hlp paths from the executable's path, and centres
 * the main window across the screen in twips.
 */
#include "app/startup_values.h"

namespace quorvex {

ProgramPaths ProgramPathsFor(const std::string& executablePath) {
    const auto slash = executablePath.find_last_of('/');
    std::string folder =
        slash == std::string::npos ? std::string() : executablePath.substr(0, slash);
    std::string fileName =
        slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
    if (folder.empty() || folder.back() != '/')
        folder += '/';

    // The file name without its extension; a leading dot is part of the name.
    const auto dot = fileName.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        fileName.erase(dot);

    return {folder, folder + fileName + ".ini", folder + fileName + ".hlp"};
}

WindowPlace MainWindowPlace(int screenWidthTwips, int windowWidthTwips) {
    // A window within 1440 twips of the screen's width sits 60 twips from the top, otherwise 720;
    // a 15360 screen and a 14400 window give left 480, top 60.
    const int top = windowWidthTwips + 1440 > screenWidthTwips ? 60 : 720;
    return {(screenWidthTwips - windowWidthTwips) / 2, top};
}

}  // namespace quorvex
