#pragma once
// The amortization schedule as comma-separated values, for spreadsheets and
// other programs to read: one heading record, then one record per payment and
// per sub-total in the order generated. Numbers are plain, with a decimal point
// and two decimals and no grouping ("1066.19", "-0.50"); dates are ISO 8601
// ("1997-01-31"). The "kind" column tells the lines apart: "payment",
// "year subtotal" or "final subtotal"; a sub-total leaves the number, date,
// rate and balance empty. Term starts give no record, but each payment carries
// the rate text of its term as typed, rewritten in the United States forms when
// it was typed in others ("8,5" is "8.5"), so that the file reads the same on
// every machine.

#include <string>

#include "amortization/schedule.h"
#include "core/csv.h"
#include "core/locale.h"

namespace quorvex::amortization {

// The heading record's fields, in order.
inline constexpr const char* kScheduleCsvHeadings[] = {
    "kind", "number", "date", "rate", "interest", "principal", "payment", "balance"};

// An amount with two decimals, rounded as the display rounds (halves away from
// zero on the value as stored, zeros past the 15th significant digit), and no
// grouping; an amount that rounds to zero is "0.00" whatever its sign. Throws
// CalcError for an amount that is no finite number.
std::string CsvAmountText(double amount);

// A date as YYYY-MM-DD. Throws CalcError for a date outside years 100..9999.
std::string IsoDateText(DateValue date);

// Takes the items of one generated schedule in order; Text() is the CSV so far,
// starting with the heading record. Add throws the CalcError of an amount or
// date that cannot be written, before adding any part of its record.
class ScheduleCsvWriter {
public:
    // `rateForms` are the forms the term starts' rate texts are written in.
    explicit ScheduleCsvWriter(const Locale& rateForms = Locale::UnitedStates());

    void Add(const ScheduleItem& item);
    const std::string& Text() const { return csv_.Text(); }

private:
    CsvWriter csv_;
    Locale rateForms_;
    std::string termRate_;
};

}  // namespace quorvex::amortization
