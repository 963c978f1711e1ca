/*
 * Turns rows of date and amount texts into dated flows and turns flows back into rows.
 * ReadDatedRows walks the rows in order and hands each one to ReadDatedRow. ReadDatedRow trims
 * both cells, skips a row that is blank in both, then reads the date and then the amount in the
 * given Locale, turning a CalcError into a sentence. The first refused row ends the walk and is
 * reported with its index. The writing side goes the other way: RowsOf passes each flow through
 * RowOf, which pairs FormatValue's short date with PlainAmountText's ungrouped amount.
 */
#include "dated/dated_flows.h"

#include <cstdio>
#include <cstdlib>

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/quoted_text.h"
#include "core/text_trim.h"

namespace quorvex::dated {

std::optional<std::string> ReadDatedRow(const DatedRow& row, std::optional<DatedFlow>& flow,
                                        const Locale& forms) {
    // The flow is cleared first, so a blank or refused row never leaves behind a flow from an
    // earlier call.
    flow.reset();
    const std::string_view date = Trimmed(row.date, kWhiteSpace);
    const std::string_view amount = Trimmed(row.amount, kWhiteSpace);
    // A row blank in both cells after trimming gives neither a problem nor a flow.
    if (date.empty() && amount.empty())
        return std::nullopt;
    if (amount.empty())
        return "a date without an amount.";
    if (date.empty())
        return "an amount without a date.";
    DatedFlow read;
    try {
        read.date = CalendarDay(DateFromText(date, forms));
    } catch (const CalcError&) {
        return QuotedText(date) + " is not a date.";
    }
    try {
        // The amount is read as a double and then converted to Currency; the message chosen
        // depends on the error's text, not its type.
        read.amount = Currency::FromDouble(NumberFromText(amount, forms));
    } catch (const CalcError& error) {
        // "Overflow." for an amount past the money range, else "is not a number".
        return std::string(error.what()) == "Overflow."
                   ? QuotedText(amount) + " is too large an amount."
                   : QuotedText(amount) + " is not a number.";
    }
    // The flow is set only once both cells have read, so a refused amount leaves `flow` empty.
    flow = read;
    return std::nullopt;
}

RowsRead ReadDatedRows(const std::vector<DatedRow>& rows, const Locale& forms) {
    RowsRead read;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::optional<DatedFlow> flow;
        // The first refused row ends the reading: flows read before it stay in `read`, and no
        // later row is looked at.
        if (std::optional<std::string> problem = ReadDatedRow(rows[i], flow, forms)) {
            read.problem = RowProblem{i, std::move(*problem)};
            return read;
        }
        // Blank rows add nothing, so rowIndexes keep the gaps: with row 0 blank and row 1 read,
        // flows[0] has rowIndexes[0] == 1.
        if (flow) {
            read.flows.push_back(*flow);
            read.rowIndexes.push_back(i);
        }
    }
    return read;
}

std::string IsoDateText(DateValue date) {
    // Sixteen chars hold "YYYY-MM-DD" and its terminator for four-digit years; %04d pads year 100
    // to "0100".
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", YearOf(date), MonthOf(date), DayOf(date));
    return text;
}

std::string ShortDateText(DateValue date, const Locale& forms) {
    return FormatValue(date, "short date", forms);
}

std::string PlainAmountText(Currency amount, const Locale& forms) {
    // Units are ten-thousandths. For -1000.5 the units are -10005000, the magnitude is 10005000,
    // the fraction is 5000 and the whole part is 1000.
    const std::int64_t units = amount.Units();
    // The magnitude in units without overflow for the lowest 64-bit value.
    const auto magnitude = units < 0 ? static_cast<std::uint64_t>(-(units + 1)) + 1
                                     : static_cast<std::uint64_t>(units);
    std::string fraction = std::to_string(magnitude % 10000);
    // Pads the fraction to four places, so 0.0005 gives "0005" and not "5".
    fraction.insert(0, 4 - fraction.size(), '0');
    // Drops trailing zeros but keeps two places: "5000" becomes "50", so -1000.5 prints as
    // "-1000.50" and "3456" stays whole.
    while (fraction.size() > 2 && fraction.back() == '0')
        fraction.pop_back();
    return (units < 0 ? forms.minusSign : "") + std::to_string(magnitude / 10000) +
           forms.decimalSign + fraction;
}

DatedRow RowOf(const DatedFlow& flow, const Locale& forms) {
    return {ShortDateText(flow.date, forms), PlainAmountText(flow.amount, forms)};
}

std::vector<DatedRow> RowsOf(const std::vector<DatedFlow>& flows, const Locale& forms) {
    std::vector<DatedRow> rows;
    rows.reserve(flows.size());
    for (const DatedFlow& flow : flows)
        rows.push_back(RowOf(flow, forms));
    return rows;
}

}  // namespace quorvex::dated
