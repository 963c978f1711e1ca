#include "charts/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "core/format_value.h"

namespace quorvex::charts {

namespace {

constexpr double kFarthest = 1e300;

// The round step (1, 2 or 5 times a power of ten) that divides `span` into at
// most `most` parts.
double RoundStep(double span, int most) {
    const double rough = span / std::max(most, 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

}  // namespace

Axis RoundAxis(std::string title, double low, double high, int most,
               const std::function<std::string(double)>& label) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = 0;
        high = 1;
    }
    // Far enough inside the double range that the span and its steps stay finite.
    low = std::clamp(low, -kFarthest, kFarthest);
    high = std::clamp(high, -kFarthest, kFarthest);
    // A range narrower than its values' own precision is widened around them,
    // so that the step stays a number the ticks can count by.
    if (!(high - low > std::max(std::fabs(low), std::fabs(high)) * 1e-9)) {
        const double half = std::max(std::fabs(low) * 0.1, 1.0);
        low -= half;
        high += half;
    }
    const double step = RoundStep(high - low, most);
    Axis axis;
    axis.title = std::move(title);
    axis.min = std::floor(low / step) * step;
    axis.max = std::ceil(high / step) * step;
    const auto count = static_cast<long>(std::llround((axis.max - axis.min) / step));
    for (long i = 0; i <= count; ++i) {
        double value = axis.min + static_cast<double>(i) * step;
        // A tick on zero says 0, not a remainder of the additions.
        if (std::fabs(value) < step * 1e-9)
            value = 0;
        axis.ticks.push_back({value, label(value)});
    }
    return axis;
}

Axis YearAxis(std::string title, DateValue first, DateValue last, int most) {
    Axis axis;
    axis.title = std::move(title);
    const int firstYear = YearOf(first);
    const int lastYear = YearOf(last) + 1;
    axis.min = MakeDate(firstYear, 1, 1);
    axis.max = lastYear <= 9999 ? MakeDate(lastYear, 1, 1) : last;
    int step = 1;
    for (const int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}) {
        step = candidate;
        if ((lastYear - firstYear) / candidate + 1 <= most)
            break;
    }
    for (int year = (firstYear + step - 1) / step * step; year <= lastYear && year <= 9999;
         year += step)
        axis.ticks.push_back({MakeDate(year, 1, 1), std::to_string(year)});
    return axis;
}

TickLabel MoneyTicks(const Locale& forms) {
    return [forms](double value) {
        const std::string amount = FormatValue(std::fabs(value), "#,##0", forms);
        // The forms' money form, "#" standing for the amount; no minus on a
        // value that rounds to zero.
        std::string money = value < 0 && amount != "0" ? forms.negativeMoney : forms.positiveMoney;
        const std::size_t at = money.find('#');
        return at == std::string::npos ? money + amount : money.replace(at, 1, amount);
    };
}

TickLabel PercentTicks(const Locale& forms) {
    return [forms](double percent) { return FormatValue(percent / 100, "0.##%", forms); };
}

TickLabel WholeTicks(const Locale& forms) {
    return [forms](double value) { return FormatValue(value, "#,##0", forms); };
}

std::string MoneyTick(double value) {
    return MoneyTicks(Locale::UnitedStates())(value);
}

std::string PercentTick(double percent) {
    return PercentTicks(Locale::UnitedStates())(percent);
}

}  // namespace quorvex::charts
