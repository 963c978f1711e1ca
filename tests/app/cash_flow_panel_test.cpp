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

class CashFlowPanelTest : public MainWindowTest {
protected:
    QString Result() const { return Control<ResultBox>(QStringLiteral("Resultbox"))->text(); }
    QString Text(const QString& name) const { return Control<QLineEdit>(name)->text(); }
    void Choose(const QString& option) { QTest::mouseClick(Control(option), Qt::LeftButton); }
    CashFlowPanel& Panel() const { return *window->cashFlowPanel(); }
    void Press(SolverField figure) {
        QTest::mouseClick(Panel().solveButton(figure), Qt::LeftButton);
    }
    // Fills the solver fields: rate, PV, FV, periods, PMT; an empty text stays empty.
    void Fill(const std::array<const char*, 5>& texts) {
        for (int i = 0; i < 5; ++i) {
            if (*texts[i] != '\0')
                TypeInto(QStringLiteral("Field(%1)").arg(i), texts[i]);
        }
    }
};

TEST_F(CashFlowPanelTest, WorkedExamplesGiveTheirLines) {
    struct Case {
        const char* term;
        const char* due;
        std::array<const char*, 5> fields;
        SolverField button;
        const char* line;
    };
    const Case cases[] = {
        {"Termsoption(3)",
         "Duebutton(1)",
         {"12", "10000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = $888.49"},
        {"Termsoption(3)",
         "Duebutton(2)",
         {"12", "10000", "", "12", ""},
         SolverField::Payment,
         "Payment per Month = $879.69"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"", "10000", "", "12", "888.49"},
         SolverField::Rate,
         "Rate = 12.00% per annum"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"12", "10000", "", "", "888.49"},
         SolverField::Periods,
         "Periods = 12.00 months"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"6", "", "", "120", "100"},
         SolverField::FutureValue,
         "Future value = $16,387.93"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"6", "", "", "120", "100"},
         SolverField::PresentValue,
         "Present value = $9,007.35"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"12", "10,000", "5000", "12", ""},
         SolverField::Payment,
         "Payment per Month = $494.24"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"12", "10000", "5000", "", ""},
         SolverField::Periods,
         "Review input."},
        {"Termsoption(1)",
         "Duebutton(1)",
         {"", "100", "", "1", "450"},
         SolverField::Rate,
         "Check input.  350.00%+"},
        {"Termsoption(2)",
         "Duebutton(1)",
         {"8", "10000", "", "", "1000"},
         SolverField::Periods,
         "Periods = 11.27 quarters"},
        {"Termsoption(3)",
         "Duebutton(1)",
         {"12", "", "", "12.5", "100"},
         SolverField::PresentValue,
         "Present value = $1,169.55"},
    };
    for (const Case& c : cases) {
        StartWindow();
        Choose(c.term);
        Choose(c.due);
        Fill(c.fields);
        ASSERT_TRUE(Panel().solveButton(c.button)->isEnabled()) << c.line;
        Press(c.button);
        EXPECT_EQ(Result(), c.line);
        EXPECT_TRUE(platform.messages.empty()) << c.line;
    }
}

TEST_F(CashFlowPanelTest, FractionsOfPeriodsMoveTheFocusToThePeriods) {
    Control<ResultBox>(QStringLiteral("Resultbox"))->setText(QStringLiteral("before"));
    Fill({"", "1000", "", "12.5", "100"});
    Press(SolverField::Rate);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Fractions of periods are not permitted.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("Field(3)")));
    EXPECT_EQ(Result(), "before");
}

TEST_F(CashFlowPanelTest, UnreadableFieldShowsItsDescriptionAndKeepsTheResult) {
    Control<ResultBox>(QStringLiteral("Resultbox"))->setText(QStringLiteral("before"));
    Fill({"12", ".", "", "12", ""});
    Press(SolverField::Payment);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(platform.messages[0].text.isEmpty());
    EXPECT_EQ(Result(), "before");
}

