// The Amortization Tables window and its table view in other regional forms:
// figures and dates typed, solved, shown and printed in the user's forms, while
// loan files and the CSV export keep the United States and plain forms.

#include <QAction>
#include <QLocale>
#include <QRadioButton>

#include "amortization/loan_file.h"
#include "amortization/ui/schedule_table_model.h"
#include "amortization_window_fixture.h"
#include "temp_folder.h"
#include "widgets/regional_forms.h"

namespace quorvex::testing {
namespace {

using amortization::CalcButton;
using amortization::LoanField;

Locale FormsOf(const char* name) {
    return RegionalFormsOf(QLocale(QString::fromLatin1(name)));
}

// The cells of a line of the table view.
QStringList ViewLine(const ScheduleWindow& view, int row) {
    QStringList cells;
    for (int column = 0; column < ScheduleTableModel::kColumns; ++column)
        cells << QString::fromStdString(view.lines().Cell(row, column));
    return cells;
}

class GermanAmortizationTest : public AmortizationWindowTest {
protected:
    void SetUp() override {
        platform.forms = FormsOf("de_DE");
        platform.clock = FixedClock(MakeDate(2026, 3, 9) + 0.5);
        AmortizationWindowTest::SetUp();
    }

    // The twelve-payment loan of 1.000 at 12 % from 31 January 1997.
    void FillYearLoan() { FillLoan("31.01.1997", "1.000", "12", "12", "88,85"); }

