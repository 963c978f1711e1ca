// The "Cash Flow" panel driven through its real fields, options and buttons.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>

#include "cashflow/ui/worksheet_panel.h"
#include "file_write_faults.h"
#include "main_window_fixture.h"
#include "save_failure.h"
#include "temp_folder.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"

namespace quorvex::testing {
namespace {

using tvm::DayBasis;
using tvm::Term;
using tvm::Timing;

// Each helper reads the panel and options from the fixture's window at the moment it is called.
// After StartWindow replaces that window, the helpers therefore reach the new one.
class CashFlowPanelTest : public MainWindowTest {
protected:
    CashFlowPanel& Panel() const { return *window->cashFlowPanel(); }
    PeriodOptions& Options() const { return window->periodOptions(); }
    QLineEdit* Field(SolverField figure) const { return Panel().field(figure); }
    QLineEdit* WorksheetRate() const { return window->worksheetPanel()->rateField(); }
    QString Result() const { return Panel().resultBox()->text(); }
    // The option is clicked with the mouse rather than set in code, so whatever reacts to a user's
    // click runs as it would in use.
    void Choose(QRadioButton* option) { QTest::mouseClick(option, Qt::LeftButton); }
    void Press(SolverField figure) {
        QTest::mouseClick(Panel().solveButton(figure), Qt::LeftButton);
    }
    // Fills the solver fields: rate, PV, FV, periods, PMT; an empty text stays empty.
    void Fill(const std::array<const char*, 5>& texts) {
        // Text i goes to Panel().fields()[i], so the array's order must match the panel's field
        // order. Every entry must be a non-null string, since its first character is read. For
        // example, {"12", "10000", "", "12", ""} types only into the rate, PV and periods fields.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (*texts[i] != '\0')
                TypeInto(Panel().fields()[i], texts[i]);
        }
    }
};

TEST_F(CashFlowPanelTest, WorkedExamplesGiveTheirLines) {
    struct Case {
        Term term;
        Timing due;
        std::array<const char*, 5> fields;
        SolverField button;
        const char* line;
    };
    const Case cases[] = {
        {Term::Monthly,
         Timing::Arrear,
         {"12", "10000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = $888.49"},
        {Term::Monthly,
         Timing::Advance,
         {"12", "10000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = $879.69"},
        {Term::Monthly,
         Timing::Arrear,
         {"", "10000", "", "12", "888.49"},
         SolverField::Rate,
         "Rate = 12.00% per annum"},
        {Term::Monthly,
         Timing::Arrear,
         {"12", "10000", "", "", "888.49"},
         SolverField::Periods,
         "Periods = 12.00 months"},
        {Term::Monthly,
         Timing::Arrear,
         {"6", "", "", "120", "100"},
         SolverField::FutureValue,
         "Future value = $16,387.93"},
        {Term::Monthly,
         Timing::Arrear,
         {"6", "", "", "120", "100"},
         SolverField::PresentValue,
         "Present value = $9,007.35"},
        {Term::Monthly,
         Timing::Arrear,
         {"12", "10,000", "5000", "12", ""},
         SolverField::Payment,
         "Payment per Month = $494.24"},
        {Term::Monthly,
         Timing::Arrear,
         {"12", "10000", "5000", "", ""},
         SolverField::Periods,
         "Review input."},
        {Term::Annual,
         Timing::Arrear,
         {"", "100", "", "1", "450"},
         SolverField::Rate,
         "Check input.  350.00%+"},
        {Term::Quarterly,
         Timing::Arrear,
         {"8", "10000", "", "", "1000"},
         SolverField::Periods,
         "Periods = 11.27 quarters"},
        {Term::Monthly,
         Timing::Arrear,
         {"12", "", "", "12.5", "100"},
         SolverField::PresentValue,
         "Present value = $1,169.55"},
    };
    // A fresh window for every case keeps one case's fields, term and timing from leaking into the
    // next.
    for (const Case& c : cases) {
        StartWindow();
        Choose(Options().termOption(c.term));
        Choose(Options().dueOption(c.due));
        Fill(c.fields);
        // A disabled button would ignore the click, and Result() would then be compared against
        // text left from before. Checking the button first makes that failure name the case.
        ASSERT_TRUE(Panel().solveButton(c.button)->isEnabled()) << c.line;
        Press(c.button);
        EXPECT_EQ(Result(), c.line);
        // Every case reports in the result box, including "Review input." and "Check input.". None
        // of them opens a message.
        EXPECT_TRUE(platform.messages.empty()) << c.line;
    }
}

// 12.5 periods is accepted when solving for the present value (last worked case) but refused when
// solving for the rate. The preset "before" text proves that the refusal leaves the result box
// untouched. Focus goes to the periods field for correction.
TEST_F(CashFlowPanelTest, FractionsOfPeriodsMoveTheFocusToThePeriods) {
    Panel().resultBox()->setText(QStringLiteral("before"));
    Fill({"", "1000", "", "12.5", "100"});
    Press(SolverField::Rate);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Fractions of periods are not permitted.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(QApplication::focusWidget(), Field(SolverField::Periods));
    EXPECT_EQ(Result(), "before");
}

// "." cannot be read as a number. The message has no icon and only an OK button. Its wording is
// only required to be non-empty.
TEST_F(CashFlowPanelTest, UnreadableFieldShowsItsDescriptionAndKeepsTheResult) {
    Panel().resultBox()->setText(QStringLiteral("before"));
    Fill({"12", ".", "", "12", ""});
    Press(SolverField::Payment);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(platform.messages[0].text.isEmpty());
    EXPECT_EQ(Result(), "before");
}

// The period count is converted each time the term changes. 36 months becomes 3 years, then 12
// quarters, then 1095 days (3 × 365). Moving to a 360-day basis keeps 1095 days but makes a year
// 360 of them. Back on months this gives 1095 × 12 / 360 = 36.5. The "&" in each button caption
// marks its access-key letter.
TEST_F(CashFlowPanelTest, TermChangesConvertThePeriodsAndCaptions) {
    TypeInto(Field(SolverField::Periods), QStringLiteral("36"));
    Choose(Options().termOption(Term::Annual));
    EXPECT_EQ(Field(SolverField::Periods)->text(), "3");
    EXPECT_EQ(Panel().label(SolverField::Periods)->text(), "Years");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "&Years");
    Choose(Options().termOption(Term::Quarterly));
    EXPECT_EQ(Field(SolverField::Periods)->text(), "12");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "Quarter&s");

    Choose(Options().termOption(Term::Daily));
    EXPECT_EQ(Field(SolverField::Periods)->text(), "1095");
    EXPECT_TRUE(Options().daysFrame()->isVisible());
    EXPECT_TRUE(Options().dayBasisOption(DayBasis::Days360)->isEnabled());
    Choose(Options().dayBasisOption(DayBasis::Days360));
    EXPECT_EQ(Field(SolverField::Periods)->text(), "1095");  // the day basis converts nothing
    EXPECT_EQ(Options().periodsPerYear(), 360);
    Choose(Options().termOption(Term::Monthly));
    EXPECT_EQ(Field(SolverField::Periods)->text(), "36.5");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "&Months");
    EXPECT_FALSE(Options().daysFrame()->isVisible());
    EXPECT_FALSE(Options().dayBasisOption(DayBasis::Days360)->isEnabled());
}