TEST_F(CashFlowPanelTest, TermChangesConvertThePeriodsAndCaptions) {
    TypeInto(QStringLiteral("Field(3)"), QStringLiteral("36"));
    Choose(QStringLiteral("Termsoption(1)"));
    EXPECT_EQ(Text(QStringLiteral("Field(3)")), "3");
    EXPECT_EQ(Panel().label(SolverField::Periods)->text(), "Years");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "&Years");
    Choose(QStringLiteral("Termsoption(2)"));
    EXPECT_EQ(Text(QStringLiteral("Field(3)")), "12");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "Quarter&s");

    Choose(QStringLiteral("Termsoption(4)"));
    EXPECT_EQ(Text(QStringLiteral("Field(3)")), "1095");
    EXPECT_TRUE(Control(QStringLiteral("Dayspanel"))->isVisible());
    EXPECT_TRUE(Control(QStringLiteral("Daysoption(2)"))->isEnabled());
    Choose(QStringLiteral("Daysoption(2)"));
    EXPECT_EQ(Text(QStringLiteral("Field(3)")), "1095");  // the day basis converts nothing
    EXPECT_EQ(window->periodOptions().periodsPerYear(), 360);
    Choose(QStringLiteral("Termsoption(3)"));
    EXPECT_EQ(Text(QStringLiteral("Field(3)")), "36.5");
    EXPECT_EQ(Panel().solveButton(SolverField::Periods)->text(), "&Months");
    EXPECT_FALSE(Control(QStringLiteral("Dayspanel"))->isVisible());
    EXPECT_FALSE(Control(QStringLiteral("Daysoption(2)"))->isEnabled());
}

TEST_F(CashFlowPanelTest, FieldEntryRules) {
    TypeInto(QStringLiteral("Field(0)"), QStringLiteral("-1a2.5"));
    EXPECT_EQ(Text(QStringLiteral("Field(0)")), "-12.5");
    TypeInto(QStringLiteral("Field(1)"), QStringLiteral("-1,000x"));
    EXPECT_EQ(Text(QStringLiteral("Field(1)")), "1,000");
    TypeInto(QStringLiteral("Field(5)"), QStringLiteral("-7"));
    EXPECT_EQ(Text(QStringLiteral("Field(5)")), "7");

    // Enter moves on as Tab does, from the last solver field to the worksheet rate.
    Control(QStringLiteral("Field(2)"))->setFocus();
    QTest::keyClick(Control(QStringLiteral("Field(2)")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("Field(3)")));
    Control(QStringLiteral("Field(4)"))->setFocus();
    QTest::keyClick(Control(QStringLiteral("Field(4)")), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("Field(5)")));
    EXPECT_EQ(window->lastField(), Control(QStringLiteral("Field(5)")));

    // Focus colours and the whole text selected.
    auto* field = Control<QLineEdit>(QStringLiteral("Field(1)"));
    field->setFocus();
    EXPECT_EQ(field->selectedText(), "1,000");
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(Panel().label(SolverField::PresentValue)->palette().color(QPalette::WindowText),
              QColor(128, 0, 0));
    Control(QStringLiteral("Field(2)"))->setFocus();
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(Panel().label(SolverField::PresentValue)->palette().color(QPalette::WindowText),
              QColor(0, 0, 0));

    // A click on a caption gives its field the focus.
    QTest::mouseClick(Panel().label(SolverField::Payment), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("Field(4)")));
}

