// The worked examples answered by the real windows: each example's inputs typed,
// chosen and opened as a user would, and the window's line compared with the
// line the command-line calculator prints for the same example
// (tests/cli/worked_examples_test.cpp runs the command lines).

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <variant>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_table_model.h"
#include "amortization/ui/schedule_window.h"
#include "case_names.h"
#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/worksheet_file.h"
#include "cli/schedule_command.h"
#include "datecalc/ui/date_window.h"
#include "main_window_fixture.h"
#include "temp_folder.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "worked_examples.h"

namespace quorvex::testing {
namespace {

const QString kHelpFile = QStringLiteral("/program/quorvex.hlp");

class WorkedExampleInTheWindow : public MainWindowTest,
                                 public ::testing::WithParamInterface<WorkedExample> {
protected:
    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void Type(QWidget* control, const char* text) {
        control->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(control, QString::fromLatin1(text));
    }
    std::string ResultBoxLine() const {
        return window->cashFlowPanel()->resultBox()->text().toStdString();
    }

    // The options, the fields typed, the solve button.
    std::string CashFlowLine(const CashFlowInputs& in) {
        const PeriodOptions& options = window->periodOptions();
        Click(options.termOption(in.term));
        if (in.term == tvm::Term::Daily)
            Click(options.dayBasisOption(in.days));
        Click(options.dueOption(in.due));
        CashFlowPanel& panel = *window->cashFlowPanel();
        for (std::size_t i = 0; i < in.fields.size(); ++i) {
            if (*in.fields[i] != '\0')
                Type(panel.fields()[i], in.fields[i]);
        }
        EXPECT_TRUE(panel.solveButton(in.solve)->isEnabled());
        Click(panel.solveButton(in.solve));
        return ResultBoxLine();
    }

    // The file opened through File, Open; the term, the rate, the analysis.
    std::string WorksheetLine(const WorksheetInputs& in) {
        const std::string path = files / "flows.cal";
        EXPECT_TRUE(cashflow::SaveWorksheetFile(path, in.file).ok);
        platform.openAnswers.push_back(QString::fromStdString(path));
        window->fileMenu().open->trigger();
        Click(window->periodOptions().termOption(in.term));
        // A click into the worksheet: its first visit makes every analysis
        // available (the file enables only NPV and FV).
        Click(window->worksheetPanel()->entryLine());
        if (*in.rate != '\0')
            Type(window->worksheetPanel()->rateField(), in.rate);
        QPushButton* button = window->worksheetPanel()->analysisButton(in.analysis);
        EXPECT_TRUE(button->isEnabled());
        Click(button);
        return ResultBoxLine();
    }

    std::string DateLine(const DateInputs& in) {
        DateWindow dates(platform, kHelpFile, [](const QString&) {});
        dates.show();
        Type(dates.fromDateField(), in.from);
        Type(dates.toDateField(), in.to);
        Click(dates.calculateButton());
        return dates.resultLine()->text().toStdString();
    }

    // The options and fields, Calc for a missing payment, View; the line read
    // from the table view's grid or from the file its Export saves.
    std::string ScheduleLine(const LoanInputs& in, int line) {
        using amortization::LoanField;
        amortization::LoanState state;
        QPointer<ScheduleWindow> tableView;
        const auto loans =
            std::make_unique<AmortizationWindow>(platform, state, tableView, kHelpFile, 40);
        loans->show();
        Click(loans->termOption(in.term));
        Click(loans->timingOption(in.due));
        const std::array<LoanField, 5> order = {LoanField::FirstPaymentDate, LoanField::Principal,
                                                LoanField::Rate, LoanField::Payments,
                                                LoanField::Payment};
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (*in.fields[i] != '\0')
                Type(loans->field(order[i]), in.fields[i]);
        }
        if (*in.fields[4] == '\0')
            Click(loans->calcButton(amortization::CalcButton::Payment));
        Click(loans->viewButton());
        if (tableView.isNull())
            return "(no table view)";
        std::string text;
        if (in.shown == ScheduleShown::TableView) {
            amortization::ViewLine cells;
            for (int column = 0; column < amortization::kViewColumns; ++column)
                cells[std::size_t(column)] = tableView->lines().Cell(line - 1, column);
            text = cli::ScheduleTableLine(cells);
        } else {
            const std::string path = files / "schedule.csv";
            platform.saveAnswers.push_back(QString::fromStdString(path));
            tableView->exportItem()->trigger();
            text = LineOf(FileText(path), line);
        }
        delete tableView.data();
        return text;
    }

    TempFolder files;
};

TEST_P(WorkedExampleInTheWindow, ShowsTheCommandLinesLine) {
    const WorkedExample& example = GetParam();
    const std::string line = std::visit(
        [&](const auto& in) {
            using Inputs = std::decay_t<decltype(in)>;
            if constexpr (std::is_same_v<Inputs, CashFlowInputs>)
                return CashFlowLine(in);
            else if constexpr (std::is_same_v<Inputs, WorksheetInputs>)
                return WorksheetLine(in);
            else if constexpr (std::is_same_v<Inputs, DateInputs>)
                return DateLine(in);
            else
                return ScheduleLine(in, example.outputLine);
        },
        example.window);
    EXPECT_EQ(line, example.line);
    // No message box came between the inputs and the answer.
    for (const ShownMessage& message : platform.messages)
        ADD_FAILURE() << "message: " << message.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleInTheWindow, ::testing::ValuesIn(WorkedExamples()),
                         NameFromCase());

}  // namespace
}  // namespace quorvex::testing
