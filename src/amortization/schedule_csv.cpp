/*
 * Turns the items of a generated schedule into CSV records. Amounts go through the display
 * rounding into plain two-decimal text, and dates become zero-padded year-month-day. The
 * constructor writes the heading record first. After that, Add must receive the items in the
 * generator's order, because the writer keeps the rate text of the latest term start and stamps it
 * on each payment record that follows.
 */
#include "amortization/schedule_csv.h"

#include <charconv>
#include <cmath>

#include "core/calc_error.h"
#include "core/display_rounding.h"
#include "core/number_text.h"

namespace quorvex::amortization {

std::string CsvAmountText(double amount) {
    if (!std::isfinite(amount))
        throw CalcError("Overflow.");
    // The digits the display rounding gives, so a file and the screen agree.
    const DisplayDigits digits = RoundForDisplay(amount, 0, 2);
    // The minus sign is added only when the rounded digits are not all zero and the value's sign
    // bit is set, so a tiny negative amount that rounds away is written "0.00", not "-0.00".
    std::string text = digits.IsZero() || !std::signbit(amount) ? "" : "-";
    // Empty integer digits become "0", so an amount under one reads "0.50" rather than ".50".
    text += digits.integerDigits.empty() ? "0" : digits.integerDigits;
    text += '.';
    text += digits.fractionDigits;
    return text;
}

std::string IsoDateText(DateValue date) {
    const int year = YearOf(date);
    const int month = MonthOf(date);
    const int day = DayOf(date);
    char buffer[16];
    char* out = buffer;
    // Writes the value's decimal digits, left-padded with zeros to the width. Month 1 with width 2
    // gives "01", and year 997 with width 4 gives "0997". A value longer than the width is written
    // whole.
    const auto put = [&out](int value, int width) {
        char digits[8];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        (void)error;  // at most four digits fit easily
        for (auto length = end - digits; length < width; ++length)
            *out++ = '0';
        for (const char* d = digits; d != end; ++d)
            *out++ = *d;
    };
    put(year, 4);
    *out++ = '-';
    put(month, 2);
    *out++ = '-';
    put(day, 2);
    return std::string(buffer, out);
}

ScheduleCsvWriter::ScheduleCsvWriter(const Locale& rateForms) : rateForms_(rateForms) {
    const auto& h = kScheduleCsvHeadings;
    csv_.AddRecord({h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]});
}

void ScheduleCsvWriter::Add(const ScheduleItem& item) {
    // A term start writes no record. Its rate text is rewritten from rateForms_ into United States
    // forms and kept for every payment until the next term start; before the first one, termRate_
    // is empty.
    if (const auto* start = std::get_if<TermStart>(&item)) {
        termRate_ = NumberTextInForms(start->rateText, rateForms_, Locale::UnitedStates());
        return;
    }
    if (const auto* row = std::get_if<ScheduleRow>(&item)) {
        // All six texts are made before AddRecord, so a CalcError from any of them leaves no
        // partial record in the CSV.
        const std::string number = std::to_string(row->number);
        const std::string date = IsoDateText(row->date);
        const std::string interest = CsvAmountText(row->interest);
        const std::string principal = CsvAmountText(row->principal);
        const std::string payment = CsvAmountText(row->payment);
        const std::string balance = CsvAmountText(row->balance);
        csv_.AddRecord({"payment", number, date, termRate_, interest, principal, payment, balance});
        return;
    }
    // Any item that is neither a term start nor a row is read as a sub-total.
    const auto& sum = std::get<SubTotal>(item);
    const std::string interest = CsvAmountText(sum.interest);
    const std::string principal = CsvAmountText(sum.principal);
    const std::string payment = CsvAmountText(sum.payment);
    // A sub-total record leaves the number, date, rate and balance fields empty.
    const char* kind = sum.kind == SubTotal::Kind::Final ? "final subtotal" : "year subtotal";
    csv_.AddRecord({kind, "", "", "", interest, principal, payment, ""});
}

}  // namespace quorvex::amortization