// Each field filters typed characters. The rate field keeps a leading minus and drops letters. The
// PV field drops the minus and the "x" but keeps the grouping comma. The worksheet rate drops the
// minus.
TEST_F(CashFlowPanelTest, FieldEntryRules) {
    TypeInto(Field(SolverField::Rate), QStringLiteral("-1a2.5"));
    EXPECT_EQ(Field(SolverField::Rate)->text(), "-12.5");
    TypeInto(Field(SolverField::PresentValue), QStringLiteral("-1,000x"));
    EXPECT_EQ(Field(SolverField::PresentValue)->text(), "1,000");
    TypeInto(WorksheetRate(), QStringLiteral("-7"));
    EXPECT_EQ(WorksheetRate()->text(), "7");

    // Enter moves on as Tab does, from the last solver field to the worksheet rate.
    Field(SolverField::FutureValue)->setFocus();
    // Enter moves from FV to periods, so the focus order is not the order of Panel().fields().
    QTest::keyClick(Field(SolverField::FutureValue), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Field(SolverField::Periods));
    Field(SolverField::Payment)->setFocus();
    QTest::keyClick(Field(SolverField::Payment), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), WorksheetRate());
    // The window records the worksheet rate as the last field to hold the focus.
    EXPECT_EQ(window->lastField(), WorksheetRate());

    // Focus colours and the whole text selected.
    auto* field = Field(SolverField::PresentValue);
    // Taking the focus selects the whole text, turns the field white and its caption dark red.
    // Losing it turns the field grey and the caption black.
    field->setFocus();
    EXPECT_EQ(field->selectedText(), "1,000");
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(Panel().label(SolverField::PresentValue)->palette().color(QPalette::WindowText),
              QColor(128, 0, 0));
    Field(SolverField::FutureValue)->setFocus();
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(Panel().label(SolverField::PresentValue)->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));

    // A click on a caption gives its field the focus.
    QTest::mouseClick(Panel().label(SolverField::Payment), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Field(SolverField::Payment));
}

