/*
 * Works out values the main window needs at start-up: the program's folder with the settings and
 * help file names beside it, which help file to open, and where the window goes. ProgramPathsFor's
 * result is the input HelpFileToOpen expects. HelpFileToOpen checks the disk only through
 * is_regular_file with an error code, so a missing or unreadable file counts as absent and nothing
 * throws.
 */
#include "shell/startup_values.h"

#include <filesystem>
#include <system_error>

namespace quorvex {

ProgramPaths ProgramPathsFor(const std::string& executablePath) {
    const auto slash = executablePath.find_last_of('/');
    std::string folder =
        slash == std::string::npos ? std::string() : executablePath.substr(0, slash);
    std::string fileName =
        slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
    // A bare name with no slash ("quorvex") gives an empty folder, which becomes "/" here.
    if (folder.empty() || folder.back() != '/')
        folder += '/';

    // The file name without its extension; a leading dot is part of the name.
    const auto dot = fileName.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        fileName.erase(dot);

    return {folder, folder + fileName + ".ini", folder + fileName + ".hlp"};
}

std::string HelpFileToOpen(const ProgramPaths& paths, const std::string& installedFromProgram) {
    namespace fs = std::filesystem;
    const auto exists = [](const std::string& file) {
        std::error_code error;
        return fs::is_regular_file(file, error);
    };
    if (exists(paths.helpFile) || installedFromProgram.empty())
        return paths.helpFile;
    const std::string installed =
        fs::path(paths.programFolder + installedFromProgram).lexically_normal().string();
    return exists(installed) ? installed : paths.helpFile;
}

WindowPlace MainWindowPlace(int screenWidthTwips, int windowWidthTwips) {
    const int top = windowWidthTwips + 1440 > screenWidthTwips ? 60 : 720;
    return {(screenWidthTwips - windowWidthTwips) / 2, top};
}

}  // namespace quorvex
