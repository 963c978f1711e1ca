// What a start builds and loads: the main window with the program's icon,
// shown, needs no image plug-in (its pictures are PNG or drawn) and no print
// support plug-in. An executable of its own, so that nothing another test did
// is loaded before it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "app/program_icon.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "widgets/control_style.h"

namespace quorvex::testing {
namespace {

// The files mapped into this process: its libraries and loaded plug-ins.
std::vector<std::string> MappedFiles() {
    std::vector<std::string> files;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t path = line.find('/');
        if (path != std::string::npos)
            files.push_back(line.substr(path));
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

TEST(StartUp, LoadsNoImageOrPrintSupportPlugIn) {
    TempFolder programFolder;
    FakePlatform platform;
    // As the program starts.
    ApplyProgramStyle();
    QApplication::setWindowIcon(ProgramIcon());
    MainWindow window(platform, QString::fromStdString(programFolder / "quorvex"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    std::ostringstream unwanted;
    for (const std::string& file : MappedFiles()) {
        if (file.find("/imageformats/") != std::string::npos ||
            file.find("/printsupport/") != std::string::npos ||
            file.find("libjpeg") != std::string::npos ||
            // The charts load when a chart window first opens.
            file.find("libQt6Charts") != std::string::npos ||
            file.find("libQt6Svg") != std::string::npos ||
            file.find("quorvex-charts") != std::string::npos)
            unwanted << file << '\n';
    }
    EXPECT_EQ(unwanted.str(), "");
}

TEST(StartUp, ProgramIconHasEveryWindowIconSize) {
    std::vector<std::pair<int, int>> expected;
    for (const int size : {QUORVEX_WINDOW_ICON_SIZES})
        expected.emplace_back(size, size);
    std::vector<std::pair<int, int>> sizes;
    for (const QSize& size : ProgramIcon().availableSizes())
        sizes.emplace_back(size.width(), size.height());
    std::sort(expected.begin(), expected.end());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, expected);
}

}  // namespace
}  // namespace quorvex::testing
