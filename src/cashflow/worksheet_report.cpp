#include "cashflow/worksheet_report.h"

#include <string>

#include "cashflow/worksheet_row_reading.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"

namespace quorvex::cashflow {

namespace {

constexpr int kMargin = 1440;

// The amount in the money form for the first row, the standard form for the
// others. A text that is no number prints as it stands.
std::string AmountText(const std::string& amount, bool first, const Locale& forms) {
    if (amount.empty() || !IsNumberText(amount, forms))
        return amount;
    try {
        return FormatValue(NumberFromText(amount, forms), first ? "Currency" : "Standard", forms);
    } catch (const CalcError&) {
        return amount;
    }
}

// The count as the analyses take it: "1" for a row with an amount and an
// empty or zero count. A count they refuse prints as it stands, like an amount
// that is no number.
std::string CountText(const WorksheetRow& row, int rowIndex, const Locale& forms) {
    try {
        if (ReadRowPeriods(row, rowIndex, forms).countImplied)
            return "1";
    } catch (const CalcError&) {
    }
    return row.count;
}

void PrintHeading(PrintSurface& surface) {
    surface.SetUnderline(true);
    surface.Print("No");
    surface.PrintRightAligned(kReportAmountRight, "Amount");
    surface.SetUnderline(false);
    surface.EndLine();
    surface.EndLine();
}

}  // namespace

int PrintWorksheet(PrintSurface& surface, std::span<const WorksheetRow> rows, DateValue today,
                   const Locale& forms) {
    surface.SetFont({"Arial", 12, false, false});
    surface.SetOrigin(kMargin, kMargin);
    surface.MoveTo(0, 0);

    surface.SetUnderline(true);
    surface.Print("Cash flow");
    surface.SetUnderline(false);
    surface.Print("     " + FormatValue(today, "short date", forms));
    surface.EndLine();
    surface.EndLine();
    surface.EndLine();
    PrintHeading(surface);

    std::size_t printed = rows.size();
    while (printed > 0 && rows[printed - 1].amount.empty())
        --printed;
    // The last line must end above a one-inch margin at the foot of the paper.
    const int lastTop = surface.PageHeight() - 2 * kMargin - surface.LineHeight();
    for (std::size_t i = 0; i < printed; ++i) {
        if (surface.Y() > lastTop) {
            surface.NewPage();
            PrintHeading(surface);
        }
        const WorksheetRow& row = rows[i];
        surface.SetX(0);
        surface.Print(CountText(row, static_cast<int>(i), forms));
        const std::string amount = AmountText(row.amount, i == 0, forms);
        if (!amount.empty())
            surface.PrintRightAligned(kReportAmountRight, amount);
        surface.EndLine();
    }
    surface.EndDocument();
    return static_cast<int>(printed);
}

}  // namespace quorvex::cashflow
