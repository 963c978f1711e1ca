/*
 * Checks FormatValue, which turns a double or an exact Currency amount into text. The pattern can
 * be a named one (Standard, Currency, Percent), a digit picture made of 0, # and literal
 * characters, or a date pattern that is handed to the date formatter. Most tests are tables of
 * value, pattern and expected text run through ExpectFormats. They pin down rounding half away
 * from zero at the last shown digit, the cut of a double to 15 significant digits, and exact
 * rounding of Currency amounts. Unknown patterns and non-finite values must throw CalcError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/calc_error.h"
#include "core/currency.h"
#include "core/format_value.h"
#include "expect_calc_error.h"

namespace quorvex {
namespace {

using testing::ThrowsCalcError;

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Labels each failure with its pattern and value, then compares the formatted text exactly.
void ExpectFormats(const FormatCase& c) {
    SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value));
    EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected);
}

// Standard groups thousands and keeps two decimals. Currency adds "$" and wraps negatives in
// parentheses instead of a minus. Percent multiplies by 100 and does not group, so 12.345678 gives
// "1234.57%". Pattern names match without regard to case.
TEST(FormatValue, NamedPatterns) {
    const FormatCase cases[] = {
        {1234.56, "Standard", "1,234.56"},
        {-1234.56, "Standard", "-1,234.56"},
        {-0.5, "Standard", "-0.50"},
        {0, "Standard", "0.00"},
        {100, "STANDARD", "100.00"},
        {1234567.891, "standard", "1,234,567.89"},
        {1e20, "Standard", "100,000,000,000,000,000,000.00"},
        {1234.56, "Currency", "$1,234.56"},
        {-1234.56, "Currency", "($1,234.56)"},
        {888.4878868, "currency", "$888.49"},
        {0, "Currency", "$0.00"},
        {0.125, "Percent", "12.50%"},
        {-0.05, "Percent", "-5.00%"},
        {12.345678, "PERCENT", "1234.57%"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

// Halves away from zero on the value's 15 significant digits: 0.125 is held
// exactly, 1.005 just below, 999.995 just above, 5.255 just below, 0.0115 just
// below, and each is the half its digits say.
TEST(FormatValue, RoundsTheStoredValueHalfAwayFromZero) {
    // Percent rounds after the multiplication by 100: 0.0115 becomes 1.15%, which shows as "1.2%".
    // A true half such as -0.005 still gains its minus, because it rounds away from zero to -0.01.
    const FormatCase cases[] = {
        {0.125, "Standard", "0.13"},
        {-0.125, "Standard", "-0.13"},
        {1.005, "Standard", "1.01"},
        {1000.005, "Currency", "$1,000.01"},
        {-1000.005, "Currency", "($1,000.01)"},
        {1000.0049999, "Currency", "$1,000.00"},
        {999.995, "Standard", "1,000.00"},
        {-999.995, "Currency", "($1,000.00)"},
        {5.255, "0.0#", "5.26"},
        {2.5, "###0", "3"},
        {-2.5, "###0", "-3"},
        {3.125, "####%", "313%"},
        {0.0115, "0.0%", "1.2%"},
        {0.00125, "Percent", "0.13%"},
        // A negative value that rounds to zero shows no minus.
        {-0.001, "Standard", "0.00"},
        {-0.004, "Currency", "$0.00"},
        {-0.4, "###0", "0"},
        {-0.005, "Standard", "-0.01"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

// "0" always writes a digit and "#" writes one only when needed. "0.00###" keeps two decimals and
// drops trailing zeros past them, so 5.7735026 gives "5.7735". A leading "#" before the point
// writes no zero, so 0.5 under "#.00" gives ".50".
TEST(FormatValue, DigitPictures) {
    const FormatCase cases[] = {
        {5, "0.00###", "5.00"},
        {5.7735026, "0.00###", "5.7735"},
        {11.547005, "0.00###", "11.54701"},
        {30.255555, "#0.0####", "30.25556"},
        {30.25, "#0.0####", "30.25"},
        {0, "#0.0####", "0.0"},
        {-2, "#0.0####", "-2.0"},
        {60, "0.0####", "60.0"},
        {0.5235987, "0.0#####", "0.523599"},
        {20, "0.0#", "20.0"},
        {19.999, "0.0#", "20.0"},
        {5.5, "####%", "550%"},
        {-4.2, "####%", "-420%"},
        {0, "###0", "0"},
        {1234.5, "###0", "1235"},
        {0.5, "#.00", ".50"},
        {0, "#.00", ".00"},
        {12.345, "#.00", "12.35"},
        // "####" shows nothing for zero, and every digit of a long number.
        {0, "####", ""},
        {0.4, "####", ""},
        {12345678, "####", "12345678"},
        // Grouping, a point with no decimal left, literals in place.
        {1234567, "#,##0", "1,234,567"},
        {999, "#,###", "999"},
        {1234567, "#,", "1,234,567"},
        {5, "#.##", "5"},
        {12.5, ".00", "12.50"},
        {0.5, ".00", ".50"},
        {1234.5, "$#,##0.00", "$1,234.50"},
        {0.5, "0.0 %", "50.0 %"},
        {5551234567, "(###) ###-####", "(555) 123-4567"},
        {-12, "[0]", "-[12]"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

// The largest double has 309 integer digits, so Standard adds (309 - 1) / 3 = 102 commas and
// ".00". The smallest denormal rounds to zero and, when negative, shows no minus.
TEST(FormatValue, ExtremeMagnitudesAreWrittenInFull) {
    const std::string largest = FormatValue(std::numeric_limits<double>::max(), "Standard");
    EXPECT_EQ(largest.substr(0, 12), "179,769,313,");
    EXPECT_EQ(largest.size(), 309 + 102 + 3u);  // digits, separators, ".00"
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::denorm_min(), "0.00"), "0.00");
    EXPECT_EQ(FormatValue(-std::numeric_limits<double>::denorm_min(), "Currency"), "$0.00");
}

// A double's digits past the 15th significant one are noise of its binary
// value: they show as zeros, and the rounding happens at that digit.
TEST(FormatValue, DigitsPastTheFifteenthSignificantOneAreZeros) {
    const FormatCase cases[] = {
        {1e30 / 7, "Currency", "$142,857,142,857,143,000,000,000,000,000.00"},
        {-1e30 / 7, "Standard", "-142,857,142,857,143,000,000,000,000,000.00"},
        {123456789012345.67, "Standard", "123,456,789,012,346.00"},
        {999999999999999.9, "Standard", "1,000,000,000,000,000.00"},
        {12345678901234567890.0, "###0", "12345678901234600000"},
        // Up to 15 digits every one shows, and small values keep their decimals.
        {123456789012.345, "Standard", "123,456,789,012.35"},
        {0.1 + 0.2, "0.0#####", "0.3"},
        {1.0 / 3, "0.0#####", "0.333333"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
    // Only the first 15 significant digits are real; the 15th rounds up from 1 to 2, and every
    // later character must be 0.
    const std::string largest = FormatValue(std::numeric_limits<double>::max(), "###0");
    EXPECT_EQ(largest.substr(0, 16), "1797693134862320");
    EXPECT_EQ(largest.find_first_not_of('0', 15), std::string::npos) << largest;
}

struct MoneyCase {
    Currency value;
    const char* pattern;
    const char* expected;
};

// The argument counts ten-thousandths, so Money(10050) is 1.0050 and Money(1) is 0.0001.
Currency Money(std::int64_t tenThousandths) {
    return Currency::FromUnits(tenThousandths);
}

// Money is held exactly and rounds on its exact amount: 1.005 and 2.675 are
// halves here, though the nearest doubles lie below them.
TEST(FormatValue, MoneyRoundsItsExactAmount) {
    // Rounding is on the exact amount. Money(-49) is -0.0049, which rounds to zero with no minus.
    // Money(5000) under "####" is 0.5, which rounds up to "1". The int64 maximum is
    // 922,337,203,685,477.5807, which shows as ".58".
    const MoneyCase cases[] = {
        {Money(10050), "Currency", "$1.01"},
        {Money(26750), "Currency", "$2.68"},
        {Money(-26750), "Currency", "($2.68)"},
        {Money(1250), "Currency", "$0.13"},
        {Money(10049), "Standard", "1.00"},
        {Money(-50), "Standard", "-0.01"},
        {Money(-49), "Standard", "0.00"},
        {Money(0), "Currency", "$0.00"},
        {Money(12345678), "Standard", "1,234.57"},
        {Money(25000), "###0", "3"},
        {Money(-25000), "###0", "-3"},
        {Money(-24999), "###0", "-2"},
        {Money(5000), "####", "1"},
        {Money(1), "0.0000", "0.0001"},
        {Money(125), "Percent", "1.25%"},
        {Money(13), "0.0%", "0.1%"},
        // All nineteen digits of the largest amounts are exact and show.
        {Money(std::numeric_limits<std::int64_t>::max()), "Standard", "922,337,203,685,477.58"},
        {Money(std::numeric_limits<std::int64_t>::min()), "Currency", "($922,337,203,685,477.58)"},
    };
    for (const auto& c : cases) {
        // Labels each row with the raw unit count, because a Currency has no double to print.
        SCOPED_TRACE(std::string(c.pattern) + " of " + std::to_string(c.value.Units()) +
                     " ten-thousandths");
        EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected);
    }
    // The same amounts as doubles round on their 15 significant digits, so
    // alike.
    EXPECT_EQ(FormatValue(1.005, "Currency"), "$1.01");
    EXPECT_EQ(FormatValue(2.675, "Currency"), "$2.68");
    // An unknown pattern is refused for money as well as for doubles.
    EXPECT_THROW(FormatValue(Money(1), "Fixed"), CalcError);
}

// Named date patterns and date pictures both reach the date formatter, with case ignored in each.
TEST(FormatValue, DatePatternsGoToTheDateFormatter) {
    const double april18th1997 = 35538;
    const FormatCase cases[] = {
        {april18th1997, "short date", "4/18/1997"},
        {april18th1997, "Short Date", "4/18/1997"},
        {april18th1997, "d-mmm-yyyy", "18-Apr-1997"},
        {april18th1997, "MM/DD/YY", "04/18/97"},
    };
    for (const auto& c : cases) {
        ExpectFormats(c);
    }
}

TEST(FormatValue, RefusesUnknownPatternsAndValues) {
    // The empty pattern, a lone "%" and a picture with a stray letter are all refused.
    for (const char* pattern : {"Fixed", "General Number", "abc", "0.00x", "", "---", "%"}) {
        SCOPED_TRACE(pattern);
        EXPECT_THROW(FormatValue(1, pattern), CalcError);
    }
    // The message quotes the pattern that was not recognised.
    EXPECT_TRUE(ThrowsCalcError([] { return FormatValue(1, "Fixed"); },
                                "\"Fixed\" is not a known format."));
    // Infinity and NaN must fail under a named pattern, a digit picture and a date pattern alike.
    for (const double bad :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(FormatValue(bad, "Standard"), CalcError);
        EXPECT_THROW(FormatValue(bad, "0.00"), CalcError);
        EXPECT_THROW(FormatValue(bad, "short date"), CalcError);
    }
}

}  // namespace
}  // namespace quorvex
