#pragma once
// Where an axis puts its labelled grid lines: at round values (1, 2 or 5 times
// a power of ten), or at the first day of calendar years for a time axis.

#include <functional>
#include <string>
#include <vector>

#include "charts/chart_picture.h"
#include "core/dates.h"
#include "core/locale.h"

namespace quorvex::charts {

// An axis over [low, high] widened to round values, with at most about
// `most` ticks labelled by `label`. A range without width (or narrower than
// its values' precision) is widened around its value first; one that is not
// finite becomes 0 to 1, and values beyond 1e300 either way are held there.
Axis RoundAxis(std::string title, double low, double high, int most,
               const std::function<std::string(double)>& label);

// A time axis over the dates, ticks on 1 January of every year, or of every
// 2nd, 5th, 10th, ... year so that there are at most `most`, labelled with the
// year.
Axis YearAxis(std::string title, DateValue first, DateValue last, int most);

// How an axis writes a tick's value.
using TickLabel = std::function<std::string(double)>;

// The money form of an axis label, without cents: "$250,000", "($1,500)";
// "250.000 €" and "-1.500 €" in German forms.
TickLabel MoneyTicks(const Locale& forms);
// The percent form of an axis label from a rate in percent: "12.5%".
TickLabel PercentTicks(const Locale& forms);
// A whole number's axis label, grouped: "1,200".
TickLabel WholeTicks(const Locale& forms);

// The money and percent labels in the United States forms.
std::string MoneyTick(double value);
std::string PercentTick(double percent);

}  // namespace quorvex::charts
