/*
 * Writes the texts of table-view cells and the number, date and starred-sum texts the printed
 * report shares. ViewCellText sends an entry to the row or sub-total cell writer by column, and
 * ViewLineOf fills all six cells. CheckViewEntry tests the same numbers for finiteness without
 * formatting anything. ViewLineWriter keeps the latest term start's rate text, so items must reach
 * it in generation order for each term's first row to lead with its own rate.
 */
#include "amortization/schedule_text.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/format_value.h"

namespace quorvex::amortization {

namespace {

std::string AmountText(double amount, const Locale& forms) {
    return FormatValue(amount, "Standard", forms);
}

std::string RowCellText(const ScheduleRow& row, std::string_view termRate, int column,
                        const Locale& forms) {
    switch (column) {
        case 0:
            return PaymentNumberText(row.number);
        case 1:
            return PaymentDateText(row.date, forms);
        case 2: {
            if (!row.firstOfTerm)
                return AmountText(row.interest, forms);
            // Interest shows as waived only on the initial term's first row.
            const bool waived = row.term == 0 && row.interestWaived;
            std::string text(termRate);
            text += "% ";
            // For example, rate text "12" with interest 10 gives "12% 10.00", and a waived first
            // payment gives "12% 0".
            text += waived ? std::string("0") : AmountText(row.interest, forms);
            return text;
        }
        case 3:
            return AmountText(row.principal, forms);
        case 4:
            return AmountText(row.payment, forms);
        case 5:
            return AmountText(row.balance, forms);
        default:
            return {};
    }
}

// The payment dates' picture: two digits for each part, in the order and
// with the separators of the short date ("dd.mm.yyyy" gives "dd.mm.yy").
// Where the short date is the United States one, the table keeps its own
// year-first picture.
std::string PaymentDatePicture(const Locale& forms) {
    // The United States short date keeps the table's own year-first picture.
    if (forms.shortDatePicture == Locale::UnitedStates().shortDatePicture)
        return "yy-mm-dd";
    std::string picture;
    const std::string& shortDate = forms.shortDatePicture;
    // Each run of d, m or y letters becomes two lowercase letters, and other characters are
    // copied. For example, "dd.mm.yyyy" gives "dd.mm.yy", and "M/d/yyyy" gives "mm/dd/yy".
    for (std::size_t i = 0; i < shortDate.size();) {
        const char letter = Lower(shortDate[i]);
        if (letter != 'd' && letter != 'm' && letter != 'y') {
            picture += shortDate[i++];
            continue;
        }
        while (i < shortDate.size() && Lower(shortDate[i]) == letter)
            ++i;
        picture.append(2, letter);
    }
    return picture;
}

// Columns 0 and 5 of a sub-total are empty.
std::string SubTotalCellText(const SubTotal& sums, int column, const Locale& forms) {
    switch (column) {
        case 1:
            // The final sub-total is told apart by a leading space.
            return sums.kind == SubTotal::Kind::Final ? " Sub-Total" : "Sub-Total";
        case 2:
            return SubTotalSumText(sums.interest, forms);
        case 3:
            return SubTotalSumText(sums.principal, forms);
        case 4:
            return SubTotalSumText(sums.payment, forms);
        default:
            return {};
    }
}

// FormatValue's own check, made once per line instead of once per text.
void CheckFinite(std::initializer_list<double> values) {
    // Throws at the first value that is not finite.
    for (const double value : values) {
        if (!std::isfinite(value))
            throw CalcError("Overflow.");
    }
}

}  // namespace

std::string PaymentNumberText(int number) {
    return std::to_string(number);
}

std::string PaymentDateText(DateValue date, const Locale& forms) {
    return FormatValue(date, PaymentDatePicture(forms), forms);
}

std::string SubTotalSumText(double sum, const Locale& forms) {
    return AmountText(sum, forms) + "*";
}

std::string ViewCellText(const ViewEntry& entry, std::string_view termRate, int column,
                         const Locale& forms) {
    if (const auto* row = std::get_if<ScheduleRow>(&entry))
        return RowCellText(*row, termRate, column, forms);
    return SubTotalCellText(std::get<SubTotal>(entry), column, forms);
}

ViewLine ViewLineOf(const ViewEntry& entry, std::string_view termRate, const Locale& forms) {
    ViewLine line;
    for (int column = 0; column < kViewColumns; ++column)
        line[static_cast<std::size_t>(column)] = ViewCellText(entry, termRate, column, forms);
    return line;
}

void CheckViewEntry(const ViewEntry& entry) {
    if (const auto* row = std::get_if<ScheduleRow>(&entry)) {
        // The date is checked along with the amounts, as a number.
        CheckFinite({row->date, row->interest, row->principal, row->payment, row->balance});
        return;
    }
    const auto& sums = std::get<SubTotal>(entry);
    CheckFinite({sums.interest, sums.principal, sums.payment});
}

// A term start only updates termRate_ and produces no line.
std::optional<ViewLine> ViewLineWriter::LineFor(const ScheduleItem& item) {
    if (const auto* start = std::get_if<TermStart>(&item)) {
        termRate_ = start->rateText;
        return std::nullopt;
    }
    if (const auto* row = std::get_if<ScheduleRow>(&item))
        return ViewLineOf(*row, termRate_, forms_);
    return ViewLineOf(std::get<SubTotal>(item), termRate_, forms_);
}

}  // namespace quorvex::amortization
