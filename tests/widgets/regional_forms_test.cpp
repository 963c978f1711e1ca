// The user's regional forms: what Qt's locale data gives for a table of
// locales, and the core's formatting and reading in those forms. The locales
// are built by name, so no system locale has to be installed.

#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <random>
#include <string>

#include "case_names.h"
#include "core/currency.h"
#include "core/dates.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "widgets/regional_forms.h"

namespace quorvex {
namespace {

using testing::NameFromCase;

// Builds a QLocale from its name and turns it into the core's forms through RegionalFormsOf, so
// every case below depends only on Qt's locale data for that name. The first test expects
// "en_US.UTF-8" to give the same forms as "en_US".
Locale Forms(const char* name) {
    return RegionalFormsOf(QLocale(QString::fromLatin1(name)));
}

// France groups with a narrow no-break space, Switzerland with a right single
// quotation mark.
#define NNBSP "\u202F"
// The no-break space that de_DE, fr_FR and de_CH put between the amount and the currency sign in
// the expected money texts.
#define NBSP "\u00A0"
#define RSQUO "\u2019"

// "en_GB" must differ even though its standard number, percent and long date match the C row,
// because its short date (01/03/2026) and its currency sign (£) do not.
TEST(RegionalForms, CAndUnitedStatesEnglishAreTodaysForms) {
    for (const char* name : {"C", "en_US", "en_US.UTF-8"}) {
        EXPECT_EQ(Forms(name), Locale::UnitedStates()) << name;
    }
    EXPECT_NE(Forms("en_GB"), Locale::UnitedStates());
}

// One locale's expected texts. The dates are both for 1 March 2026, and negativeMoney is the money
// case at -1234.5.
struct ShownCase {
    const char* name;      // the locale's
    const char* standard;  // 1234567.891
    const char* money;     // 1234.5
    const char* negativeMoney;
    const char* percent;  // 0.125
    const char* shortDate;
    const char* longDate;  // "dddd, d mmmm yyyy"
};

class ShownForms : public ::testing::TestWithParam<ShownCase> {};

// Day 1 of month 3 makes the order of day and month visible: C gives "3/1/2026" while en_GB gives
// "01/03/2026". The standard form keeps two decimals, so 1234567.891 shows as ...67.89.
TEST_P(ShownForms, NumbersMoneyAndDates) {
    const ShownCase& c = GetParam();
    const Locale forms = Forms(c.name);
    const DateValue day = MakeDate(2026, 3, 1);
    EXPECT_EQ(FormatValue(1234567.891, "Standard", forms), c.standard);
    EXPECT_EQ(FormatValue(Currency::FromDouble(1234.5), "Currency", forms), c.money);
    EXPECT_EQ(FormatValue(-1234.5, "Currency", forms), c.negativeMoney);
    EXPECT_EQ(FormatValue(0.125, "Percent", forms), c.percent);
    EXPECT_EQ(FormatValue(day, "short date", forms), c.shortDate);
    EXPECT_EQ(FormatValue(day, "dddd, d mmmm yyyy", forms), c.longDate);
}

// Negative money shows in parentheses for C, en_GB, fr_FR, en_IN and ja_JP, but with a leading
// minus for de_DE and de_CH. en_IN groups by lakh, so 1234567.89 shows as 12,34,567.89.
INSTANTIATE_TEST_SUITE_P(
    Locales, ShownForms,
    ::testing::Values(ShownCase{"C", "1,234,567.89", "$1,234.50", "($1,234.50)", "12.50%",
                                "3/1/2026", "Sunday, 1 March 2026"},
                      ShownCase{"en_US", "1,234,567.89", "$1,234.50", "($1,234.50)", "12.50%",
                                "3/1/2026", "Sunday, 1 March 2026"},
                      ShownCase{"en_GB", "1,234,567.89", "£1,234.50", "(£1,234.50)", "12.50%",
                                "01/03/2026", "Sunday, 1 March 2026"},
                      ShownCase{"de_DE", "1.234.567,89", "1.234,50" NBSP "€", "-1.234,50" NBSP "€",
                                "12,50%", "01.03.2026", "Sonntag, 1 März 2026"},
                      ShownCase{"fr_FR", "1" NNBSP "234" NNBSP "567,89",
                                "1" NNBSP "234,50" NBSP "€", "(1" NNBSP "234,50" NBSP "€)",
                                "12,50%", "01/03/2026", "dimanche, 1 mars 2026"},
                      ShownCase{"de_CH", "1" RSQUO "234" RSQUO "567.89",
                                "1" RSQUO "234.50" NBSP "CHF", "-1" RSQUO "234.50" NBSP "CHF",
                                "12.50%", "01.03.2026", "Sonntag, 1 März 2026"},
                      ShownCase{"en_IN", "12,34,567.89", "₹1,234.50", "(₹1,234.50)", "12.50%",
                                "01/03/2026", "Sunday, 1 March 2026"},
                      ShownCase{"ja_JP", "1,234,567.89", "￥1,234.50", "(￥1,234.50)", "12.50%",
                                "2026/03/01", "日曜日, 1 3月 2026"}),
    NameFromCase());

// value is what NumberFromText must return for text read in the forms of locale.
struct ReadCase {
    const char* name;
    const char* locale;
    const char* text;
    double value;
};

class ReadForms : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadForms, TypedAmounts) {
    const ReadCase& c = GetParam();
    EXPECT_DOUBLE_EQ(NumberFromText(c.text, Forms(c.locale)), c.value) << c.text;
}

// Reading is looser than showing. In C a comma may sit anywhere ("12,34" reads 1234), a trailing
// minus or parentheses make a value negative, and typed plain spaces or apostrophes stand in for
// fr_FR's narrow space and de_CH's quotation mark. en_IN takes both lakh and western grouping.
INSTANTIATE_TEST_SUITE_P(
    Locales, ReadForms,
    ::testing::Values(ReadCase{"C_grouped", "C", "1,234.5", 1234.5},
                      ReadCase{"C_anywhere", "C", "12,34", 1234},
                      ReadCase{"de_decimal", "de_DE", "10,5", 10.5},
                      ReadCase{"de_grouped", "de_DE", "1.234.567,89", 1234567.89},
                      ReadCase{"de_money", "de_DE", "1.234,50 €", 1234.5},
                      ReadCase{"de_negative_money", "de_DE", "-1.234,50 €", -1234.5},
                      ReadCase{"de_trailing_minus", "de_DE", "100-", -100},
                      ReadCase{"de_exponent", "de_DE", "1,5E3", 1500},
                      ReadCase{"fr_typed_space", "fr_FR", "1 234,5", 1234.5},
                      ReadCase{"fr_narrow_space", "fr_FR", "1" NNBSP "234,5", 1234.5},
                      ReadCase{"fr_accounting", "fr_FR", "(1" NNBSP "234,50 €)", -1234.5},
                      ReadCase{"ch_typed_apostrophe", "de_CH", "1'234.5", 1234.5},
                      ReadCase{"ch_money", "de_CH", "-1" RSQUO "234.50 CHF", -1234.5},
                      ReadCase{"in_lakh", "en_IN", "1,00,000", 100000},
                      ReadCase{"in_western_groups", "en_IN", "100,000", 100000},
                      ReadCase{"in_money", "en_IN", "₹12,34,567.50", 1234567.5},
                      ReadCase{"gb_money", "en_GB", "(£5.25)", -5.25}),
    NameFromCase());

// Each text here breaks the locale's grouping. In de_DE these are a group of one ("1.5"), two
// ("1.23,5") and four ("1.2345") digits, the decimal sign before the group sign ("1,234.5"), and a
// currency sign that is not the locale's ("$5"). C's "12,34" is accepted instead, because C has no
// such check.
TEST(ReadForms, SlipsInTheLocalesGroupingAreRefused) {
    struct Refused {
        const char* locale;
        const char* text;
    };
    // "1.5" where "." groups thousands is a slip, not fifteen.
    for (const Refused& c :
         {Refused{"de_DE", "1.5"}, Refused{"de_DE", "1.23,5"}, Refused{"de_DE", "1.2345"},
          Refused{"de_DE", "1,234.5"}, Refused{"de_DE", "$5"}, Refused{"fr_FR", "1.5"}}) {
        EXPECT_FALSE(IsNumberText(c.text, Forms(c.locale))) << c.locale << " " << c.text;
    }
}

// de_DE reads day-first order with a two-digit year ("26" becomes 2026), its own month names,
// English abbreviations, and ISO year-month-day.
TEST(ReadForms, DatesInTheLocalesOrderAndNames) {
    struct DateCase {
        const char* locale;
        const char* text;
        int year, month, day;
    };
    for (const DateCase& c : {
             DateCase{"de_DE", "13.12.2026", 2026, 12, 13},
             DateCase{"de_DE", "1.3.26", 2026, 3, 1},
             DateCase{"de_DE", "13. Dezember 2026", 2026, 12, 13},
             DateCase{"de_DE", "1-März-2026", 2026, 3, 1},
             DateCase{"de_DE", "13 Dec 2026", 2026, 12, 13},
             DateCase{"de_DE", "2026-12-13", 2026, 12, 13},
             DateCase{"en_GB", "01/03/2026", 2026, 3, 1},
             DateCase{"fr_FR", "13 déc 2026", 2026, 12, 13},
             DateCase{"ja_JP", "2026/3/1", 2026, 3, 1},
             DateCase{"C", "3/1/2026", 2026, 3, 1},
         }) {
        EXPECT_EQ(DateFromText(c.text, Forms(c.locale)), MakeDate(c.year, c.month, c.day))
            << c.locale << " " << c.text;
    }
    // Day-first order would put 13 in the month, so the text is refused rather than read
    // month-first.
    EXPECT_FALSE(IsDateText("12/13/2026", Forms("de_DE")));
}

// What a window formats, it reads back: random amounts in every locale, as
// grouped numbers and as money, come back to the cent.
TEST(ReadForms, WhatIsShownReadsBackToTheCent) {
    // The fixed seed keeps the 7 × 500 amounts repeatable. Exponents from -9 to 12 give magnitudes
    // from 1e-9 to 1e12, and odd k makes the amount negative.
    std::mt19937_64 random(22);
    std::uniform_real_distribution<double> magnitude(-9, 12);
    for (const char* name : {"C", "en_GB", "de_DE", "fr_FR", "de_CH", "en_IN", "ja_JP"}) {
        const Locale forms = Forms(name);
        for (int k = 0; k < 500; ++k) {
            const double amount = (k % 2 ? -1 : 1) * std::pow(10.0, magnitude(random));
            // Amounts are rounded to whole cents first, so a tiny amount such as 0.0049 becomes 0,
            // and the check asks for exact equality at the cent.
            const Currency cents = Currency::FromDouble(std::round(amount * 100) / 100);
            for (const char* pattern : {"Standard", "Currency"}) {
                const std::string shown = FormatValue(cents, pattern, forms);
                EXPECT_EQ(Currency::FromDouble(NumberFromText(shown, forms)), cents)
                    << name << " " << shown;
            }
        }
    }
}

// Number text is moved from one locale's forms to another's, and any text that is not a number in
// the source forms is returned as it is. In de_DE "1.5" is not a number (see above), so it is
// kept. Money loses its sign and grouping: "1.234,50 €" becomes "1234.5" and "($5.00)" becomes
// "-5". The 20-digit integer part must come through digit for digit, which a double could not
// hold.
TEST(NumberTextInForms, RewritesNumbersExactlyAndKeepsTheRest) {
    struct Case {
        const char* from;
        const char* to;
        const char* text;
        const char* expected;
    };
    for (const Case& c : {
             Case{"de_DE", "C", "1.234,50", "1,234.50"},
             Case{"de_DE", "C", "-0,125", "-0.125"},
             Case{"de_DE", "C", "12345678901234567890,123", "12345678901234567890.123"},
             Case{"de_DE", "C", "1,5E-3", "1.5E-3"},
             Case{"de_DE", "C", "1.234,50 €", "1234.5"},
             Case{"de_DE", "C", "Miete", "Miete"},
             Case{"de_DE", "C", "1.5", "1.5"},
             Case{"de_DE", "C", "", ""},
             Case{"C", "de_DE", "1,234.50", "1.234,50"},
             Case{"C", "de_DE", "($5.00)", "-5"},
             Case{"C", "en_IN", "100,000.00", "1,00,000.00"},
             Case{"C", "fr_FR", "1,234", "1" NNBSP "234"},
             Case{"C", "C", "12,34", "12,34"},
         }) {
        // C to C returns "12,34" unchanged, even though reading it in C gives 1234.
        EXPECT_EQ(NumberTextInForms(c.text, Forms(c.from), Forms(c.to)), c.expected)
            << c.from << " -> " << c.to << ": " << c.text;
    }
}

// The decimal comma replaces the point, the exponent stays as "E-20", 15 significant digits are
// shown, and a whole number such as 730 shows no decimals.
TEST(PlainTextInForms, UsesTheLocalesDecimalSign) {
    const Locale german = Forms("de_DE");
    EXPECT_EQ(PlainText(0.833333333333333, german), "0,833333333333333");
    EXPECT_EQ(PlainText(-1.5E-20, german), "-1,5E-20");
    EXPECT_EQ(PlainText(730.0, german), "730");
}

}  // namespace
}  // namespace quorvex
