#pragma once
// The worksheet's internal rate of return: the rate per period at which the
// discounted flows sum to zero, shown as a nominal annual rate (the rate per
// period times the periods per year).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/worksheet.h"
#include "core/currency.h"
#include "core/locale.h"

namespace quorvex::cashflow {

// The sum of the rows' flows discounted at `rate` per period, in money: each
// row is an annuity paid at the ends of its periods, valued at the start of
// the row and then discounted over the periods before it, both steps rounded
// to money. Rows up to `lastRow` with a count count; none without a lastRow.
// A rate of return makes it zero (to within its roundings). Throws CalcError
// when a value leaves the money range.
Currency DiscountSum(const FlowTable& flows, std::optional<int> lastRow, double rate);

struct IrrResult {
    // The result line: "IRR = 7.71% per annum"; with more than one rate,
    // "IRR = 10.00% per annum (20.00% also fits)"; "Check input.  -420%+" when
    // the rate nearest zero lies beyond 300 % a year either way.
    std::string line;
    // The figure shown, nominal per annum.
    double annualRate = 0;
    // Every rate per period at which the flows balance, as found (before the
    // sign convention below), the one shown first, then by distance from zero.
    std::vector<double> ratesPerPeriod;
    // The flows are all of one sign (or there are none): the window beeps and
    // shows kNeedBothSignsText titled kNeedBothSignsTitle, then `line`, which
    // reads as the zero rate.
    bool needBothSigns = false;
};

// The message and title shown when IRR finds no outflow or no inflow.
extern const std::string_view kNeedBothSignsTitle;
extern const std::string_view kNeedBothSignsText;
// The description of the CalcError thrown when flows of both signs balance
// at no rate above -100 % per period.
extern const std::string_view kNoRateOfReturnText;

// The internal rate of return of a worksheet read by ReadWorksheet, at the
// given number of periods per year (1, 4, 12, 360, 365 or 366).
//
// Every rate per period above -100 % at which the flows balance is found
// (rates_of_return.h), and the line shows the one nearest zero, naming the
// next nearest when there are more. Flows that sum to zero show 0 %.
//
// Sign convention: money received first and more paid back (flows opening
// with an inflow and summing below zero) is a loan, whose rates show with
// their sign turned, so 1000 received and four payments of 300 show -7.71 %.
// Other flows show their rates as they are: an outlay of 1000 returning three
// times 300 shows -5.09 %, and 1000 received against three payments of 300
// shows -5.09 % too.
//
// A nearest rate beyond 300 % a year either way gives "Check input.", its
// figure the rate itself but at most 400 % and at least -420 % a year.
//
// The line writes its figures in `forms` ("IRR = 7,71% per annum").
//
// Throws CalcError with kNoRateOfReturnText when no rate fits.
IrrResult InternalRateOfReturn(const Worksheet& sheet, int periodsPerYear,
                               const Locale& forms = Locale::UnitedStates());

// "IRR = " + the annual rate as a percentage + " per annum"; the line for the
// zero result after the worksheet could not be read.
std::string IrrLine(double annualRate, const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::cashflow
