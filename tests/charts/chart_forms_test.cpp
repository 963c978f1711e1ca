// The charts' figures in the user's regional forms: German ticks, marks and
// cursor texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/axis_ticks.h"
#include "charts/cashflow_charts.h"
#include "charts/loan_chart.h"
#include "german_forms.h"

namespace quorvex::charts {
namespace {

// Forms shared by every test here; as the expected texts show, they group thousands with "." and
// mark decimals with ",".
const Locale kGerman = quorvex::testing::GermanForms();
// The German money form's no-break space and euro sign.
const std::string kEuro = "\u00A0\u20AC";

TEST(ChartsInGermanForms, TickLabels) {
    const TickLabel money = MoneyTicks(kGerman);
    EXPECT_EQ(money(250000), "250.000" + kEuro);
    EXPECT_EQ(money(-1500), "-1.500" + kEuro);
    // -0.4 rounds to zero and is shown without a minus sign.
    EXPECT_EQ(money(-0.4), "0" + kEuro);
    EXPECT_EQ(PercentTicks(kGerman)(12.5), "12,5%");
    EXPECT_EQ(WholeTicks(kGerman)(1200), "1.200");
    // The United States forms as they always were.
    EXPECT_EQ(MoneyTicks(Locale::UnitedStates())(-1500), "($1,500)");
    EXPECT_EQ(WholeTicks(Locale::UnitedStates())(1200), "1,200");
}

TEST(ChartsInGermanForms, CashFlowChartsReadTheRowsAndWriteTheirTextsInTheForms) {
    // Amounts in the German form are read as such, so the flows are -1000 and then 300 for five
    // years. Their one IRR is 15.24%, written with a decimal comma.
    const std::vector<cashflow::WorksheetRow> rows = {{"-1.000,00", "1"}, {"300,00", "5"}};
    cashflow::AnalysisInputs inputs{rows, 0.1, tvm::Term::Annual, 1, kGerman};
    const CashFlowPictures pictures = CashFlowCharts(inputs, "10");

    const Panel& profile = pictures.profile.panels.at(0);
    ASSERT_EQ(profile.points.size(), 1u);
    EXPECT_EQ(profile.points[0].label, "IRR 15,24%");
    ASSERT_EQ(profile.crossings.size(), 1u);
    EXPECT_EQ(profile.crossings[0].label, "Rate 10,00%");

    const Panel& payback = pictures.payback.panels.at(0);
    EXPECT_EQ(payback.title, "Cumulative present value at 10,00% a year");
    // The cursor text for point 0 names the year and the cumulative value in the German money
    // form.
    EXPECT_EQ(payback.cursorText(0), "Year 0: -1.000,00" + kEuro);
    for (const Tick& tick : payback.y.ticks)
        EXPECT_TRUE(tick.label.ends_with(kEuro)) << tick.label;
}

TEST(ChartsInGermanForms, LoanCursorTellsThePaymentInTheForms) {
    // Holds a payment number, date, interest, principal and balance, in the order the expected
    // text shows them.
    const LoanPayment payment{12, MakeDate(1997, 12, 18), 350, 150, 39850};
    // The month is written in its German short form.
    EXPECT_EQ(PaymentText(payment, kGerman), "Payment 12, 18-Dez-1997: interest 350,00" + kEuro +
                                                 ", principal 150,00" + kEuro +
                                                 ", balance 39.850,00" + kEuro);
    LoanSeries series;
    series.payments = {payment};
    series.years = {{1997, 350, 150}};
    // Panel 0's cursor uses PaymentText, and panel 1's value ticks are in euros.
    const Picture picture = LoanChart(series, kGerman);
    EXPECT_EQ(picture.panels.at(0).cursorText(0), PaymentText(payment, kGerman));
    EXPECT_TRUE(picture.panels.at(1).y.ticks.back().label.ends_with(kEuro));
}

}  // namespace
}  // namespace quorvex::charts
