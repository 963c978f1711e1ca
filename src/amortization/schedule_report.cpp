/*
 * Prints the loan report onto a PrintSurface, in twips. PrintScheduleCopy writes the header words,
 * the loan summary and the first page's headings. It then regenerates the schedule with a
 * SchedulePrinter as the generator's callback, and ends with the time of printing. SchedulePrinter
 * prints each item as it arrives: rate lines for term starts, sub-total lines, and payment rows,
 * deciding before each row whether a new page is needed. Every step relies on the surface's cursor
 * as the previous step's EndLine or SetX left it. Figures that may fail to format are each wrapped
 * in Try, so a CalcError drops only that piece.
 */
#include "amortization/schedule_report.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "amortization/schedule.h"
#include "amortization/schedule_text.h"
#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "core/text_trim.h"

namespace quorvex::amortization {

namespace {

// Column positions relative to the origin. The *Right values are right edges for right-aligned
// text; the others are left edges.
constexpr int kOriginX = 1440;
constexpr int kOriginY = 360;
constexpr int kValueX = 2500;  // the values of the summary lines
constexpr int kRuleLength = 9000;
constexpr int kNumberRight = 316;
constexpr int kDateX = 750;
constexpr int kInterestRight = 3240;
constexpr int kPrincipalRight = 5000;
constexpr int kPaymentRight = 7000;
constexpr int kBalanceRight = 9000;
// The header wraps 960 twips short of the paper's right edge.
constexpr int kHeaderRightGap = 2400;
// Below PageHeight - kSoftZone a row on a good calendar month starts a new
// page; below PageHeight - kHardZone every row does.
constexpr int kSoftZone = 3120;
constexpr int kHardZone = 1440;
// Height of the page-number line on continuation pages.
constexpr int kPageNumberY = 720;

// A text of spaces only counts as blank; other whitespace does not.
bool IsBlank(std::string_view text) {
    return Trimmed(text, " ").empty();
}

// Runs one step of the report; a step that fails is left out.
template <typename Step>
void Try(Step&& step) {
    // Only CalcError is swallowed; any other exception passes on to the caller.
    try {
        step();
    } catch (const CalcError&) {
    }
}

void PrintAt(PrintSurface& surface, int x, const std::string& text) {
    surface.SetX(x);
    surface.Print(text);
}

// The header cut into words after each space, each keeping its space, the last
// taking the rest.
std::vector<std::string> HeaderWords(const std::string& header) {
    // For example, "Home loan  A" gives "Home ", "loan ", " " and "A". A trailing space leaves no
    // empty last word, because start then equals the size.
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t space = header.find(' '); space != std::string::npos;
         space = header.find(' ', start)) {
        words.push_back(header.substr(start, space + 1 - start));
        start = space + 1;
    }
    if (start < header.size())
        words.push_back(header.substr(start));
    return words;
}

void PrintHeader(PrintSurface& surface, const std::string& header) {
    if (IsBlank(header))
        return;
    // Words are placed while they end within this limit, measured from the origin.
    const int limit = surface.PageWidth() - kHeaderRightGap;
    for (const std::string& word : HeaderWords(header)) {
        // A word wider than the whole line goes on a line of its own, without
        // an empty line before it when nothing stands on the line yet.
        if (surface.X() > 0 && surface.X() + surface.TextWidth(word) > limit)
            surface.EndLine();
        surface.Print(word);
    }
    // Ends the header's last line, then leaves one empty line before the summary.
    surface.EndLine();
    surface.EndLine();
}

// Continuation pages head the payment column "Total payment" instead of "Payment".
void PrintHeadings(PrintSurface& surface, bool firstPage) {
    surface.SetX(0);
    surface.Print("No");
    PrintAt(surface, kDateX, "Date");
    surface.PrintRightAligned(kInterestRight, "Interest");
    surface.PrintRightAligned(kPrincipalRight, "Principal");
    surface.PrintRightAligned(kPaymentRight, firstPage ? "Payment" : "Total payment");
    surface.PrintRightAligned(kBalanceRight, "Balance");
    surface.EndLine();
    surface.HorizontalRule(kRuleLength);
    surface.EndLine();
}

void PrintRateLine(PrintSurface& surface, const std::string& text) {
    surface.PrintRightAligned(kInterestRight, text);
    surface.EndLine();
}

// Each sum is tried on its own, so one that fails leaves only its cell blank and the line still
// ends.
void PrintSums(PrintSurface& surface, const SubTotal& sums, const Locale& forms) {
    PrintAt(surface, kDateX, "Sub-Total");
    Try([&] { surface.PrintRightAligned(kInterestRight, SubTotalSumText(sums.interest, forms)); });
    Try([&] {
        surface.PrintRightAligned(kPrincipalRight, SubTotalSumText(sums.principal, forms));
    });
    Try([&] { surface.PrintRightAligned(kPaymentRight, SubTotalSumText(sums.payment, forms)); });
    surface.EndLine();
}

// Prints the schedule's items as the generator hands them on.
class SchedulePrinter {
public:
    SchedulePrinter(PrintSurface& surface, const Loan& loan, const LoanState& state)
        : surface_(surface), loan_(loan), state_(state) {
        // When any subsequent term has a rate, rates print on lines of their own and the summary
        // leaves out its rate and term lines (the same test is made in PrintScheduleCopy).
        rateLines_ = std::any_of(loan.terms.begin(), loan.terms.end(),
                                 [](const SubsequentTerm& term) { return !IsBlank(term.rate); });
    }

