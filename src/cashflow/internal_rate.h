#pragma once
// The worksheet's internal rate of return: the rate per period at which the
// discounted flows sum to zero, found by halving steps and shown as a nominal
// annual rate (the rate per period times the periods per year).

#include <optional>
#include <string>
#include <string_view>

#include "cashflow/worksheet.h"
#include "core/currency.h"

namespace quorvex::cashflow {

// The sum of the rows' flows discounted at `rate` per period, in money: each
// row is an annuity paid at the ends of its periods, valued at the start of
// the row and then discounted over the periods before it, both steps rounded
// to money. Rows up to `lastRow` with a count count; none without a lastRow.
// Throws CalcError when a value leaves the money range.
Currency DiscountSum(const FlowTable& flows, std::optional<int> lastRow, double rate);

struct IrrResult {
    // The result line: "IRR = 7.71% per annum", or "Check input.  -420%+" when
    // the rate lies beyond the range the searches can reach.
    std::string line;
    // The rate shown, nominal per annum.
    double annualRate = 0;
    // The flows are all of one sign (or there are none): the window beeps and
    // shows kNeedBothSignsText titled kNeedBothSignsTitle, then `line`, which
    // reads as the zero rate.
    bool needBothSigns = false;
};

// The message and title shown when IRR finds no outflow or no inflow.
extern const std::string_view kNeedBothSignsTitle;
extern const std::string_view kNeedBothSignsText;

// The internal rate of return of a worksheet read by ReadWorksheet, at the
// given number of periods per year (1, 4, 12, 360, 365 or 366).
//
// Two halving searches of 25 steps: the first over rates per period from 0 to
// 4 per year, the second, when the first ends beyond 300 % a year, from -4.2
// per year to 0. Sign convention: flows that sum to less than zero are negated
// before the searches, and a rate of the first search is then shown with its
// sign turned, so 1000 received and four payments of 300 show -7.71 %. A rate
// of the second search is shown as found (an outlay of 1000 returning three
// times 300 shows -5.09 %). A rate beyond both ranges gives "Check input.",
// its figure taken from the search on whose side the rate lies.
//
// Throws CalcError when a value leaves the money range during the search (flows
// discounted over many periods at a rate far below zero).
IrrResult InternalRateOfReturn(const Worksheet& sheet, int periodsPerYear);

// "IRR = " + the annual rate as a percentage + " per annum"; the line for the
// zero result after the worksheet could not be read.
std::string IrrLine(double annualRate);

}  // namespace quorvex::cashflow
