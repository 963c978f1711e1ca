#pragma once
// Worked examples that the command-line calculator and the windows must answer
// alike. Each row holds the command line, the inputs the window gets for the
// same question (typed into its fields, chosen among its options, or opened
// from the same worksheet file), and the line both must show. One test runs the
// command line, another drives the real window; both compare with `line`.

#include <array>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "amortization/loan.h"
#include "cashflow/analysis.h"
#include "cashflow/worksheet.h"
#include "tvm/period_conventions.h"
#include "tvm/tvm_solver.h"

namespace quorvex::testing {

// The "Cash Flow" panel: the options chosen, the five fields as typed, and the
// solve button pressed.
struct CashFlowInputs {
    tvm::Term term = tvm::Term::Monthly;
    tvm::Timing due = tvm::Timing::Arrear;
    tvm::DayBasis days = tvm::DayBasis::Days365;
    std::array<const char*, 5> fields{};  // rate, PV, FV, periods, PMT; "" stays empty
    tvm::SolveFor solve = tvm::SolveFor::Payment;
};

// The worksheet panel: `file` saved as a worksheet file, which the command reads
// and the window opens through File, Open; then the term, the rate field and the
// analysis button.
struct WorksheetInputs {
    std::vector<cashflow::WorksheetRow> file;
    tvm::Term term = tvm::Term::Monthly;
    const char* rate = "";  // "" stays empty
    cashflow::Analysis analysis = cashflow::Analysis::Irr;
};

// The date window's two boxes; then Calculate.
struct DateInputs {
    const char* from = "";
    const char* to = "";
};

// Where a schedule line is read: the table view's grid, or the CSV file its
// Export saves.
enum class ScheduleShown { TableView, ExportedCsv };

// The Amortization Tables window: the options, the five fields of the initial
// term as typed (an empty payment is found by its Calc button first), then View.
struct LoanInputs {
    amortization::TermKind term = amortization::TermKind::Monthly;
    amortization::Timing due = amortization::Timing::EndOfPeriod;
    std::array<const char*, 5> fields{};  // first payment date, principal, rate, payments, payment
    ScheduleShown shown = ScheduleShown::TableView;
};

using WindowInputs = std::variant<CashFlowInputs, WorksheetInputs, DateInputs, LoanInputs>;

// Stands in the arguments for the path of the example's worksheet file.
inline constexpr const char* kWorksheetFileArgument = "FILE";

struct WorkedExample {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name
    WindowInputs window;
    // The line of the output compared, from 0. A schedule's line 0 is its
    // headings, so its line n is the table view's n-th line (or the CSV's n-th
    // record after the heading record).
    int outputLine = 0;
    std::string line;
};

// A row by its name in test messages.
inline void PrintTo(const WorkedExample& example, std::ostream* out) {
    *out << example.name;
}

// -1,000 then 300 for four periods.
inline const std::vector<cashflow::WorksheetRow> kOutlayThenReturns = {{"-1,000.00", ""},
                                                                       {"300.00", "4"}};
// Grouped figures, a repeat count, a gap of two empty periods and a last flow.
inline const std::vector<cashflow::WorksheetRow> kMixedFlows = {
    {"-5,000.00", ""}, {"1,200.00", "3"}, {"", "2"}, {"2,500.00", ""}};

inline const std::vector<WorkedExample>& WorkedExamples() {
    using amortization::TermKind;
    using tvm::SolveFor;
    using tvm::Term;
    using tvm::Timing;
    const auto mortgage = [](const char* name, int line, const char* text) {
        return WorkedExample{name,
                             {"schedule", "--principal", "100000", "--rate", "8.5", "--payments",
                              "360", "--first", "1/1/2027", "--format", "table"},
                             LoanInputs{TermKind::Monthly,
                                        amortization::Timing::EndOfPeriod,
                                        {"1/1/2027", "100000", "8.5", "360", ""},
                                        ScheduleShown::TableView},
                             line,
                             text};
    };
    static const std::vector<WorkedExample> examples = {
        {"loan payment",
         {"tvm", "--rate", "12", "--pv", "10000", "--periods", "12", "--terms", "monthly", "solve",
          "pmt"},
         CashFlowInputs{Term::Monthly,
                        Timing::Arrear,
                        tvm::DayBasis::Days365,
                        {"12", "10000", "", "12", ""},
                        SolveFor::Payment},
         0,
         "Payment per Month = $888.49"},
        {"savings paid in advance",
         {"tvm", "--rate", "6", "--periods", "120", "--pmt", "100", "--due", "advance", "solve",
          "fv"},
         CashFlowInputs{Term::Monthly,
                        Timing::Advance,
                        tvm::DayBasis::Days365,
                        {"6", "", "", "120", "100"},
                        SolveFor::FutureValue},
         0,
         "Future value = $16,469.87"},
        {"implausible yearly rate",
         {"tvm", "--pv", "100", "--pmt", "450", "--periods", "1", "--terms", "annual", "solve",
          "rate"},
         CashFlowInputs{Term::Annual,
                        Timing::Arrear,
                        tvm::DayBasis::Days365,
                        {"", "100", "", "1", "450"},
                        SolveFor::Rate},
         0,
         "Check input.  350.00%+"},
        {"quarters from grouped figures",
         {"tvm", "--rate", "8", "--pv", "10,000", "--pmt", "1,000", "--terms", "quarterly", "solve",
          "periods"},
         CashFlowInputs{Term::Quarterly,
                        Timing::Arrear,
                        tvm::DayBasis::Days365,
                        {"8", "10,000", "", "", "1,000"},
                        SolveFor::Periods},
         0,
         "Periods = 11.27 quarters"},
        {"daily over a 360-day year",
         {"tvm", "--rate", "5", "--pv", "1000", "--periods", "730", "--terms", "daily", "--days",
          "360", "solve", "fv"},
         CashFlowInputs{Term::Daily,
                        Timing::Arrear,
                        tvm::DayBasis::Days360,
                        {"5", "1000", "", "730", ""},
                        SolveFor::FutureValue},
         0,
         "Future value = $1,106.70"},
        {"irr yearly",
         {"irr", kWorksheetFileArgument, "--terms", "annual"},
         WorksheetInputs{kOutlayThenReturns, Term::Annual, "", cashflow::Analysis::Irr},
         0,
         "IRR = 7.71% per annum"},
        {"irr monthly by default",
         {"irr", kWorksheetFileArgument},
         WorksheetInputs{kOutlayThenReturns, Term::Monthly, "", cashflow::Analysis::Irr},
         0,
         "IRR = 92.57% per annum"},
        {"npv below zero",
         {"npv", kWorksheetFileArgument, "--rate", "10", "--terms", "annual"},
         WorksheetInputs{kOutlayThenReturns, Term::Annual, "10", cashflow::Analysis::Npv},
         0,
         "Present value = ($49.04)"},
        {"npv of mixed flows",
         {"npv", kWorksheetFileArgument, "--rate", "6", "--terms", "quarterly"},
         WorksheetInputs{kMixedFlows, Term::Quarterly, "6", cashflow::Analysis::Npv},
         0,
         "Present value = $781.00"},
        {"fv of mixed flows",
         {"fv", kWorksheetFileArgument, "--rate", "6", "--terms", "quarterly"},
         WorksheetInputs{kMixedFlows, Term::Quarterly, "6", cashflow::Analysis::Fv},
         0,
         "Future value = $853.97"},
        {"total of mixed flows",
         {"total", kWorksheetFileArgument},
         WorksheetInputs{kMixedFlows, Term::Monthly, "", cashflow::Analysis::Total},
         0,
         "Undiscounted total = $1,100.00"},
        {"days between dates",
         {"days", "4/18/1997", "12/13/2026"},
         DateInputs{"4/18/1997", "12/13/2026"},
         0,
         "10831"},
        {"days back to an earlier date",
         {"days", "12/13/2026", "1997-04-18"},
         DateInputs{"12/13/2026", "1997-04-18"},
         0,
         "-10831"},
        {"date less days",
         {"days", "Apr 18, 1997", "-100"},
         DateInputs{"Apr 18, 1997", "-100"},
         0,
         "8-Jan-1997 (Wednesday)"},
        mortgage("first payment of a solved mortgage", 1,
                 "1       27-01-01       8.5% 708.33           60.58          768.91       "
                 "99,939.42"),
        mortgage("first year sub-total", 13,
                 "        Sub-Total        8,470.99*         755.93*       9,226.92*"),
        mortgage("last payment absorbs the remainder", 389,
                 "360     56-12-01              5.45          769.37          774.82            "
                 "0.00"),
        {"quarterly loan paid in advance, as CSV",
         {"schedule", "--principal", "25,000", "--rate", "7.25", "--payments", "20", "--first",
          "3/31/2027", "--terms", "quarterly", "--due", "beginning", "--format", "csv"},
         LoanInputs{TermKind::Quarterly,
                    amortization::Timing::BeginningOfPeriod,
                    {"3/31/2027", "25,000", "7.25", "20", ""},
                    ScheduleShown::ExportedCsv},
         1,
         "payment,1,2027-03-31,7.25,0.00,1474.66,1474.66,23525.34"},
    };
    return examples;
}

// The example's arguments with the worksheet file's path in place.
inline std::vector<std::string> ArgumentsWithFile(const WorkedExample& example,
                                                  const std::string& worksheetPath) {
    std::vector<std::string> args = example.arguments;
    for (std::string& arg : args) {
        if (arg == kWorksheetFileArgument)
            arg = worksheetPath;
    }
    return args;
}

// Line `index` of a text, without its line end (LF or CR LF); "" past the end.
inline std::string LineOf(const std::string& text, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    std::string line = text.substr(start, text.find('\n', start) - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

}  // namespace quorvex::testing