TEST_F(CashFlowPanelTest, SolveButtonsFollowTheFilledFields) {
    // Each character gives one solve button in the order of solveButtons(), '1' when enabled. The
    // expectations below show that order to be rate, PV, FV, periods, PMT.
    auto enabled = [&] {
        QString state;
        for (const QPushButton* button : Panel().solveButtons())
            state += button->isEnabled() ? '1' : '0';
        return state;
    };
    TypeInto(Field(SolverField::Rate), QStringLiteral("1"));
    TypeInto(Field(SolverField::PresentValue), QStringLiteral("0"));
    TypeInto(Field(SolverField::Periods), QStringLiteral("12"));
    EXPECT_EQ(enabled(), "00101");  // rate, PV, periods: FV and PMT
    TypeInto(Field(SolverField::Payment), QStringLiteral("5"));
    EXPECT_EQ(enabled(), "00000");  // sum 27 enables nothing
    auto* pv = Field(SolverField::PresentValue);
    pv->clear();
    // Clearing PV leaves rate, periods and PMT filled. That enables exactly the PV and FV buttons.
    EXPECT_EQ(enabled(), "01100");  // rate, periods, PMT: PV and FV
    // A second character leaves the buttons as they were.
    TypeInto(Field(SolverField::FutureValue), QStringLiteral("5"));
    TypeInto(Field(SolverField::FutureValue), QStringLiteral("0"));
    EXPECT_EQ(enabled(), "00000");

    // A worksheet rate enables the NPV and FV analysis buttons, and clearing it disables NPV
    // again.
    TypeInto(WorksheetRate(), QStringLiteral("1"));
    EXPECT_TRUE(window->worksheetPanel()->analysisButton(Analysis::Npv)->isEnabled());
    EXPECT_TRUE(window->worksheetPanel()->analysisButton(Analysis::Fv)->isEnabled());
    WorksheetRate()->clear();
    EXPECT_FALSE(window->worksheetPanel()->analysisButton(Analysis::Npv)->isEnabled());
}