    TempFolder files;
};

// Each figure is typed in German form and each solved figure is read back in it: a comma as the
// decimal sign and a point grouping thousands.
TEST_F(GermanAmortizationTest, CalcCommandsReadAndWriteGermanFigures) {
    // Typed as a German user types them: the keys pass the field's filter.
    TypeInto(Field(LoanField::Rate), QStringLiteral("8,5"));
    // The point groups thousands here, so the principal is one hundred thousand.
    TypeInto(Field(LoanField::Principal), QStringLiteral("100.000"));
    TypeInto(Field(LoanField::Payments), QStringLiteral("360"));
    TypeInto(Field(LoanField::FirstPaymentDate), QStringLiteral("31.01.1997"));
    EXPECT_EQ(Text(LoanField::Rate), "8,5");
    EXPECT_EQ(Text(LoanField::Principal), "100.000");

    // A payment of 768,91 over 360 months leaves a residual of 5,78, shown with a decimal comma.
    Click(window->calcButton(CalcButton::Payment));
    EXPECT_EQ(Text(LoanField::Payment), "768,91");
    EXPECT_EQ(window->residualBox()->text(), "5,78");

    // Solving for the rate from the rounded payment gives 8,499, not 8,5. The rate is set back to
    // 8,5 before the next command so that command starts from the typed rate.
    Click(window->calcButton(CalcButton::Rate));
    EXPECT_EQ(Text(LoanField::Rate), "8,499");
    // setText puts the text in directly, without passing it through the field's key filter as
    // TypeInto does.
    Field(LoanField::Rate)->setText(QStringLiteral("8,5"));
    Click(window->calcButton(CalcButton::NumberOfPayments));
    EXPECT_EQ(Text(LoanField::Payments), "360");
    // The interest-only payment is 100.000 × 8,5 % / 12 = 708,333…, shown as 708,33.
    Click(window->calcButton(CalcButton::InterestOnly));
    EXPECT_EQ(Text(LoanField::Payment), "708,33");

    // With no payments the residual is the principal, grouped the German way.
    Field(LoanField::Payments)->clear();
    Field(LoanField::Payment)->setText(QStringLiteral("768,91"));
    Click(window->calcButton(CalcButton::Residual));
    EXPECT_EQ(window->residualBox()->text(), "100.000,00");
    // None of these commands may raise a message box.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GermanAmortizationTest, ADateInTheUnitedStatesOrderIsRefused) {
    // "1/31/1997" is month first. Read in German order it has no 31st month, so the view command
    // stops on the date check with one message and opens no table view.
    FillLoan("1/31/1997", "1.000", "12", "12", "88,85");
    Click(window->viewButton());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Please enter correct first payment date.");
    EXPECT_TRUE(tableView.isNull());
}

TEST_F(GermanAmortizationTest, PrintsAmountsDatesAndTheTimeInGermanForms) {
    FillYearLoan();
    // This queues the answer the fake platform gives when asked to print.
    platform.printAnswers.push_back(1);
    Click(window->printButton());
    ASSERT_EQ(platform.printed.size(), 1u);
    const std::vector<std::string> lines = platform.printed[0]->Document(0);
    // A figure counts as printed only when it is the last word of a line, after a space. So
    // "1.000,00 €" is not matched by the tail of a longer amount.
    const auto printed = [&lines](const std::string& text) {
        for (const std::string& line : lines) {
            if (line.ends_with(" " + text))
                return true;
        }
        return false;
    };
    // German money form puts a no-break space and the euro sign after the amount.
    EXPECT_TRUE(printed("1.000,00\u00A0\u20AC")) << "loan amount";
    EXPECT_TRUE(printed("12%")) << "interest rate";
    EXPECT_TRUE(printed("31.01.1997")) << "first payment";
    // The first row on the page in the money form, the next ones plain.
    EXPECT_TRUE(printed("31.01.97"));
    EXPECT_TRUE(printed("10,00\u00A0\u20AC"));
    EXPECT_TRUE(printed("921,15\u00A0\u20AC"));
    EXPECT_TRUE(printed("841,51"));
    EXPECT_TRUE(printed("1.066,19*"));
    // The last line ends with the date and time from the fixed clock: 9 March 2026 plus 0.5 of a
    // day, which is 12:00.
    EXPECT_TRUE(lines.back().ends_with(" 9-M\u00E4rz-2026   12:00")) << lines.back();
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(GermanAmortizationTest, LoanFilesHoldTheUnitedStatesForms) {
    FillYearLoan();
    // EnterTerm(2, …) fills the second later term, which the file stores under the "subsequent-2"
    // keys.
    EnterTerm(2, "4", "9,5", "1.060,5");
    // The name has no extension, and the file appears as kredit.qloan.
    platform.saveAnswers.push_back(QString::fromStdString(files / "kredit"));
    window->fileMenu().saveLoanAs->trigger();
    const std::string text = FileText(files / "kredit.qloan");
    // German figures are written in United States form: "1.000" becomes "1,000", "88,85" becomes
    // "88.85", "31.01.1997" becomes "1/31/1997", and "1.060,5" becomes "1,060.5".
    for (const char* line : {"\nrate=12\n", "\nprincipal=1,000\n", "\npayment=88.85\n",
                             "\nfirst-payment-date=1/31/1997\n", "\nsubsequent-2-rate=9.5\n",
                             "\nsubsequent-2-payment=1,060.5\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;

    // A file written in the United States forms opens in German ones.
    WriteFile(files / "us.qloan",
              "quorvex-loan 1\nheader=\ndue=end\nterm=monthly\nrate=6.5\nprincipal=250,000\n"
              "payments=360\npayment=1,580.17\nfirst-payment-date=2/1/2027\n"
              "subsequent-1-payments=12\nsubsequent-1-rate=7.25\nsubsequent-1-payment=1,700\n"
              "subsequent-2-payments=\nsubsequent-2-rate=\nsubsequent-2-payment=\n"
              "subsequent-3-payments=\nsubsequent-3-rate=\nsubsequent-3-payment=\n"
              "subsequent-4-payments=\nsubsequent-4-rate=\nsubsequent-4-payment=\n"
              "subsequent-5-payments=\nsubsequent-5-rate=\nsubsequent-5-payment=\n"
              "subsequent-6-payments=\nsubsequent-6-rate=\nsubsequent-6-payment=\n");
    platform.openAnswers.push_back(QString::fromStdString(files / "us.qloan"));
    window->fileMenu().openLoan->trigger();
    EXPECT_TRUE(platform.messages.empty());
    // Each value is converted on opening: 6.5 shows as 6,5, 250,000 as 250.000 and 2/1/2027 as
    // 01.02.2027.
    EXPECT_EQ(Text(LoanField::Rate), "6,5");
    EXPECT_EQ(Text(LoanField::Principal), "250.000");
    EXPECT_EQ(Text(LoanField::Payment), "1.580,17");
    EXPECT_EQ(Text(LoanField::FirstPaymentDate), "01.02.2027");
    // The file's "subsequent-1" term appears in the window's term cells as row 1, with the rate in
    // column 1 and the payment in column 2.
    EXPECT_EQ(window->TermCell(1, 1), "7,25");
    EXPECT_EQ(window->TermCell(1, 2), "1.700");

    // Saved again, it is the file it was, byte for byte.
    platform.saveAnswers.push_back(QString::fromStdString(files / "again.qloan"));
    window->fileMenu().saveLoanAs->trigger();
    EXPECT_EQ(FileText(files / "again.qloan"), FileText(files / "us.qloan"));
}

TEST_F(GermanAmortizationTest, TheExportKeepsThePlainForms) {
    FillLoan("31.01.1997", "1.000", "8,5", "12", "88,85");
    Click(window->viewButton());
    ASSERT_FALSE(tableView.isNull());
    // The view's rate cell joins the rate and the interest in German form: 1.000 × 8,5 % / 12 =
    // 7,083…, shown as 7,08.
    EXPECT_EQ(ViewLine(*tableView, 0)[2], "8,5% 7,08");
    platform.saveAnswers.push_back(QString::fromStdString(files / "plan.csv"));
    tableView->exportItem()->trigger();
    const std::string text = FileText(files / "plan.csv");
    // The CSV keeps plain forms. The rate is 8.5, the principal part is 88.85 − 7.08 = 81.77, and
    // the balance is 1000 − 81.77 = 918.23. The date is in ISO form.
    EXPECT_NE(text.find("\r\npayment,1,1997-01-31,8.5,7.08,81.77,88.85,918.23\r\n"),
              std::string::npos)
        << text;
}

// The table view in the forms of several locales: the date order and
// separator, the decimal sign and the grouping of each.
TEST(AmortizationViewForms, ShowsTheScheduleInEachLocalesForms) {
    // Each case holds the loan fields as typed in that locale and the cells expected on the first
    // payment line and on the sub-total line.
    struct Case {
        const char* locale;
        const char* date;
        const char* principal;
        const char* payment;
        QStringList firstLine;
        QStringList lastLine;
    };
    // French forms group thousands with a narrow no-break space, U+202F.
    const QString frGroup = QStringLiteral("\u202F");
    // The same loan in each form gives 1000 × 12 % / 12 = 10,00 interest and 921,15 balance on the
    // first line. The twelve payments come to 11 × 88,85 + 88,84 = 1.066,19.
    const Case cases[] = {
        {"de_DE",
         "31.01.1997",
         "1.000",
         "88,85",
         {"1", "31.01.97", "12% 10,00", "78,85", "88,85", "921,15"},
         {"", " Sub-Total", "66,19*", "1.000,00*", "1.066,19*", ""}},
        {"fr_FR",
         "31/01/1997",
         "1000",
         "88,85",
         {"1", "31/01/97", "12% 10,00", "78,85", "88,85", "921,15"},
         {"", " Sub-Total", "66,19*", "1" + frGroup + "000,00*", "1" + frGroup + "066,19*", ""}},
        {"ja_JP",
         "1997/01/31",
         "1,000",
         "88.85",
         {"1", "97/01/31", "12% 10.00", "78.85", "88.85", "921.15"},
         {"", " Sub-Total", "66.19*", "1,000.00*", "1,066.19*", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Every case builds its own platform, loan state and window, so no locale's forms carry
        // over to the next case.
        FakePlatform platform;
        platform.forms = FormsOf(c.locale);
        amortization::LoanState state;
        QPointer<ScheduleWindow> view;
        AmortizationWindow window(platform, state, view, QString(), 0);
        window.field(LoanField::FirstPaymentDate)->setText(QString::fromLatin1(c.date));
        window.field(LoanField::Principal)->setText(QString::fromLatin1(c.principal));
        window.field(LoanField::Rate)->setText(QStringLiteral("12"));
        window.field(LoanField::Payments)->setText(QStringLiteral("12"));
        window.field(LoanField::Payment)->setText(QString::fromLatin1(c.payment));
        // BuildSchedule is called directly rather than through the view button.
        window.BuildSchedule();
        ASSERT_FALSE(view.isNull());
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(ViewLine(*view, 0), c.firstLine);
        // Rows 0 to 11 are the twelve payments, so row 12 is the sub-total line.
        EXPECT_EQ(ViewLine(*view, 12), c.lastLine);
        // The view shows the cells as written, money signs and spaces included.
        EXPECT_EQ(view->lines().data(view->lines().index(12, 3)).toString(), c.lastLine[3]);
        // The view is deleted here, in the same iteration, while the platform and window it was
        // built with still exist.
        delete view.data();
    }
}

}  // namespace
}  // namespace quorvex::testing
