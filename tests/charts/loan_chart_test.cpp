/*
 * Checks that a loan series built from a generated amortization schedule keeps each payment's
 * figures and one interest and principal total per calendar year, and that LoanChart draws it. A
 * loan whose rate and payment change twice is checked, then generated; the generator's callback
 * collects its rows and sub-totals, which are fed in order to LoanSeriesBuilder, and Take gives
 * the finished series. LoanChart makes the balance line the first panel, with a crossing at each
 * rate change and a cursor text for each payment. The second panel holds the yearly bars. An empty
 * series gives no panels at all.
 */
#include "charts/loan_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "amortization/schedule.h"
#include "core/dates.h"

namespace quorvex::charts {
namespace {

// A 30-year loan starting mid-year, with two subsequent terms that change the
// rate and the payment, so the series cross years, terms and the final
// sub-total.
amortization::Loan TermedLoan() {
    amortization::Loan loan;
    loan.fields = {"7/15/2027", "200000", "6.5", "60", "1264.14"};
    // terms[1] is left empty, so only terms 0 and 2 are used; the changes test finds them reported
    // as terms 1 and 3.
    loan.terms[0] = {"60", "7.25", "1350"};
    loan.terms[2] = {"240", "5.75", "1320"};
    return loan;
}

// Checks that the input passes, then keeps every item the generator hands to the callback, rows
// and sub-totals alike, in the order given.
std::vector<amortization::ScheduleItem> Generate(const amortization::Loan& loan) {
    amortization::LoanState state;
    EXPECT_TRUE(amortization::CheckScheduleInput(state, loan).Passed());
    std::vector<amortization::ScheduleItem> items;
    amortization::GenerateSchedule(
        state, loan, amortization::LastPaymentRule::Magnitude,
        [&](const amortization::ScheduleItem& item) { items.push_back(item); });
    return items;
}

// Feeds the items to the builder in schedule order and takes the finished series.
LoanSeries SeriesOf(const std::vector<amortization::ScheduleItem>& items) {
    LoanSeriesBuilder builder;
    for (const auto& item : items)
        builder.Add(item);
    return builder.Take();
}

TEST(LoanSeries, HoldsTheSchedulesOwnFiguresAndYearSubTotals) {
    const auto items = Generate(TermedLoan());
    const LoanSeries series = SeriesOf(items);

    std::vector<amortization::ScheduleRow> rows;
    std::vector<amortization::SubTotal> totals;
    std::vector<int> totalYears;
    for (const auto& item : items) {
        if (const auto* row = std::get_if<amortization::ScheduleRow>(&item))
            rows.push_back(*row);
        if (const auto* total = std::get_if<amortization::SubTotal>(&item)) {
            totals.push_back(*total);
            // Each sub-total is paired with the year of the row just before it, which is the last
            // payment of that year.
            totalYears.push_back(YearOf(rows.back().date));
        }
    }
    ASSERT_EQ(series.payments.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(series.payments[i].number, rows[i].number);
        EXPECT_EQ(series.payments[i].date, rows[i].date);
        EXPECT_EQ(series.payments[i].interest, rows[i].interest);
        EXPECT_EQ(series.payments[i].principal, rows[i].principal);
        EXPECT_EQ(series.payments[i].balance, rows[i].balance);
    }
    // One bar per calendar year, each exactly its sub-total, the years in a row.
    ASSERT_EQ(series.years.size(), totals.size());
    EXPECT_EQ(series.years.front().year, 2027);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(series.years[i].year, totalYears[i]);
        // Consecutive years from 2027 on show that no calendar year is skipped or split across two
        // bars.
        EXPECT_EQ(series.years[i].year, 2027 + int(i));
        EXPECT_EQ(series.years[i].interest, totals[i].interest);
        EXPECT_EQ(series.years[i].principal, totals[i].principal);
    }
    // The bars of the chart carry the same sums.
    const Picture picture = LoanChart(series);
    ASSERT_EQ(picture.panels.size(), 2u);
    ASSERT_TRUE(picture.panels[1].bars.has_value());
    for (std::size_t i = 0; i < totals.size(); ++i) {
        // values[0] holds the yearly interest and values[1] the yearly principal, index for index
        // with the years.
        EXPECT_EQ(picture.panels[1].bars->values[0][i], totals[i].interest);
        EXPECT_EQ(picture.panels[1].bars->values[1][i], totals[i].principal);
    }
    EXPECT_EQ(picture.panels[0].lines[0].points.size(), rows.size());
    EXPECT_EQ(picture.panels[0].lines[0].points.back().y, rows.back().balance);
}

TEST(LoanSeries, MarksEachUsedSubsequentTermWithItsRate) {
    const LoanSeries series = SeriesOf(Generate(TermedLoan()));
    ASSERT_EQ(series.changes.size(), 2u);
    EXPECT_EQ(series.changes[0].term, 1);
    // Term 1 starts after the first 60 payments, at payment 61; term 3 starts at 121, after 60
    // more, and the empty terms[1] adds nothing.
    EXPECT_EQ(series.changes[0].payment, 61);
    EXPECT_EQ(series.changes[0].date, series.payments[60].date);
    EXPECT_EQ(series.changes[0].rateText, "7.25");
    EXPECT_EQ(series.changes[1].term, 3);
    EXPECT_EQ(series.changes[1].payment, 121);
    EXPECT_EQ(series.changes[1].rateText, "5.75");

    const Picture picture = LoanChart(series);
    const auto& crossings = picture.panels[0].crossings;
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].x, series.payments[60].date);
    // The crossing's label is the term's rate text with a percent sign after it.
    EXPECT_EQ(crossings[0].label, "7.25%");
    EXPECT_EQ(crossings[1].label, "5.75%");
}

TEST(LoanSeries, CursorTellsThePaymentInTheProgramsForms) {
    const Picture picture = LoanChart(SeriesOf(Generate(TermedLoan())));
    const Panel& balance = picture.panels[0];
    ASSERT_TRUE(balance.cursorText);
    // 6.5% a year on $200,000 is $1,083.33 for one month; $1,264.14 less that is $180.81 of
    // principal, leaving $199,819.19.
    EXPECT_EQ(balance.cursorText(0),
              "Payment 1, 15-Jul-2027: interest $1,083.33, principal $180.81, balance "
              "$199,819.19");
    // A position far past the last payment gives an empty text.
    EXPECT_EQ(balance.cursorText(1'000'000), "");
    EXPECT_EQ(balance.x.title, "Payment date");
    EXPECT_EQ(balance.y.ticks.back().label, "$200,000");
    EXPECT_TRUE(std::any_of(balance.y.ticks.begin(), balance.y.ticks.end(),
                            [](const Tick& tick) { return tick.label == "$0"; }));
}

TEST(LoanSeries, EmptyScheduleGivesAChartWithoutPanels) {
    EXPECT_TRUE(LoanChart({}).panels.empty());
}

}  // namespace
}  // namespace quorvex::charts
