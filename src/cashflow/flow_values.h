#pragma once
// Present value, future value and undiscounted total of the worksheet's flows.
//
// The rate is the worksheet's rate per period (the annual rate / periods per
// year / 100); at rate 0 the present and future values are the plain sum of
// the flows. Values carry the flows' own sign: flows that return less than
// the rate have a negative present value, shown in parentheses.

#include <span>
#include <string>

#include "cashflow/worksheet.h"
#include "core/currency.h"
#include "core/locale.h"

namespace quorvex::cashflow {

// The flows discounted to period 0, each row an annuity paid at the start of
// its periods; every row's value is rounded to money twice, at the row's start
// and at period 0. Throws CalcError when a value cannot be computed (a rate of
// -100 %) or leaves the money range.
Currency NetPresentValue(const Worksheet& sheet, double rate);

// The same value unrounded, as a double: the NPV profile's curve, which must
// show its sign between rates of return closer together than a cent of value.
// Never throws; a rate of -100 % gives an infinite or NaN value.
double PresentValueAt(const Worksheet& sheet, double rate);

// The flows carried forward to the period of the last flow: the running value
// grows over each row's periods and gains the row's annuity paid at their ends,
// both rounded to money. Throws CalcError when a value leaves the money range.
Currency FutureValue(const Worksheet& sheet, double rate);

// "Present value = " + the value in the money form of `forms` ("($49.04)"
// when negative in the United States forms); with a zero value, the line after
// the worksheet could not be read.
std::string PresentValueLine(Currency value, const Locale& forms = Locale::UnitedStates());
// "Future value = " + the value in the money form.
std::string FutureValueLine(Currency value, const Locale& forms = Locale::UnitedStates());

// The sum of count x amount over all rows, however many, each row read as
// ReadRow reads it (an amount without a count is one period). Nothing is
// written back. Throws CalcError for an amount that is no number, for a count
// that is no whole number from 0 to 32,767 and for a total beyond the money
// range. The rows are read in `forms`.
Currency UndiscountedTotal(std::span<const WorksheetRow> rows,
                           const Locale& forms = Locale::UnitedStates());

// "Undiscounted total = " + the total in the money form.
std::string UndiscountedTotalLine(Currency total, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
