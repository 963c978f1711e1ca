#include "amortization/schedule_text.h"

#include <utility>
#include <variant>

#include "core/format_value.h"

namespace quorvex::amortization {

std::string PaymentNumberText(int number) {
    return std::to_string(number);
}

std::string PaymentDateText(DateValue date) {
    return FormatValue(date, "yy-mm-dd");
}

std::string SubTotalSumText(double sum) {
    return FormatValue(sum, "Standard") + "*";
}

std::optional<ViewLine> ViewLineWriter::LineFor(const ScheduleItem& item) {
    if (const auto* start = std::get_if<TermStart>(&item)) {
        termRate_ = start->rateText;
        return std::nullopt;
    }
    if (const auto* row = std::get_if<ScheduleRow>(&item)) {
        return RowLine(*row);
    }
    const auto& sums = std::get<SubTotal>(item);
    // The final sub-total is told apart by a leading space.
    return ViewLine{"",
                    sums.kind == SubTotal::Kind::Final ? " Sub-Total" : "Sub-Total",
                    SubTotalSumText(sums.interest),
                    SubTotalSumText(sums.principal),
                    SubTotalSumText(sums.payment),
                    ""};
}

ViewLine ViewLineWriter::RowLine(const ScheduleRow& row) const {
    std::string interest = FormatValue(row.interest, "Standard");
    if (row.firstOfTerm) {
        const bool waived = row.term == 0 && row.interestWaived;
        interest = termRate_ + "% " + (waived ? std::string("0") : interest);
    }
    return ViewLine{PaymentNumberText(row.number),
                    PaymentDateText(row.date),
                    std::move(interest),
                    FormatValue(row.principal, "Standard"),
                    FormatValue(row.payment, "Standard"),
                    FormatValue(row.balance, "Standard")};
}

}  // namespace quorvex::amortization
