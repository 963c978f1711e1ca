// The worksheet's reader and its analyses over any cells: ReadWorksheet, IRR,
// NPV, FV, the undiscounted total, the payback table and the entry line's
// rewriting of an amount.
//
// Input: a choice byte giving the periods per year (1, 4, 12, 360, 365 or 366),
// the annual rate in percent on the first line, then one row a line, its amount
// and count cells parted by a TAB.
//
// Properties: every analysis answers or refuses with CalcError; the cells
// ReadWorksheet fills in are the empty or zero (as money) cells of rows with something in
// the other cell, and reading the worksheet again with them filled in gives the
// same flows; NPV and FV at rate 0 are the net total; every rate IRR reports
// balances the flows, and where it reports none, the flows' value changes sign
// nowhere over the rates sampled; the payback table numbers its periods from 0
// and, at rate 0, ends at the undiscounted total; an amount entered shows as money that reads as
// its value and enters again as the same cell text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/flow_values.h"
#include "cashflow/internal_rate.h"
#include "cashflow/money_math.h"
#include "cashflow/payback_table.h"
#include "cashflow/worksheet.h"
#include "cashflow/worksheet_entry.h"
#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/text_trim.h"
#include "fuzz_support.h"

using namespace quorvex;
using namespace quorvex::cashflow;
using namespace quorvex::fuzz;

