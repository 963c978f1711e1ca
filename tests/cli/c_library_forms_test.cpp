// The forms read from the C library's locales: the money form the struct
// lconv conventions give, the forms of installed locales, the United States
// names, and the names the environment gives each category.

#include "cli/c_library_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "case_names.h"
#include "installed_locale.h"

namespace quorvex::cli {
namespace {

// One money case: a name for the test, the conventions, and the expected form, in which # stands
// for the amount.
struct MoneyCase {
    const char* name;
    MoneyConventions conventions;
    const char* form;
};

class MoneyFormOf : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyFormOf, PlacesSymbolSignAndSpaces) {
    EXPECT_EQ(MoneyForm(GetParam().conventions), GetParam().form);
}

// As the case names show, true puts the symbol before the amount; the middle number places a space
// (0 none, 1 by the symbol, 2 by the sign); the last number places the sign: 0 parentheses, 1
// first, 2 last, 3 just before the symbol, 4 just after it.
INSTANTIATE_TEST_SUITE_P(
    Conventions, MoneyFormOf,
    ::testing::Values(
        // Germany and France: the symbol after the amount with a space, the sign first.
        MoneyCase{"sign_first_symbol_after", {"€", "-", false, 1, 1}, "-# €"},
        MoneyCase{"no_sign", {"€", "", false, 1, 1}, "# €"},
        // India: the symbol before the amount, no space.
        MoneyCase{"sign_first_symbol_before", {"₹", "-", true, 0, 1}, "-₹#"},
        MoneyCase{"parentheses", {"$", "-", true, 0, 0}, "($#)"},
        MoneyCase{"parentheses_spaced", {"€", "-", false, 1, 0}, "(# €)"},
        // A space by the symbol goes between the amount and the symbol and sign.
        MoneyCase{"sign_after_all", {"$", "-", true, 1, 2}, "$ #-"},
        MoneyCase{"sign_after_symbol_after", {"kr", "-", false, 1, 2}, "# kr-"},
        MoneyCase{"sign_before_symbol", {"€", "-", false, 1, 3}, "# -€"},
        MoneyCase{"sign_after_symbol", {"CHF", "-", true, 1, 4}, "CHF- #"},
        // A space by the sign goes between the sign and what it stands next to.
        MoneyCase{"sign_spaced_before_symbol", {"€", "-", true, 2, 3}, "- €#"},
        MoneyCase{"sign_spaced_from_amount", {"kr", "-", false, 2, 1}, "- #kr"},
        MoneyCase{"sign_spaced_after_amount", {"$", "-", true, 2, 2}, "$# -"}),
    testing::NameFromCase());

// Expected forms of one installed locale. positive and negative are money forms with # for the
// amount, and the last four fields are December, abbreviated March, Sunday and abbreviated Sunday.
struct InstalledCase {
    const char* name;
    const char* locale;
    const char* decimal;
    const char* group;
    int groupSize;
    int higherGroupSize;
    const char* symbol;
    const char* positive;
    const char* negative;
    const char* shortDate;
    DateOrder order;
    const char* december;
    const char* march;  // abbreviated
    const char* sunday;
    const char* sun;  // abbreviated
};

class InstalledLocale : public ::testing::TestWithParam<InstalledCase> {};

TEST_P(InstalledLocale, GivesItsForms) {
    const InstalledCase& c = GetParam();
    // Only the first five characters, the language and country, are checked as a UTF-8 locale, so
    // "de_DE" and "en_IN.utf8" are checked as de_DE.UTF-8 and en_IN.UTF-8.
    ASSERT_TRUE(testing::LocaleInstalled(std::string(c.locale).substr(0, 5) + ".UTF-8"));
    const std::optional<Locale> forms = CLibraryForms(SameLocaleNames(c.locale));
    ASSERT_TRUE(forms);
    EXPECT_EQ(forms->decimalSign, c.decimal);
    EXPECT_EQ(forms->groupSeparator, c.group);
    EXPECT_EQ(forms->groupSize, c.groupSize);
    EXPECT_EQ(forms->higherGroupSize, c.higherGroupSize);
    // Whatever the locale, groupsAnywhere is false, the minus sign is "-" and the two-digit year
    // pivot is 30.
    EXPECT_FALSE(forms->groupsAnywhere);
    EXPECT_EQ(forms->minusSign, "-");
    EXPECT_EQ(forms->currencySymbol, c.symbol);
    EXPECT_EQ(forms->positiveMoney, c.positive);
    EXPECT_EQ(forms->negativeMoney, c.negative);
    EXPECT_EQ(forms->shortDatePicture, c.shortDate);
    EXPECT_EQ(forms->dateOrder, c.order);
    EXPECT_EQ(forms->twoDigitYearPivot, 30);
    // The month and weekday arrays are zero-based: 11 is December, 2 is March and 0 is Sunday.
    EXPECT_EQ(forms->monthNames[11], c.december);
    EXPECT_EQ(forms->monthAbbreviations[2], c.march);
    EXPECT_EQ(forms->weekdayNames[0], c.sunday);
    EXPECT_EQ(forms->weekdayAbbreviations[0], c.sun);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, InstalledLocale,
    ::testing::Values(
        InstalledCase{"de_DE", "de_DE.UTF-8", ",", ".", 3, 3, "€", "# €", "-# €", "dd.mm.yyyy",
                      DateOrder::DayMonthYear, "Dezember", "Mär", "Sonntag", "So"},
        // A name without a character set is its UTF-8 locale.
        InstalledCase{"de_DE_without_character_set", "de_DE", ",", ".", 3, 3, "€", "# €", "-# €",
                      "dd.mm.yyyy", DateOrder::DayMonthYear, "Dezember", "Mär", "Sonntag", "So"},
        // A narrow no-break space groups; "dim." is abbreviated without its point.
        InstalledCase{"fr_FR", "fr_FR.UTF-8", ",", "\u202F", 3, 3, "€", "# €", "-# €", "dd/mm/yyyy",
                      DateOrder::DayMonthYear, "décembre", "mars", "dimanche", "dim"},
        // Lakhs and crores; the short date's two-digit year is written whole.
        InstalledCase{"en_IN", "en_IN.utf8", ".", ",", 3, 2, "₹", "₹#", "-₹#", "dd/mm/yyyy",
                      DateOrder::DayMonthYear, "December", "Mar", "Sunday", "Sun"}),
    testing::NameFromCase());

TEST(UnitedStatesNames, GiveTheUnitedStatesFormsInstalledOrNot) {
    // C, POSIX and en_US count as United States names with or without a character set or modifier,
    // and each gives exactly the United States forms.
    for (const char* name : {"C", "POSIX", "C.UTF-8", "C.utf8", "en_US", "en_US.UTF-8",
                             "en_US.ISO-8859-1", "en_US@calendar"}) {
        EXPECT_TRUE(IsUnitedStatesLocaleName(name)) << name;
        EXPECT_EQ(CLibraryForms(SameLocaleNames(name)), Locale::UnitedStates()) << name;
    }
    // A prefix is not enough: en_USA and CC are rejected, as are another English country, a bare
    // language and the empty name.
    for (const char* name : {"en_GB", "en", "de_DE", "CC", "en_USA", ""})
        EXPECT_FALSE(IsUnitedStatesLocaleName(name)) << name;
}

TEST(CategoryNames, EachGivesItsOwnForms) {
    ASSERT_TRUE(testing::LocaleInstalled("de_DE.UTF-8"));
    // Numbers, money and dates each take their own locale. Only the numbers come from de_DE, so
    // the result is the United States forms with a decimal comma and a point between groups.
    const std::optional<Locale> forms = CLibraryForms({"de_DE.UTF-8", "C", "en_US.UTF-8"});
    ASSERT_TRUE(forms);
    Locale expected = Locale::UnitedStates();
    expected.decimalSign = ",";
    expected.groupSeparator = ".";
    expected.groupsAnywhere = false;
    EXPECT_EQ(*forms, expected);
}

TEST(MissingLocale, IsNamedAndGivesNoForms) {
    // A made-up name, the empty name, a path, and a mix whose only missing name is the dates one
    // all fail.
    for (const LocaleNames& names :
         {SameLocaleNames("xx_YY"), SameLocaleNames(""), SameLocaleNames("../de_DE.UTF-8"),
          LocaleNames{"C", "C", "xx_YY.UTF-8"}}) {
        // The name starts as "?" so the check below shows that the missing name is written; for
        // the mix, it is the dates name.
        std::string missing = "?";
        EXPECT_EQ(CLibraryForms(names, &missing), std::nullopt) << names.dates;
        EXPECT_EQ(missing, names.dates);
    }
}

// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    // For each variable, remembers its value, or that it was unset, before setting it.
    // std::nullopt unsets a variable, while an empty string sets it to empty.
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* was = std::getenv(name.c_str());
            saved_[name] = was != nullptr ? std::optional<std::string>(was) : std::nullopt;
            Set(name, value);
        }
    }
    // Puts each variable back, unsetting those that had no value before.
    ~Environment() {
        for (const auto& [name, value] : saved_)
            Set(name, value);
    }
    // Not copyable, so the variables are put back only once.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    // setenv's last argument of 1 replaces a value that is already set.
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(EnvironmentNames, FollowLcAllThenTheCategoryThenLang) {
    LocaleNames from;
    {
        const Environment environment({{"LC_ALL", std::nullopt},
                                       {"LC_NUMERIC", "de_DE.UTF-8"},
                                       {"LC_MONETARY", ""},
                                       {"LC_TIME", std::nullopt},
                                       {"LANG", "fr_FR.UTF-8"}});
        // LC_ALL is unset, so LC_NUMERIC gives the numbers; the empty LC_MONETARY and the unset
        // LC_TIME both fall through to LANG, and from names the variable each category came from.
        const LocaleNames names = EnvironmentLocaleNames(&from);
        EXPECT_EQ(names.numbers, "de_DE.UTF-8");
        EXPECT_EQ(names.money, "fr_FR.UTF-8");
        EXPECT_EQ(names.dates, "fr_FR.UTF-8");
        EXPECT_EQ(from.numbers, "LC_NUMERIC");
        EXPECT_EQ(from.money, "LANG");
    }
    {
        // A set LC_ALL wins over LC_NUMERIC, and the dates come from it too.
        const Environment environment({{"LC_ALL", "en_IN.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}});
        const LocaleNames names = EnvironmentLocaleNames(&from);
        EXPECT_EQ(names.numbers, "en_IN.UTF-8");
        EXPECT_EQ(from.dates, "LC_ALL");
    }
    {
        const Environment environment({{"LC_ALL", std::nullopt},
                                       {"LC_NUMERIC", std::nullopt},
                                       {"LC_MONETARY", std::nullopt},
                                       {"LC_TIME", std::nullopt},
                                       {"LANG", std::nullopt}});
        // With nothing set, the names are "C" and from is empty.
        const LocaleNames names = EnvironmentLocaleNames(&from);
        EXPECT_EQ(names.numbers, "C");
        EXPECT_EQ(from.numbers, "");
    }
}

}  // namespace
}  // namespace quorvex::cli
