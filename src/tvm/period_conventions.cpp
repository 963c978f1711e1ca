#include "tvm/period_conventions.h"

#include "core/ascii_chars.h"
#include "core/calc_error.h"
#include "core/number_text.h"

namespace quorvex::tvm {

int PeriodsPerYear(Term term, DayBasis basis) {
    switch (term) {
        case Term::Annual:
            return 1;
        case Term::Quarterly:
            return 4;
        case Term::Monthly:
            return 12;
        case Term::Daily:
            break;
    }
    switch (basis) {
        case DayBasis::Days366:
            return 366;
        case DayBasis::Days360:
            return 360;
        case DayBasis::Days365:
            break;
    }
    return 365;
}

std::string UnitLabel(Term term) {
    switch (term) {
        case Term::Annual:
            return "Years";
        case Term::Quarterly:
            return "Quarters";
        case Term::Daily:
            return "Days";
        case Term::Monthly:
            break;
    }
    return "Months";
}

std::string UnitButtonCaption(Term term) {
    switch (term) {
        case Term::Annual:
            return "&Years";
        case Term::Quarterly:
            // "Q" is taken by the quarterly term button.
            return "Quarter&s";
        case Term::Daily:
            return "&Days";
        case Term::Monthly:
            break;
    }
    return "&Months";
}

std::string UnitPlural(std::string_view unitLabel) {
    return Lowercase(unitLabel);
}

std::string UnitSingular(std::string_view unitLabel) {
    return std::string(unitLabel.substr(0, unitLabel.empty() ? 0 : unitLabel.size() - 1));
}

std::optional<std::string> ConvertPeriodsText(std::string_view text, int oldPeriodsPerYear,
                                              int newPeriodsPerYear, const Locale& forms) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        // Divided first, then multiplied, in double: the figure in years times the
        // new periods per year. The order decides the last digit ("24.3333333333333"
        // for 730 days of 360 in months).
        const double years = NumberFromText(text, forms) / oldPeriodsPerYear;
        return PlainText(years * newPeriodsPerYear, forms);
    } catch (const CalcError&) {
        // Not a number, or a figure too large to write: the field keeps its text.
        return std::nullopt;
    }
}

}  // namespace quorvex::tvm