// The result box has the focus, yet letters, a digit and Backspace all leave its text as it was.
TEST_F(CashFlowPanelTest, ResultboxIgnoresTyping) {
    auto* result = Panel().resultBox();
    result->setText(QStringLiteral("Rate = 1.00% per annum"));
    result->setFocus();
    QTest::keyClicks(result, QStringLiteral("abc1"));
    QTest::keyClick(result, Qt::Key_Backspace);
    EXPECT_EQ(result->text(), "Rate = 1.00% per annum");
}

// The settings file sits beside the program path given to StartWindow, with ".ini" added. "TERMS =
// 4" in the [settings] section is read as the daily term. The upper-case key and the blanks around
// "=" show how loosely the key is matched.
TEST_F(CashFlowPanelTest, SettingsSurviveARestartAndKeepOtherContent) {
    TempFolder folder;
    const std::string ini = folder / "quorvex.ini";
    {
        std::ofstream file(ini);
        file << "; my notes\n[Other]\nkey=value\n[settings]\nTERMS = 4\n";
    }
    const QString program = QString::fromStdString(folder / "quorvex");
    StartWindow(program);
    EXPECT_TRUE(Options().termOption(Term::Daily)->isChecked());
    EXPECT_TRUE(Options().daysFrame()->isVisible());
    EXPECT_EQ(Panel().label(SolverField::Periods)->text(), "Days");

    Choose(Options().termOption(Term::Annual));
    Choose(Options().dueOption(Timing::Advance));
    window->fileMenu().saveSettings->trigger();
    EXPECT_TRUE(platform.messages.empty());
    // Saving keeps the note line and the [Other] section. It rewrites TERMS in place with its own
    // spelling and spacing, and appends the Due and Days keys that were absent.
    EXPECT_EQ(FileText(ini),
              "; my notes\n[Other]\nkey=value\n[settings]\nTERMS = 1\nDue=2\nDays=0\n");

    // The restart reads back what was saved: annual, in advance, one period a year.
    StartWindow(program);
    EXPECT_TRUE(Options().termOption(Term::Annual)->isChecked());
    EXPECT_TRUE(Options().dueOption(Timing::Advance)->isChecked());
    EXPECT_EQ(Options().periodsPerYear(), 1);
}

// Saving fails because the program folder is a path beneath a regular file. The message names the
// full settings path that could not be written.
TEST_F(CashFlowPanelTest, SettingsThatCannotBeSavedSaySo) {
    // A program folder under a regular file can be neither written nor created.
    TempFolder folder;
    { std::ofstream(folder / "file") << "x"; }
    StartWindow(QString::fromStdString(folder / "file/quorvex"));
    window->fileMenu().saveSettings->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(
        platform.messages[0].text.contains(QString::fromStdString(folder / "file/quorvex.ini")))
        << platform.messages[0].text.toStdString();
}

// Here the existing file spells "[Settings]" and "Terms" differently and in another key order.
TEST_F(CashFlowPanelTest, ASettingsSaveThatFailsMidwaySaysWhyAndKeepsTheFile) {
    const std::string ini = programFolder / "quorvex.ini";
    const std::string oldText = "[Settings]\nDue=1\nTerms=3\nDays=0\n";
    WriteFile(ini, oldText);
    Choose(Options().termOption(Term::Annual));
    {
        // The fault is armed only inside this block, so the save at the end writes normally. EIO
        // is reported as "Input/output error" in the message.
        const FileWriteFaults faults({{FileStep::Sync, 1, EIO}});
        window->fileMenu().saveSettings->trigger();
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    ExpectSaveFailureMessage(platform, "The settings", ini, "Input/output error");
    ExpectOnlyTheOldFile(programFolder, ini, oldText);

    window->fileMenu().saveSettings->trigger();
    EXPECT_EQ(platform.messages.size(), 1u);
    // The retry writes "Terms=1" where "Terms=3" stood, keeping the file's own section name, key
    // spelling and order. The message count stays at one.
    EXPECT_EQ(FileText(ini), "[Settings]\nDue=1\nTerms=1\nDays=0\n");
}

}  // namespace
}  // namespace quorvex::testing
