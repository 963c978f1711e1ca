// The main window as the installed program builds it: run from the staged
// install's program folder, which cannot be written, it finds the help file
// in the data folder and keeps its settings in the user's folder.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <filesystem>
#include <string>

#include "app/main_window.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "tvm/ui/period_options.h"
#include "unprivileged.h"

namespace quorvex::testing {
namespace {

const std::string kRoot = QUORVEX_STAGED_ROOT;
const std::string kProgram = kRoot + "/usr/bin/quorvex";

bool Exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

TEST(InstalledProgram, FindsItsHelpFileInTheDataFolder) {
    ASSERT_TRUE(Exists(kProgram)) << "not staged: " << kProgram;
    FakePlatform platform;
    MainWindow window(platform, QString::fromStdString(kProgram));
    const std::string installed = kRoot + "/usr/share/quorvex/quorvex.hlp";
    EXPECT_EQ(window.values().helpFile, installed);
    EXPECT_TRUE(std::filesystem::is_regular_file(installed));
    window.helpMenu().onlineHelp->trigger();
    ASSERT_EQ(platform.helpShown.size(), 1u);
    EXPECT_EQ(platform.helpShown[0].first.toStdString(), installed);
}

TEST(InstalledProgram, KeepsItsSettingsInTheUserFolder) {
    ASSERT_TRUE(Exists(kProgram)) << "not staged: " << kProgram;
    RunWherePermissionsBind([] {
        TempFolder userConfig;
        FakePlatform platform;
        platform.userConfigFolder = QString::fromStdString(userConfig.path());
        {
            MainWindow window(platform, QString::fromStdString(kProgram));
            window.periodOptions().termOption(tvm::Term::Quarterly)->click();
            window.SaveSettings();
        }
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_FALSE(Exists(kRoot + "/usr/bin/quorvex.ini"));
        ASSERT_TRUE(Exists(userConfig / "quorvex.ini"));
        EXPECT_NE(FileText(userConfig / "quorvex.ini").find("Terms=2"), std::string::npos);

        // The next start reads what was saved.
        MainWindow again(platform, QString::fromStdString(kProgram));
        EXPECT_TRUE(again.periodOptions().termOption(tvm::Term::Quarterly)->isChecked());
    });
}

}  // namespace
}  // namespace quorvex::testing