TEST_F(CashFlowPanelTest, SolveButtonsFollowTheFilledFields) {
    auto enabled = [&] {
        QString state;
        for (const QPushButton* button : Panel().solveButtons())
            state += button->isEnabled() ? '1' : '0';
        return state;
    };
    TypeInto(QStringLiteral("Field(0)"), QStringLiteral("1"));
    TypeInto(QStringLiteral("Field(1)"), QStringLiteral("0"));
    TypeInto(QStringLiteral("Field(3)"), QStringLiteral("12"));
    EXPECT_EQ(enabled(), "00101");  // rate, PV, periods: FV and PMT
    TypeInto(QStringLiteral("Field(4)"), QStringLiteral("5"));
    EXPECT_EQ(enabled(), "00000");  // sum 27 enables nothing
    auto* pv = Control<QLineEdit>(QStringLiteral("Field(1)"));
    pv->clear();
    EXPECT_EQ(enabled(), "01100");  // rate, periods, PMT: PV and FV
    // A second character leaves the buttons as they were.
    TypeInto(QStringLiteral("Field(2)"), QStringLiteral("5"));
    TypeInto(QStringLiteral("Field(2)"), QStringLiteral("0"));
    EXPECT_EQ(enabled(), "00000");

    TypeInto(QStringLiteral("Field(5)"), QStringLiteral("1"));
    EXPECT_TRUE(window->worksheetPanel()->analysisButton(Analysis::Npv)->isEnabled());
    EXPECT_TRUE(window->worksheetPanel()->analysisButton(Analysis::Fv)->isEnabled());
    Control<QLineEdit>(QStringLiteral("Field(5)"))->clear();
    EXPECT_FALSE(window->worksheetPanel()->analysisButton(Analysis::Npv)->isEnabled());
}

TEST_F(CashFlowPanelTest, ResultboxIgnoresTyping) {
    auto* result = Control<ResultBox>(QStringLiteral("Resultbox"));
    result->setText(QStringLiteral("Rate = 1.00% per annum"));
    result->setFocus();
    QTest::keyClicks(result, QStringLiteral("abc1"));
    QTest::keyClick(result, Qt::Key_Backspace);
    EXPECT_EQ(result->text(), "Rate = 1.00% per annum");
}

TEST_F(CashFlowPanelTest, SettingsSurviveARestartAndKeepOtherContent) {
    TempFolder folder;
    const std::string ini = folder / "quorvex.ini";
    {
        std::ofstream file(ini);
        file << "; my notes\n[Other]\nkey=value\n[settings]\nTERMS = 4\n";
    }
    const QString program = QString::fromStdString(folder / "quorvex");
    StartWindow(program);
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Termsoption(4)"))->isChecked());
    EXPECT_TRUE(Control(QStringLiteral("Dayspanel"))->isVisible());
    EXPECT_EQ(Panel().label(SolverField::Periods)->text(), "Days");

    Choose(QStringLiteral("Termsoption(1)"));
    Choose(QStringLiteral("Duebutton(2)"));
    window->fileMenu().saveSettings->trigger();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(FileText(ini),
              "; my notes\n[Other]\nkey=value\n[settings]\nTERMS = 1\nDue=2\nDays=0\n");

    StartWindow(program);
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Termsoption(1)"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Duebutton(2)"))->isChecked());
    EXPECT_EQ(window->periodOptions().periodsPerYear(), 1);
}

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

TEST_F(CashFlowPanelTest, ASettingsSaveThatFailsMidwaySaysWhyAndKeepsTheFile) {
    const std::string ini = programFolder / "quorvex.ini";
    const std::string oldText = "[Settings]\nDue=1\nTerms=3\nDays=0\n";
    WriteFile(ini, oldText);
    Choose(QStringLiteral("Termsoption(1)"));
    {
        const FileWriteFaults faults({{FileStep::Sync, 1, EIO}});
        window->fileMenu().saveSettings->trigger();
    }
    ASSERT_EQ(platform.messages.size(), 1u);
    ExpectSaveFailureMessage(platform, "The settings", ini, "Input/output error");
    ExpectOnlyTheOldFile(programFolder, ini, oldText);

    window->fileMenu().saveSettings->trigger();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(FileText(ini), "[Settings]\nDue=1\nTerms=1\nDays=0\n");
}

}  // namespace
}  // namespace quorvex::testing
