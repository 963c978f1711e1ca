#pragma once
// Values the main window works out once at start-up from where the program
// lives and how wide the screen is.

#include <string>

namespace quorvex {

struct ProgramPaths {
    std::string programFolder;  // the executable's folder, always ending in "/"
    std::string iniFile;        // settings file beside the program
    std::string helpFile;       // help file beside the program
};

// From the executable's full path: "/opt/q/quorvex" gives "/opt/q/",
// "/opt/q/quorvex.ini" and "/opt/q/quorvex.hlp". A folder that already ends in
// the separator (the root) gets no second one.
ProgramPaths ProgramPathsFor(const std::string& executablePath);

// The help file to open. A development build keeps it beside the program; an
// installed program finds it in the data folder it was installed with, which
// `installedFromProgram` names relative to the program's folder
// ("../share/quorvex/quorvex.hlp" for a program in ".../bin"), so that an
// install under any prefix, or unpacked under a staging root, finds its own
// and never another install's. The first of the two that exists wins; when
// neither does, the one beside the program is named, and the help viewer
// reports it missing.
std::string HelpFileToOpen(const ProgramPaths& paths, const std::string& installedFromProgram);

struct WindowPlace {
    int left;
    int top;
};

// The main window's place, in twips: centred across the screen, and near the
// top (60) on a screen less than an inch wider than the window, else lower (720).
WindowPlace MainWindowPlace(int screenWidthTwips, int windowWidthTwips);

}  // namespace quorvex