    void operator()(const ScheduleItem& item) {
        if (const auto* start = std::get_if<TermStart>(&item)) {
            // Term 0's rate is printed by printRow before that term's first row, so only later
            // terms' rates are printed here.
            if (start->term > 0 && rateLines_ && !IsBlank(start->rateText))
                PrintRateLine(surface_, start->rateText + "%  ");
        } else if (const auto* sums = std::get_if<SubTotal>(&item)) {
            // A year sub-total is followed by an empty line. The final sub-total prints only when
            // its payment sum is not zero.
            if (sums->kind == SubTotal::Kind::Year) {
                PrintSums(surface_, *sums, loan_.forms);
                surface_.EndLine();
            } else if (sums->payment != 0) {
                PrintSums(surface_, *sums, loan_.forms);
            }
        } else {
            printRow(std::get<ScheduleRow>(item));
        }
    }

private:
    // With a page height of 15840, a row at y above 14400 always breaks and one at or below 12720
    // never does. In between, only a monthly row dated January or July, or a quarterly row dated
    // October to December, breaks. Bi-weekly schedules and other period lengths break only past
    // the hard zone.
    bool breaksBefore(const ScheduleRow& row) {
        const int y = surface_.Y();
        const int height = surface_.PageHeight();
        if (y > height - kHardZone)
            return true;
        if (y <= height - kSoftZone || loan_.termKind == TermKind::BiWeekly)
            return false;
        const int month = MonthOf(row.date);
        if (state_.MonthsPerPeriod == 1)
            return month == 1 || month == 7;
        if (state_.MonthsPerPeriod == 3)
            return month >= 10;
        return false;
    }

    // Resets firstOnPage_, so the next row's amounts take the "Currency" form.
    void newPage() {
        surface_.NewPage();
        surface_.MoveTo(0, kPageNumberY);
        surface_.Print("Page " + std::to_string(surface_.PageNumber()));
        surface_.EndLine();
        surface_.EndLine();
        surface_.HorizontalRule(kRuleLength);
        PrintHeadings(surface_, false);
        firstOnPage_ = true;
    }

