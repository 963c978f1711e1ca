// Save Tape in the File menu: the paper tape written as a text file, a line
// per tape line as shown, and the item's state with an empty tape.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "case_names.h"
#include "main_window_fixture.h"
#include "save_failure.h"
#include "tape/ui/math_panel.h"
#include "widgets/text_file_save.h"

namespace quorvex::testing {
namespace {

class TapeFileMenuTest : public MainWindowTest {
protected:
    const FileMenu& Menu() const { return window->fileMenu(); }
    // Emitting aboutToShow refreshes the items' enabled states, as opening the menu would.
    void DropDown() { emit Menu().menu->aboutToShow(); }
    void Type(const QString& keys) { QTest::keyClicks(window->mathPanel()->entryBox(), keys); }
    // The path is queued as the answer to the next save dialog before the item is triggered.
    void SaveTape(const std::string& path) {
        platform.saveAnswers.push_back(QString::fromStdString(path));
        DropDown();
        Menu().saveTape->trigger();
    }

    TempFolder files;
};

TEST_F(TapeFileMenuTest, NeedsALineOnTheTape) {
    DropDown();
    EXPECT_FALSE(Menu().saveTape->isEnabled());
    Type(QStringLiteral("1000="));
    DropDown();
    EXPECT_TRUE(Menu().saveTape->isEnabled());
    // ClearAll empties the tape, and the item turns off without the menu being opened again.
    window->ClearAll();
    EXPECT_FALSE(Menu().saveTape->isEnabled());
}

TEST_F(TapeFileMenuTest, WritesEveryLineAsShown) {
    // Three lines: 1000, then 1000 + 500 = 1,500.00, then that result times 2.
    Type(QStringLiteral("1000=+500=x2="));
    ASSERT_EQ(window->mathPanel()->tapeList()->count(), 3);
    // The name is given without an extension; the file is written as "tape.txt".
    SaveTape(files / "tape");

    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(platform.saveDialogs[0].filter.contains(QStringLiteral("*.txt")));
    EXPECT_TRUE(platform.messages.empty());
    QString expected;
    const QListWidget* tape = window->mathPanel()->tapeList();
    for (int line = 0; line < tape->count(); ++line)
        expected += tape->item(line)->text() + QLatin1Char('\n');
    EXPECT_EQ(QString::fromStdString(FileText(files / "tape.txt")), expected);
    EXPECT_EQ(FileText(files / "tape.txt").rfind("1000\n+500=1,500.00\n", 0), 0u);
    // Only the saved file is in the folder, with nothing left over from writing it.
    EXPECT_EQ(files.Names(), std::vector<std::string>({"tape.txt"}));
}

TEST_F(TapeFileMenuTest, ACancelledDialogWritesNothing) {
    // No answer is queued for the save dialog, so the dialog is cancelled.
    Type(QStringLiteral("1000="));
    DropDown();
    Menu().saveTape->trigger();
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(files.Names().empty());
}

TEST_F(TapeFileMenuTest, AnExistingFileStaysWhenTheUserDeclines) {
    Type(QStringLiteral("1000="));
    const std::string path = files / "tape.txt";
    WriteFile(path, "old");
    // The answer given to the overwrite question is Cancel, so the old file must stay as it was.
    platform.answers.push_back(MessageAnswer::Cancel);
    SaveTape(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kOverwriteQuestion);
    EXPECT_EQ(FileText(path), "old");
}

TEST_F(TapeFileMenuTest, AFileThatCannotBeWrittenIsNamedInAMessage) {
    Type(QStringLiteral("1000="));
    // The folder does not exist, so the file cannot be created and the message must name it.
    const std::string path = files / "no such folder/tape.txt";
    SaveTape(path);
    ExpectMissingFolderMessage(platform, "The tape", path);
}

// Runs the same save once for each kind of failure listed in kFailedSaves.
class TapeSaveFaultTest : public TapeFileMenuTest,
                          public ::testing::WithParamInterface<FailedSave> {};

TEST_P(TapeSaveFaultTest, KeepsTheOldFileAndSaysWhy) {
    Type(QStringLiteral("1000=+500="));
    const std::string path = files / "tape.txt";
    // The helper sets up the given failure for the file and runs the save through the lambda.
    SaveOverAFileThatFailsFirst(platform, GetParam(), files, path, "The tape",
                                [&] { SaveTape(path); });
    // Once the helper is done, the file must start with the tape's lines.
    EXPECT_EQ(FileText(path).rfind("1000\n+500=1,500.00\n", 0), 0u) << FileText(path);
}

// NameFromCase gives each failure kind its own test name.
INSTANTIATE_TEST_SUITE_P(Steps, TapeSaveFaultTest, ::testing::ValuesIn(kFailedSaves),
                         NameFromCase());

}  // namespace
}  // namespace quorvex::testing
