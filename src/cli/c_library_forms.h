#pragma once
// The regional forms of a locale installed for the C library (`locale -a`),
// read from its own data: the decimal and grouping signs and group sizes of
// LC_NUMERIC, the money symbol and its place of LC_MONETARY, the short-date
// order and the month and weekday names of LC_TIME. quorvex-calc links no Qt,
// so this is where its --locale forms come from.
//
// A category named C, POSIX or English (United States) gives the United States
// forms exactly, whatever the C library's own data for it say: "-$1,234.56" and
// "04/18/1997" of en_US are not the forms the program shows there.

#include <optional>
#include <string>
#include <string_view>

#include "core/locale.h"

namespace quorvex::cli {

// The locale named for each category the forms come from.
struct LocaleNames {
    std::string numbers;  // LC_NUMERIC
    std::string money;    // LC_MONETARY
    std::string dates;    // LC_TIME
};

// The one locale `name` for every category.
LocaleNames SameLocaleNames(std::string_view name);

// The names the environment gives, as the C library resolves them: LC_ALL,
// then the category's own variable, then LANG, then C. `from` tells, for each
// category, which variable named it ("LC_ALL", "LANG", ... or "" for C).
LocaleNames EnvironmentLocaleNames(LocaleNames* from = nullptr);

// Whether a locale name stands for the United States forms: C, POSIX and en_US
// with any character set or modifier ("C.UTF-8", "en_US.utf8").
bool IsUnitedStatesLocaleName(std::string_view name);

// The forms of the named locales; the categories named C, POSIX or en_US keep
// the United States forms. A name without a character set is looked up as its
// UTF-8 locale first ("de_DE" as "de_DE.UTF-8"), as that is what a system
// generates. The texts come back in UTF-8 whatever the locale's character set.
// Returns nothing, and sets `missing` to the category's name, when a name is
// no locale installed on this machine.
std::optional<Locale> CLibraryForms(const LocaleNames& names, std::string* missing = nullptr);

// What the C library's money conventions (struct lconv) say about one sign of
// amount, and the money form of Locale ("$#", "-# €", "($#)") they give.
struct MoneyConventions {
    std::string symbol;
    std::string sign;  // positive_sign or negative_sign
    bool symbolFirst;  // p_cs_precedes / n_cs_precedes
    int spacing;       // p_sep_by_space / n_sep_by_space: 0, 1 or 2
    int signPosition;  // p_sign_posn / n_sign_posn: 0 (parentheses) to 4
};
std::string MoneyForm(const MoneyConventions& conventions);

}  // namespace quorvex::cli
