#include "cashflow/ui/worksheet_analyses.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "cashflow/flow_values.h"
#include "cashflow/internal_rate.h"
#include "cashflow/payback_table.h"
#include "cashflow/ui/worksheet_panel.h"
#include "cashflow/worksheet_entry.h"
#include "core/calc_error.h"
#include "tvm/period_conventions.h"
#include "tvm/ui/period_options.h"
#include "tvm/ui/solver_commands.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

WorksheetAnalyses::WorksheetAnalyses(Platform& platform, SolverCommands& solver,
                                     PeriodOptions& options, WorksheetPanel& worksheet,
                                     ResultBox* resultBox, QLabel* periodsLabel,
                                     QTableWidget* paybackTable)
    : platform_(platform),
      solver_(solver),
      options_(options),
      worksheet_(worksheet),
      resultBox_(resultBox),
      periodsLabel_(periodsLabel),
      paybackTable_(paybackTable) {}

void WorksheetAnalyses::Run(Analysis analysis) {
    double worksheetRate = 0;
    try {
        worksheetRate = solver_.ReadSolverFields().worksheetRatePerPeriod;
    } catch (const CalcError& error) {
        solver_.ShowFailure(error.what());
        return;
    }
    // A worksheet that could not be read gives the zero answer.
    switch (analysis) {
        case Analysis::Irr:
            flowAnalysis([this](const cashflow::Worksheet* sheet) { return irrLine(sheet); });
            break;
        case Analysis::Npv:
            flowAnalysis([worksheetRate](const cashflow::Worksheet* sheet) {
                return cashflow::PresentValueLine(
                    sheet != nullptr ? cashflow::NetPresentValue(*sheet, worksheetRate)
                                     : Currency());
            });
            break;
        case Analysis::Fv:
            flowAnalysis([worksheetRate](const cashflow::Worksheet* sheet) {
                return cashflow::FutureValueLine(
                    sheet != nullptr ? cashflow::FutureValue(*sheet, worksheetRate) : Currency());
            });
            break;
        case Analysis::Total:
            total();
            break;
        case Analysis::Payback:
            payback(worksheetRate);
            break;
    }
}

void WorksheetAnalyses::showLine(const std::string& line) {
    resultBox_->setText(QString::fromStdString(line));
}

void WorksheetAnalyses::flowAnalysis(
    const std::function<std::string(const cashflow::Worksheet*)>& answer) {
    const int row = worksheet_.CurrentRow();
    const int column = worksheet_.CurrentColumn();
    cashflow::Worksheet sheet;
    bool read = true;
    try {
        sheet = cashflow::ReadWorksheet(worksheet_.DataRows());
        for (const cashflow::CellWrite& write : sheet.writes) {
            worksheet_.SetCellText(write.row + 1, int(write.column),
                                   QString::fromStdString(write.text));
        }
    } catch (const CalcError& error) {
        // The worksheet could not be read: its description, then the zero answer.
        solver_.ShowFailure(error.what());
        read = false;
    }

    try {
        showLine(answer(read ? &sheet : nullptr));
    } catch (const CalcError& error) {
        solver_.ShowFailure(error.what());
    }
    worksheet_.ReturnTo(row, column);
}

const cashflow::PaybackTable* WorksheetAnalyses::shownPayback() const {
    return paybackTable_->isHidden() ? nullptr : &payback_;
}

std::string WorksheetAnalyses::irrLine(const cashflow::Worksheet* sheet) {
    if (sheet == nullptr)
        return cashflow::IrrLine(0);
    const cashflow::IrrResult irr =
        cashflow::InternalRateOfReturn(*sheet, options_.periodsPerYear());
    if (irr.needBothSigns) {
        platform_.Beep();
        platform_.ShowMessage(Text(cashflow::kNeedBothSignsText),
                              Text(cashflow::kNeedBothSignsTitle), MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
    return irr.line;
}

void WorksheetAnalyses::total() {
    try {
        showLine(
            cashflow::UndiscountedTotalLine(cashflow::UndiscountedTotal(worksheet_.DataRows())));
    } catch (const CalcError& error) {
        solver_.ShowFailure(error.what());
    }
    worksheet_.MoveTo(worksheet_.Rows() - 1, 1);
}

void WorksheetAnalyses::payback(double worksheetRate) {
    if (!worksheet_.HasRate()) {
        platform_.ShowMessage(Text(cashflow::kEnterRateText), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
        worksheet_.rateField()->setFocus(Qt::OtherFocusReason);
        return;
    }

    platform_.SetBusyPointer(true);
    try {
        payback_ = cashflow::Payback(worksheet_.DataRows(), worksheetRate,
                                     tvm::UnitSingular(periodsLabel_->text().toStdString()));
        const cashflow::PaybackTable& table = payback_;
        paybackTable_->clearContents();
        paybackTable_->setRowCount(int(table.lines.size()));
        paybackTable_->setHorizontalHeaderLabels({QString::fromStdString(table.periodHeading),
                                                  QString::fromStdString(table.valueHeading)});
        for (int i = 0; i < int(table.lines.size()); ++i) {
            auto* period = new QTableWidgetItem(QString::fromStdString(table.lines[i].period));
            auto* value = new QTableWidgetItem(QString::fromStdString(table.lines[i].cumulative));
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            paybackTable_->setItem(i, 0, period);
            paybackTable_->setItem(i, 1, value);
        }
        paybackTable_->show();
        platform_.SetBusyPointer(false);
    } catch (const CalcError& error) {
        platform_.SetBusyPointer(false);
        solver_.ShowFailure(error.what());
    }
    worksheet_.MoveTo(worksheet_.Rows() - 1, 1);
}

}  // namespace quorvex
