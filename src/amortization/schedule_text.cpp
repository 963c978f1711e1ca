#include "amortization/schedule_text.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::amortization {

namespace {

std::string AmountText(double amount) {
    return FormatValue(amount, "Standard");
}

std::string RowCellText(const ScheduleRow& row, std::string_view termRate, int column) {
    switch (column) {
        case 0:
            return PaymentNumberText(row.number);
        case 1:
            return PaymentDateText(row.date);
        case 2: {
            if (!row.firstOfTerm)
                return AmountText(row.interest);
            const bool waived = row.term == 0 && row.interestWaived;
            std::string text(termRate);
            text += "% ";
            text += waived ? std::string("0") : AmountText(row.interest);
            return text;
        }
        case 3:
            return AmountText(row.principal);
        case 4:
            return AmountText(row.payment);
        case 5:
            return AmountText(row.balance);
        default:
            return {};
    }
}

std::string SubTotalCellText(const SubTotal& sums, int column) {
    switch (column) {
        case 1:
            // The final sub-total is told apart by a leading space.
            return sums.kind == SubTotal::Kind::Final ? " Sub-Total" : "Sub-Total";
        case 2:
            return SubTotalSumText(sums.interest);
        case 3:
            return SubTotalSumText(sums.principal);
        case 4:
            return SubTotalSumText(sums.payment);
        default:
            return {};
    }
}

// FormatValue's own check, made once per line instead of once per text.
void CheckFinite(std::initializer_list<double> values) {
    for (const double value : values) {
        if (!std::isfinite(value))
            throw CalcError("Overflow.");
    }
}

}  // namespace

std::string PaymentNumberText(int number) {
    return std::to_string(number);
}

std::string PaymentDateText(DateValue date) {
    return FormatValue(date, "yy-mm-dd");
}

std::string SubTotalSumText(double sum) {
    return AmountText(sum) + "*";
}

std::string ViewCellText(const ViewEntry& entry, std::string_view termRate, int column) {
    if (const auto* row = std::get_if<ScheduleRow>(&entry))
        return RowCellText(*row, termRate, column);
    return SubTotalCellText(std::get<SubTotal>(entry), column);
}

ViewLine ViewLineOf(const ViewEntry& entry, std::string_view termRate) {
    ViewLine line;
    for (int column = 0; column < kViewColumns; ++column)
        line[static_cast<std::size_t>(column)] = ViewCellText(entry, termRate, column);
    return line;
}

void CheckViewEntry(const ViewEntry& entry) {
    if (const auto* row = std::get_if<ScheduleRow>(&entry)) {
        CheckFinite({row->date, row->interest, row->principal, row->payment, row->balance});
        return;
    }
    const auto& sums = std::get<SubTotal>(entry);
    CheckFinite({sums.interest, sums.principal, sums.payment});
}

std::optional<ViewLine> ViewLineWriter::LineFor(const ScheduleItem& item) {
    if (const auto* start = std::get_if<TermStart>(&item)) {
        termRate_ = start->rateText;
        return std::nullopt;
    }
    if (const auto* row = std::get_if<ScheduleRow>(&item))
        return ViewLineOf(*row, termRate_);
    return ViewLineOf(std::get<SubTotal>(item), termRate_);
}

}  // namespace quorvex::amortization