    void printRow(const ScheduleRow& row) {
        if (breaksBefore(row))
            newPage();
        // Checked after any page break, so the initial rate line stands on the same page as the
        // row it heads.
        if (row.term == 0 && row.firstOfTerm && rateLines_)
            PrintRateLine(surface_, loan_.fields.rate + "%");
        // The first row of each page is written in "Currency" form, the rest in "Standard".
        const char* form = firstOnPage_ ? "Currency" : "Standard";
        firstOnPage_ = false;
        surface_.SetX(0);
        surface_.PrintRightAligned(kNumberRight, PaymentNumberText(row.number));
        Try([&] { PrintAt(surface_, kDateX, PaymentDateText(row.date, loan_.forms)); });
        const std::array<std::pair<double, int>, 4> amounts = {{{row.interest, kInterestRight},
                                                                {row.principal, kPrincipalRight},
                                                                {row.payment, kPaymentRight},
                                                                {row.balance, kBalanceRight}}};
        // Not a structured binding: clang before 16 cannot capture one in a lambda.
        for (const auto& amount : amounts)
            Try([&] {
                surface_.PrintRightAligned(amount.second,
                                           FormatValue(amount.first, form, loan_.forms));
            });
        surface_.EndLine();
    }

    PrintSurface& surface_;
    const Loan& loan_;
    const LoanState& state_;
    bool rateLines_ = false;
    bool firstOnPage_ = true;
};

}  // namespace

// Sets the origin and font first; every position after this is relative to that origin.
void PrintScheduleCopy(PrintSurface& surface, LoanState& state, const Loan& loan,
                       const std::string& header, DateValue now) {
    const Locale& forms = loan.forms;
    surface.SetOrigin(kOriginX, kOriginY);
    surface.MoveTo(0, 0);
    // Bold applies only to the first line of five spaces; everything after it prints in regular
    // weight.
    surface.SetFont({"Arial", 10, true, false});
    surface.PrintLine("     ");
    surface.SetBold(false);

    PrintHeader(surface, header);
    surface.Print("Loan amount:");
    Try([&] {
        PrintAt(surface, kValueX,
                FormatValue(FigureValue(loan.fields.principal, forms), "Currency", forms));
    });
    surface.EndLine();
    // When term rates exist, the single rate and term lines would not describe the whole loan, so
    // they are left out.
    const bool termRates =
        std::any_of(loan.terms.begin(), loan.terms.end(),
                    [](const SubsequentTerm& term) { return !IsBlank(term.rate); });
    if (!termRates) {
        surface.Print("Interest rate:");
        PrintAt(surface, kValueX, loan.fields.rate + "%");
        surface.EndLine();
        surface.Print("Term:");
        // Bi-weekly set-ups leave the month-based unit of an earlier set-up.
        const std::string unit = loan.termKind == TermKind::BiWeekly
                                     ? std::string("two-week periods")
                                     : state.PeriodUnit;
        PrintAt(surface, kValueX,
                PlainText(LeadingValue(loan.fields.payments, forms), forms) + " " + unit);
        surface.EndLine();
    }
    surface.Print("First payment:");
    Try([&] {
        PrintAt(
            surface, kValueX,
            FormatValue(DateFromText(loan.fields.firstPaymentDate, forms), "short date", forms));
    });
    surface.EndLine();
    surface.EndLine();
    surface.HorizontalRule(kRuleLength);
    surface.EndLine();
    PrintHeadings(surface, true);

    SchedulePrinter printer(surface, loan, state);
    // The printer is passed by reference, so its firstOnPage_ state carries across calls. A
    // CalcError stops the schedule where it is; rows already printed stay and the closing lines
    // still print.
    Try([&] { GenerateSchedule(state, loan, LastPaymentRule::Signed, std::ref(printer)); });

    surface.EndLine();
    surface.EndLine();
    surface.Print("Printed: ");
    Try([&] { surface.Print(FormatValue(now, "d-mmm-yyyy   hh:mm", forms)); });
    surface.EndLine();
    // The copy is always closed as one document, whatever steps failed.
    surface.EndDocument();
}

}  // namespace quorvex::amortization
