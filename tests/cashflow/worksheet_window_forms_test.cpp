// The worksheet in the real main window under German regional forms: typed
// amounts, the analyses' result lines, the payback table and the printout in
// German forms, worksheet files in the United States forms.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/regional_forms.h"

namespace quorvex::testing {
namespace {

class GermanWorksheetTest : public MainWindowTest {
protected:
    void SetUp() override {
        platform.forms = RegionalFormsOf(QLocale(QStringLiteral("de_DE")));
        StartWindow();
        QTest::mouseClick(window->periodOptions().termOption(tvm::Term::Annual), Qt::LeftButton);
    }
    WorksheetPanel& Sheet() const { return *window->worksheetPanel(); }
    QLineEdit* Entry() const { return Sheet().entryLine(); }
    QString Result() const { return window->cashFlowPanel()->resultBox()->text(); }
    // Types each entry into the current cell and presses Enter after it.
    void EnterAll(const QStringList& entries) {
        Entry()->setFocus();
        for (const QString& entry : entries) {
            Entry()->selectAll();
            QTest::keyClicks(Entry(), entry);
            QTest::keyClick(Entry(), Qt::Key_Return);
        }
    }
    void Press(Analysis analysis) {
        QTest::mouseClick(Sheet().analysisButton(analysis), Qt::LeftButton);
    }
    const FileMenu& Menu() const { return window->fileMenu(); }

    TempFolder files;
};

TEST_F(GermanWorksheetTest, TypedAmountsAreStoredInTheGermanMoneyForm) {
    EnterAll({QStringLiteral("1234,5")});
    EXPECT_EQ(Sheet().CellText(1, 0), "1.234,50");
    // Going back shows the cell as stored.
    QTest::keyClick(Entry(), Qt::Key_Up);
    EXPECT_EQ(Entry()->text(), "1.234,50");

    // "." groups thousands: "1.5" is a slip, refused as the United States
    // forms refuse "1.2.3".
    Entry()->selectAll();
    QTest::keyClicks(Entry(), QStringLiteral("1.5"));
    QTest::keyClick(Entry(), Qt::Key_Return);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Invalid entry");
    EXPECT_EQ(Sheet().CurrentRow(), 1);
}

TEST_F(GermanWorksheetTest, AnalysesAndThePaybackTableAnswerInGermanForms) {
    EnterAll({QStringLiteral("-1000"), QStringLiteral("400")});
    Sheet().MoveTo(2, 1);
    QTest::keyClicks(Entry(), QStringLiteral("4"));
    Sheet().rateField()->setFocus();
    QTest::keyClicks(Sheet().rateField(), QStringLiteral("10"));

    // The money form parts the amount from the symbol with a no-break space.
    const QString euro = QStringLiteral("\u00A0\u20AC");
    Press(Analysis::Irr);
    EXPECT_EQ(Result(), "IRR = 21,86% per annum");
    Press(Analysis::Npv);
    EXPECT_EQ(Result(), "Present value = 267,95" + euro);
    Press(Analysis::Total);
    EXPECT_EQ(Result(), "Undiscounted total = 600,00" + euro);
    Press(Analysis::Payback);
    const QAbstractItemModel& table = *window->paybackView()->model();
    EXPECT_EQ(table.index(0, 1).data().toString(), "-1000");
    EXPECT_EQ(table.index(4, 1).data().toString(), "268");
    EXPECT_TRUE(platform.messages.empty());

    // Printed in German forms too.
    emit Menu().menu->aboutToShow();
    platform.printAnswers.push_back(1);
    Menu().print->trigger();
    ASSERT_EQ(platform.printed.size(), 1u);
    const std::vector<std::string> lines = platform.printed[0]->Document(0);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[5], "1200,1440 -1.000,00\u00A0\u20AC");
    EXPECT_EQ(lines[7], "2160,1728 400,00");
}

TEST_F(GermanWorksheetTest, FilesHoldTheUnitedStatesFormsAndOpenInGermanOnes) {
    EnterAll({QStringLiteral("-10000"), QStringLiteral("1234,56")});
    Sheet().SetCellText(2, 1, QStringLiteral("1.000"));
    Sheet().SetCellText(3, 0, QStringLiteral("Miete"));
    emit Menu().menu->aboutToShow();
    platform.saveAnswers.push_back(QString::fromStdString(files / "plan"));
    Menu().saveAs->trigger();
    const std::string text = "-10,000.00\t\r\n1,234.56\t1,000\r\nMiete\t\r\n\r\n";
    EXPECT_EQ(FileText(files / "plan.cal"), text);

    // A file saved in the United States forms opens with the same amounts.
    WriteFile(files / "american.cal", "-1,000.00\t\r\n300.00\t4\r\n0.5\t1,200\r\n\r\n");
    platform.openAnswers.push_back(QString::fromStdString(files / "american.cal"));
    Menu().open->trigger();
    EXPECT_EQ(Sheet().CellText(1, 0), "-1.000,00");
    EXPECT_EQ(Sheet().CellText(2, 0), "300,00");
    EXPECT_EQ(Sheet().CellText(3, 0), "0,5");
    EXPECT_EQ(Sheet().CellText(3, 1), "1.200");
    EXPECT_EQ(Sheet().CellText(4, 0), "");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace quorvex::testing
