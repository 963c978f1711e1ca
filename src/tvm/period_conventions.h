#pragma once
// The period conventions of the time-value-of-money calculator: the compounding
// term, the day basis of the daily term and the payment timing, and what they
// fix: the periods in a year, the unit words of captions and result lines, and
// the conversion of a periods figure when the term changes.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::tvm {

// The length of one period.
enum class Term { Annual, Quarterly, Monthly, Daily };

// The length of the year for the daily term.
enum class DayBasis { Days365, Days366, Days360 };

// When payments fall in each period; the value is the annuity functions' type
// argument: 0 at the end of each period (arrear), 1 at its start (advance).
enum class Timing { Arrear = 0, Advance = 1 };

// Every choice of each kind, in the order the windows offer them.
inline constexpr std::array<Term, 4> kEveryTerm = {Term::Annual, Term::Quarterly, Term::Monthly,
                                                   Term::Daily};
inline constexpr std::array<DayBasis, 3> kEveryDayBasis = {DayBasis::Days365, DayBasis::Days366,
                                                           DayBasis::Days360};
inline constexpr std::array<Timing, 2> kEveryTiming = {Timing::Arrear, Timing::Advance};

// 1, 4 or 12 for the yearly, quarterly and monthly terms; 365, 366 or 360 by the
// day basis for the daily term (the basis matters for the daily term only).
int PeriodsPerYear(Term term, DayBasis basis);

// The caption beside the periods field: "Years", "Quarters", "Months", "Days".
std::string UnitLabel(Term term);
// The caption of the button that solves for the periods, with its access key:
// "&Years", "Quarter&s", "&Months", "&Days".
std::string UnitButtonCaption(Term term);

// The two words result lines derive from the periods caption: the caption in
// lower case ("Months" -> "months") and without its last character, the singular
// ("Months" -> "Month").
std::string UnitPlural(std::string_view unitLabel);
std::string UnitSingular(std::string_view unitLabel);

// The periods figure re-expressed for a new term: number / old periods per year
// x new periods per year, as plain text of 15 significant digits (10 months to
// yearly is "0.833333333333333", "0,833333333333333" where the decimal sign is a
// comma). The text is read and written in the user's forms. Nothing (the field
// stays as it is) when the text is empty, is not a number, or the figure cannot
// be written.
std::optional<std::string> ConvertPeriodsText(std::string_view text, int oldPeriodsPerYear,
                                              int newPeriodsPerYear,
                                              const Locale& forms = Locale::UnitedStates());

}  // namespace quorvex::tvm
