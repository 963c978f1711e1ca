#include "shell/startup_values.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace quorvex {
namespace {

TEST(StartupValues, PathsBesideTheProgram) {
    struct Case {
        const char* executable;
        const char* folder;
        const char* ini;
        const char* help;
    };
    const Case cases[] = {
        {"/opt/quorvex/bin/quorvex", "/opt/quorvex/bin/", "/opt/quorvex/bin/quorvex.ini",
         "/opt/quorvex/bin/quorvex.hlp"},
        {"/quorvex", "/", "/quorvex.ini", "/quorvex.hlp"},  // the root gets no second "/"
        {"/home/u/calc.v2.exe", "/home/u/", "/home/u/calc.v2.ini", "/home/u/calc.v2.hlp"},
    };
    for (const Case& c : cases) {
        const ProgramPaths paths = ProgramPathsFor(c.executable);
        EXPECT_EQ(paths.programFolder, c.folder);
        EXPECT_EQ(paths.iniFile, c.ini);
        EXPECT_EQ(paths.helpFile, c.help);
    }
}

// An installed tree: the program in usr/bin, the help file in usr/share.
TEST(StartupValues, HelpFileBesideTheProgramElseInTheInstalledDataFolder) {
    const testing::TempFolder root;
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/quorvex");
    const ProgramPaths paths = ProgramPathsFor(root / "usr/bin/quorvex");
    const std::string installed = root / "usr/share/quorvex/quorvex.hlp";
    const std::string fromProgram = "../share/quorvex/quorvex.hlp";

    // Neither file there: the one beside the program, which the viewer reports missing.
    EXPECT_EQ(HelpFileToOpen(paths, fromProgram), root / "usr/bin/quorvex.hlp");

    testing::WriteFile(installed, "<html></html>");
    EXPECT_EQ(HelpFileToOpen(paths, fromProgram), installed);
    EXPECT_EQ(HelpFileToOpen(paths, ""), root / "usr/bin/quorvex.hlp");

    // A development build's file beside the program comes first.
    testing::WriteFile(root / "usr/bin/quorvex.hlp", "<html></html>");
    EXPECT_EQ(HelpFileToOpen(paths, fromProgram), root / "usr/bin/quorvex.hlp");
}

TEST(StartupValues, WindowPlaceByScreenWidth) {
    struct Case {
        int screenPixels;
        int left;
        int top;
    };
    const Case cases[] = {
        {640, (9600 - 8445) / 2, 60},    // less than an inch to spare: near the top
        {800, (12000 - 8445) / 2, 720},  // room enough: lower down
        {658, (9870 - 8445) / 2, 60},    // 15 twips short of an inch to spare
        {659, (9885 - 8445) / 2, 720},   // exactly an inch to spare
        {500, (7500 - 8445) / 2, 60},    // narrower than the window: overhangs both edges
    };
    for (const Case& c : cases) {
        const WindowPlace place = MainWindowPlace(c.screenPixels * 15, 8445);
        EXPECT_EQ(place.left, c.left) << c.screenPixels;
        EXPECT_EQ(place.top, c.top) << c.screenPixels;
    }
}

}  // namespace
}  // namespace quorvex
