// Export in the table view: the lines shown saved as a CSV file through the
// save dialog, the question before replacing a file, and the message naming
// the file when it cannot be written.

#include <QAction>
#include <QPushButton>

#include "amortization_window_fixture.h"
#include "case_names.h"
#include "save_failure.h"
#include "temp_folder.h"
#include "widgets/text_file_save.h"

namespace quorvex::testing {
namespace {

// The heading record, the first payment and the final sub-total of the
// twelve-payment loan of 1,000 at 12 % from 31 January 1997.
const std::string kHeadings = "kind,number,date,rate,interest,principal,payment,balance\r\n";
// The first payment's interest is 1000 × 12 % / 12 = 10.00, its principal part is 88.85 − 10.00 =
// 78.85, and the balance is 921.15.
const std::string kFirstPayment = "payment,1,1997-01-31,12,10.00,78.85,88.85,921.15\r\n";
// The payment total is 11 × 88.85 + 88.84 = 1066.19. The sub-total's number, date, rate and
// balance stay empty.
const std::string kFinalSubTotal = "final subtotal,,,,66.19,1000.00,1066.19,\r\n";

class ScheduleExportTest : public AmortizationWindowTest {
protected:
    void ViewYearLoan() {
        FillLoan("1/31/1997", "1000", "12", "12", "88.85");
        // QTest sends a real mouse click to the button rather than calling a slot.
        QTest::mouseClick(window->viewButton(), Qt::LeftButton);
        ASSERT_FALSE(tableView.isNull());
    }
    // The path is queued as the save dialog's answer before the export is triggered. With nothing
    // queued, the dialog counts as cancelled, as in ACancelledDialogWritesNothing.
    void Export(const std::string& path) {
        platform.saveAnswers.push_back(QString::fromStdString(path));
        tableView->exportItem()->trigger();
    }

    TempFolder files;
};

TEST_F(ScheduleExportTest, SavesEveryLineAsCsvWithTheExtensionAdded) {
    ViewYearLoan();
    Export(files / "loan");

    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(platform.saveDialogs[0].filter.contains(QStringLiteral("*.csv")));
    EXPECT_TRUE(platform.messages.empty());
    const std::string text = FileText(files / "loan.csv");
    EXPECT_EQ(text.rfind(kHeadings + kFirstPayment, 0), 0u) << text;
    // The last payment shrinks to 0.88 + 87.96 = 88.84, which brings the balance to 0.00.
    EXPECT_TRUE(
        text.ends_with("payment,12,1997-12-31,12,0.88,87.96,88.84,0.00\r\n" + kFinalSubTotal))
        << text;
    // The heading, twelve payments and the sub-total.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
    EXPECT_EQ(files.Names(), std::vector<std::string>({"loan.csv"}));
}

// Only a name without an extension gets ".csv" added.
TEST_F(ScheduleExportTest, ANameWithAnExtensionIsKept) {
    ViewYearLoan();
    Export(files / "loan.txt");
    EXPECT_EQ(files.Names(), std::vector<std::string>({"loan.txt"}));
}

TEST_F(ScheduleExportTest, ACancelledDialogWritesNothing) {
    ViewYearLoan();
    tableView->exportItem()->trigger();
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(files.Names().empty());
}

TEST_F(ScheduleExportTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    ViewYearLoan();
    const std::string path = files / "loan.csv";
    WriteFile(path, "old");

    // Cancelling the replace question must leave the old contents untouched.
    platform.answers.push_back(MessageAnswer::Cancel);
    Export(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kOverwriteQuestion);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(FileText(path), "old");

    platform.answers.push_back(MessageAnswer::Ok);
    Export(path);
    // The second export asks the same question once more, and Ok lets the new table replace the
    // old text.
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(FileText(path).rfind(kHeadings + kFirstPayment, 0), 0u);
}

TEST_F(ScheduleExportTest, AFileThatCannotBeWrittenIsNamedInAMessage) {
    ViewYearLoan();
    const std::string path = files / "no such folder/loan.csv";
    Export(path);
    // A path inside a folder that does not exist ends in a message naming the file, and nothing is
    // created.
    ExpectMissingFolderMessage(platform, "The table", path);
    EXPECT_EQ(files.Names(), std::vector<std::string>());
}

// The fixture is parameterised over kFailedSaves, one case for each way the helper makes a save
// fail.
class ScheduleExportFaultTest : public ScheduleExportTest,
                                public ::testing::WithParamInterface<FailedSave> {};

TEST_P(ScheduleExportFaultTest, KeepsTheOldFileAndSaysWhy) {
    ViewYearLoan();
    const std::string path = files / "loan.csv";
    SaveOverAFileThatFailsFirst(platform, GetParam(), files, path, "The table",
                                [&] { Export(path); });
    // Whatever the helper leaves behind, the file must end up beginning with the exported heading
    // and first payment.
    EXPECT_EQ(FileText(path).rfind(kHeadings + kFirstPayment, 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Steps, ScheduleExportFaultTest, ::testing::ValuesIn(kFailedSaves),
                         NameFromCase());

TEST_F(ScheduleExportTest, ALaterTermCarriesItsOwnRate) {
    FillLoan("11/30/1997", "1000", "12", "12", "88.85");
    // The third later term adds two payments at 9.5 after the twelve payments at 12.
    EnterTerm(3, "2", "9.5", "50");
    QTest::mouseClick(window->viewButton(), Qt::LeftButton);
    Export(files / "terms.csv");
    const std::string text = FileText(files / "terms.csv");
    // Payments fall at the beginning of each period from 30 November 1997. Payment 12 falls on 31
    // October 1998 at the first rate, and payment 13 falls on 30 November 1998 at the term's rate
    // 9.5.
    EXPECT_NE(text.find("\r\npayment,12,1998-10-31,12,"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\npayment,13,1998-11-30,9.5,"), std::string::npos) << text;
    // The payments span 1997 and 1998, so a year sub-total is written before the final one.
    EXPECT_NE(text.find("\r\nyear subtotal,,,,"), std::string::npos) << text;
}

}  // namespace
}  // namespace quorvex::testing