namespace {

// More rows than the flow table holds, so that its limit is reached too.
constexpr std::size_t kMostRows = kFlowTableRows + 8;

constexpr int kPeriodsPerYear[] = {1, 4, 12, 360, 365, 366};

std::vector<WorksheetRow> RowsOf(std::string_view text) {
    std::vector<WorksheetRow> rows;
    for (const std::string& line : Lines(text)) {
        if (rows.size() == kMostRows) {
            break;
        }
        const std::size_t tab = line.find('\t');
        rows.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return rows;
}

bool SameFlows(const Worksheet& a, const Worksheet& b) {
    return std::equal(
        a.flows.begin(), a.flows.end(), b.flows.begin(), [](const Flow& x, const Flow& y) {
            return x.count == y.count && x.amount == y.amount && x.firstPeriod == y.firstPeriod;
        });
}

std::string Describe(std::span<const WorksheetRow> rows) {
    std::string text;
    for (const WorksheetRow& row : rows) {
        text += "[" + row.amount + " x " + row.count + "] ";
    }
    return text;
}

// The flows' value at a rate per period above -100 %, discounted to the first
// flow for rates from zero up and compounded to the last one below zero, so
// that every flow counts with a factor of at most one: rows of `amount` falling
// in the `count` periods from `firstPeriod`.
long double ValueAt(const Worksheet& sheet, long double rate) {
    const int rows = sheet.lastRow ? std::min(*sheet.lastRow + 1, kFlowTableRows) : 0;
    long double earliest = 1e9L;
    long double latest = -1e9L;
    for (int i = 0; i < rows; ++i) {
        const Flow& flow = sheet.flows[static_cast<std::size_t>(i)];
        if (flow.count != Currency()) {
            earliest = std::min(earliest, static_cast<long double>(flow.firstPeriod.ToDouble()));
            latest = std::max(latest, static_cast<long double>(flow.firstPeriod.ToDouble() +
                                                               flow.count.ToDouble()));
        }
    }
    // The log of the factor a period moves a flow by, which keeps its digits
    // for a tiny rate and for a huge one alike.
    const long double logFactor = rate >= 0 ? -std::log1p(rate) : std::log1p(rate);
    long double value = 0;
    for (int i = 0; i < rows; ++i) {
        const Flow& flow = sheet.flows[static_cast<std::size_t>(i)];
        const long double count = flow.count.ToDouble();
        if (count == 0) {
            continue;
        }
        const long double first = flow.firstPeriod.ToDouble();
        const long double distance = rate >= 0 ? first - earliest : latest - first - count;
        const long double annuity = AnnuityFactor(logFactor, count);
        value +=
            flow.amount.ToDouble() * (distance == 0 ? 1 : std::exp(distance * logFactor)) * annuity;
    }
    return value;
}

// How near zero the value at a rate found must come: a cent, and the roundings
// of the double the rate is held in over the flows' span of periods.
long double Tolerance(const Worksheet& sheet) {
    return 0.01L + 1e-8L * static_cast<long double>(sheet.grossTotal.ToDouble());
}

void CheckRates(const Worksheet& sheet, int periodsPerYear, std::span<const WorksheetRow> rows) {
    IrrResult result;
    try {
        result = InternalRateOfReturn(sheet, periodsPerYear);
    } catch (const CalcError& e) {
        Require(std::string_view(e.what()) == kNoRateOfReturnText, "IRR refuses only for no rate",
                e.what());
        // Sampled from 1 + r = e^-40 to e^30: two values of opposite sign, both
        // clear of zero, have a rate between them.
        std::optional<long double> previous;
        for (long double u = -40; u <= 30; u += 0.05L) {
            const long double value = ValueAt(sheet, std::expm1(u));
            if (std::fabs(value) <= Tolerance(sheet)) {
                continue;
            }
            Require(!previous || (*previous < 0) == (value < 0), "IRR finds the rate there is",
                    [&] {
                        return Describe(rows) + "changes sign near " + Show(static_cast<double>(u));
                    });
            previous = value;
        }
        return;
    }
    if (result.needBothSigns) {
        Require(sheet.netTotal == sheet.grossTotal || sheet.netTotal == -sheet.grossTotal,
                "IRR asks for both signs only of flows of one sign",
                [&] { return Describe(rows); });
        return;
    }
    Require(!result.ratesPerPeriod.empty(), "IRR shows a rate it found", result.line);
    for (const double rate : result.ratesPerPeriod) {
        Require(rate > -1, "a rate lies above -100 %", Show(rate));
        const long double value = ValueAt(sheet, rate);
        Require(std::fabs(value) <= Tolerance(sheet), "an IRR shown balances the flows", [&] {
            return Describe(rows) + "at " + Show(rate) + " a period the value is " +
                   Show(static_cast<double>(value)) + "; " + result.line;
        });
    }
}

void CheckSheet(const Worksheet& sheet, std::span<const WorksheetRow> rows, double rate,
                int periodsPerYear) {
    for (const CellWrite& write : sheet.writes) {
        Require(write.row >= 0 && static_cast<std::size_t>(write.row) < rows.size(),
                "a cell written lies in the worksheet", [&] { return Describe(rows); });
        const WorksheetRow& row = rows[static_cast<std::size_t>(write.row)];
        const std::string& cell = write.column == WorksheetColumn::Count ? row.count : row.amount;
        const std::string_view trimmed = Trimmed(cell, kWhiteSpace);
        // Zero as money: a count of 0.00001 is no period.
        Require(trimmed.empty() || Currency::FromDouble(NumberFromText(trimmed)) == Currency(),
                "only an empty or zero cell is filled in", [&] { return Describe(rows); });
    }
    std::vector<WorksheetRow> filled(rows.begin(), rows.end());
    for (const CellWrite& write : sheet.writes) {
        WorksheetRow& row = filled[static_cast<std::size_t>(write.row)];
        (write.column == WorksheetColumn::Count ? row.count : row.amount) = write.text;
    }
    const Worksheet again = ReadWorksheet(filled);
    Require(SameFlows(again, sheet) && again.netTotal == sheet.netTotal &&
                again.lastRow == sheet.lastRow,
            "the cells filled in read as the flows they stood for", [&] { return Describe(rows); });

    // At rate 0 each row's value is count x amount, as doubles: exact for whole
    // amounts and counts (their products stay below 2^53 within the money
    // range), else rounded to money and off by the double's last digits.
    bool whole = true;
    for (const Flow& flow : sheet.flows) {
        whole = whole && flow.amount.Units() % kUnitsPerWhole == 0 &&
                flow.count.Units() % kUnitsPerWhole == 0;
    }
    const int used = sheet.lastRow ? *sheet.lastRow + 1 : 0;
    // The gross total in units, times 1e-15.
    const Currency roundings =
        whole ? Currency()
              : Currency::FromUnits(used +
                                    static_cast<std::int64_t>(sheet.grossTotal.ToDouble() * 1e-11));
    try {
        const Currency net = sheet.netTotal.Value();
        for (const Currency value : {NetPresentValue(sheet, 0), FutureValue(sheet, 0)}) {
            Require(value - net <= roundings && net - value <= roundings,
                    "NPV and FV at rate 0 are the net total", [&] { return Describe(rows); });
        }
    } catch (const CalcError&) {
        // A row's value beyond the money range.
    }
    try {
        NetPresentValue(sheet, rate);
        FutureValue(sheet, rate);
    } catch (const CalcError&) {
    }
    CheckRates(sheet, periodsPerYear, rows);
}

// At rate 0 the table's last line is the undiscounted total: both read each
// row's periods the same way.
void CheckPayback(std::span<const WorksheetRow> rows, double rate) {
    PaybackTable table;
    try {
        table = Payback(rows, rate, "Year");
    } catch (const CalcError&) {
        return;
    }
    Require(table.lines.size() <= static_cast<std::size_t>(kMaxPaybackPeriods),
            "the payback table keeps to its length", [&] { return Describe(rows); });
    for (std::size_t k = 0; k < table.lines.size(); ++k) {
        Require(table.lines[k].period == std::to_string(k), "periods are numbered from 0",
                [&] { return Describe(rows); });
    }
    if (rate != 0 || table.lines.empty()) {
        return;
    }
    Currency total;
    try {
        total = UndiscountedTotal(rows);
    } catch (const CalcError&) {
        return;
    }
    const double last = NumberFromText(table.lines.back().cumulative);
    Require(std::fabs(last - total.ToDouble()) <= 0.5 + 1e-15 * std::fabs(last),
            "the payback table at rate 0 ends at the undiscounted total",
            [&] { return Describe(rows); });
}

void CheckEntry(const std::string& entry) {
    if (!IsNumberText(entry)) {
        return;
    }
    const std::string cell = CellTextForEntry(entry, 0);
    const double value = NumberFromText(entry);
    const double shown = NumberFromText(cell);
    // Money rounds to the ten-thousandth, then to the cent shown.
    Require(std::fabs(shown - value) <= 0.00505 + 1e-14 * std::fabs(value),
            "an amount entered shows its value", Quoted(entry) + " shows " + Quoted(cell));
    Require(CellTextForEntry(EntryTextForCell(cell), 0) == cell,
            "an amount edited and entered again stays", Quoted(cell));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const int periodsPerYear = kPeriodsPerYear[input.choice % std::size(kPeriodsPerYear)];
    const std::size_t firstLine = std::min(input.rest.find('\n'), input.rest.size());
    double rate = 0;
    try {
        rate = NumberFromText(input.rest.substr(0, firstLine)) / periodsPerYear / 100;
    } catch (const CalcError&) {
    }
    const std::vector<WorksheetRow> rows =
        RowsOf(input.rest.substr(std::min(firstLine + 1, input.rest.size())));

    for (const WorksheetRow& row : rows) {
        CheckEntry(row.amount);
    }
    try {
        const Worksheet sheet = ReadWorksheet(rows);
        CheckSheet(sheet, rows, rate, periodsPerYear);
    } catch (const CalcError&) {
    }
    try {
        UndiscountedTotal(rows);
    } catch (const CalcError&) {
    }
    CheckPayback(rows, rate);
    CheckPayback(rows, 0);
    return 0;
}
