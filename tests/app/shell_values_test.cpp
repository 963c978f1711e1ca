#include "app/edit_menu_rules.h"
#include "app/number_invert.h"
#include "app/startup_values.h"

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

TEST(NumberInvert, SignChanges) {
    EXPECT_EQ(InvertedNumberText("12"), "-12");
    EXPECT_EQ(InvertedNumberText("-0.5"), "0.5");
    EXPECT_EQ(InvertedNumberText("1,000.50"), "-1000.5");
    EXPECT_EQ(InvertedNumberText("0"), "0");
    EXPECT_EQ(InvertedNumberText("5+3"), std::nullopt);
    EXPECT_EQ(InvertedNumberText(""), std::nullopt);
}

TEST(EditMenuRules, StatesForTheFocusedControl) {
    struct Case {
        EditContext context;
        EditMenuStates expected;  // undo, cut, copy, paste, invert, rollback
    };
    const Case cases[] = {
        {{true, true, true, "", "100", 0, "12.5", true}, {true, true, true, true, true, true}},
        {{true, false, false, "", "5+3", 0, "word", false},
         {false, false, false, false, false, false}},
        {{true, false, true, "nocut", "12", 0, "", false},
         {false, false, true, false, true, false}},
        {{true, false, false, "Special", "25", 0, "1", false},
         {false, false, false, true, true, false}},
        {{true, false, false, "Special", "25", 1, "1", false},
         {false, false, false, true, false, false}},
        {{false, false, false, "", "", 0, "12", true}, {false, false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const EditMenuStates states = EditMenuStatesFor(c.context);
        EXPECT_EQ(states.undo, c.expected.undo) << c.context.text;
        EXPECT_EQ(states.cut, c.expected.cut) << c.context.text;
        EXPECT_EQ(states.copy, c.expected.copy) << c.context.text;
        EXPECT_EQ(states.paste, c.expected.paste) << c.context.text;
        EXPECT_EQ(states.invert, c.expected.invert) << c.context.text;
        EXPECT_EQ(states.rollback, c.expected.rollback) << c.context.text;
    }
}

}  // namespace
}  // namespace quorvex
