#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/calc_error.h"
#include "core/format_value.h"
#include "core/number_text.h"
#include "expect_calc_error.h"

namespace quorvex {
namespace {

using testing::ThrowsCalcError;

struct TextCase {
    const char* text;
    double expected;
};

TEST(NumberFromText, ReadsTheAcceptedForms) {
    const TextCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"  42\t", 42},
        {"-7.5", -7.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"0.1", 0.1},
        // Grouping commas stand anywhere between digits before the point.
        {"1,000", 1000},
        {"1,234,567.5", 1234567.5},
        {"12,34", 1234},
        // Money and the sign in either order, and the parenthesised negative.
        {"$1,234.56", 1234.56},
        {"-$5", -5},
        {"$-5", -5},
        {"$ 5", 5},
        {"(1,234.56)", -1234.56},
        {"($1,234.56)", -1234.56},
        {" ( 12 ) ", -12},
        // The adding machine's trailing signs.
        {"100-", -100},
        {"1000+", 1000},
        {"$100-", -100},
        {"2.5 -", -2.5},
        // Exponents, as PlainText writes them and as typed.
        {"1.5E3", 1500},
        {"1.5e-3", 0.0015},
        {"1.234E+20", 1.234e20},
        {"1E-06", 1e-6},
        {"1e5-", -1e5},
        // Beyond a double's precision or below its range.
        {"12345678901234567890", 12345678901234567890.0},
        {"1E-400", 0},
        {"-0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFromText(c.text), c.expected);
        EXPECT_TRUE(IsNumberText(c.text));
    }
    EXPECT_FALSE(std::signbit(NumberFromText("-0"))) << "no negative zero reaches the callers";
}

TEST(NumberFromText, RejectsTextThatIsNoNumber) {
    const char* const cases[] = {
        "", "   ", "-", "+", "$", ".", ",", "()", "abc", "12abc", "1.2.3", "1 000",
        // Commas only between digits of the integer part.
        "1,000.5,5", "1,,000", ",5", "5,", "1,.5",
        // One sign at most, and none inside parentheses.
        "--5", "+-5", "-5-", "$-5+", "(-5)", "-(5)", "(5-)", "(5", "5)",
        // An exponent needs digits; no other notations.
        "1E", "1E+", "E5", "1e5e5", "$$5", "5$", "inf", "nan", "0x10", "1e5.5"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsNumberText(text));
        EXPECT_THROW(NumberFromText(text), CalcError);
    }
}

TEST(NumberFromText, ExplainsTheFailure) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "\"abc\" is not a number."},
        {"  12x  ", "\"12x\" is not a number."},
        {"  ", "An empty text is not a number."},
        {"1E400", "Overflow."},
        {"-1,000E999", "Overflow."},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ThrowsCalcError([&] { return NumberFromText(c.text); }, c.message));
    }
    EXPECT_FALSE(IsNumberText("1E400"));
    // A pasted page is quoted only in part.
    const std::string page(10000, 'x');
    EXPECT_TRUE(ThrowsCalcError([&] { return NumberFromText(page); },
                                "\"" + std::string(60, 'x') + "...\" is not a number."));
}

// Grouping commas stand between groups of three digits, the first group of
// one to three; "1,5" and "12,34" have none.
TEST(HasThousandsGroups, OnlyGroupsOfThree) {
    struct Case {
        const char* text;
        bool grouped;
    };
    const Case cases[] = {
        {"1,000.50", true}, {"12,345,678", true}, {"$1,200", true}, {"(1,234.56)", true},
        {"1500", true},     {"", true},           {"1,5", false},   {"12,34", false},
        {"1,0000", false},  {"1234,567", false},  {",500", false},  {"1,,000", false},
        {"1,000,", false},  {"1,000,00", false},  {"-1,5", false},  {"1e3,000", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasThousandsGroups(c.text), c.grouped) << c.text;
    }
}

TEST(LeadingValue, ReadsTheLeadingFigure) {
    const TextCase cases[] = {
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {"--5", 0},
        {"$5", 0},
        {"12abc", 12},
        {"-2.5x", -2.5},
        {"+.5", 0.5},
        {"12.5.6", 12.5},
        {"1e3", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"2E-2months", 0.02},
        // Blanks anywhere are dropped; a comma ends the number.
        {" 1 000 ", 1000},
        {"0 30 0", 300},
        {"- 4", -4},
        {"1,000", 1},
        {"1E400", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingValue(c.text), c.expected);
    }
}

TEST(LeadingValue, ReadsTheLeadingFigureInALocalesForms) {
    // A comma decimal sign, a point grouping and a minus sign of its own.
    Locale comma;
    comma.decimalSign = ",";
    comma.groupSeparator = ".";
    comma.minusSign = "\u2212";
    const TextCase cases[] = {
        {"12,5 Monate", 12.5},
        {"8,5,1", 8.5},
        // The grouping separator ends the figure, as the comma does above.
        {"1.000,50", 1},
        {"\u22122,5", -2.5},
        {"-2,5", -2.5},
        {" 1 000,5 ", 1000.5},
        {"12.5", 12},
        {"abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingValue(c.text, comma), c.expected);
    }
    EXPECT_EQ(LeadingValue("12.5,6", Locale::UnitedStates()), 12.5);
}

TEST(PlainText, WritesDoublesToFifteenDigits) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1234.5, "-1234.5"},
        {100.09999, "100.09999"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-1.0 / 3, "-0.333333333333333"},
        {123456789012.345, "123456789012.345"},
        {0.00001, "0.00001"},
        {999999999999999.0, "999999999999999"},
        // Exponent form from 1E+15 up, also when rounding reaches it.
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {1.234e20, "1.234E+20"},
        {-2.5e300, "-2.5E+300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        // And below 0.00001.
        {0.000001, "1E-06"},
        {1e-20, "1E-20"},
        {-1.5e-20, "-1.5E-20"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(PlainText(c.value), c.expected);
    }
}

TEST(PlainText, WritesFloatsToSevenDigits) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {0.1f, "0.1"},
        {100.1f, "100.1"},
        {0.29f, "0.29"},
        {-2.5f, "-2.5"},
        {1.0f / 3, "0.3333333"},
        {1234567.f, "1234567"},
        {9999999.f, "9999999"},
        // Past seven integer digits the float shows in exponent form.
        {12345678.f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {1e-6f, "1E-06"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(PlainText(c.value), c.expected);
    }
}

TEST(PlainText, RefusesValuesThatAreNoNumber) {
    EXPECT_THROW(PlainText(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(PlainText(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(PlainText(-std::numeric_limits<float>::infinity()), CalcError);
}

TEST(RoundToInteger, RoundsHalvesToEven) {
    const struct {
        double value;
        std::int64_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.4, 1},
        {-1.6, -2},
        // Just beside a half is no tie.
        {2.5000000000000004, 3},
        {2.4999999999999996, 2},
        {-0.49999999999999994, 0},
        {1e15 + 0.5, 1000000000000000},
        {4503599627370497.0, 4503599627370497},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854774784.0, 9223372036854774784},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToInteger(c.value), c.expected);
    }
}

TEST(RoundToInteger, NarrowWidthsKeepTheirRange) {
    EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(RoundToInt32(-6.5), -6);
    EXPECT_EQ(RoundToInt16(32767.0), 32767);
    EXPECT_EQ(RoundToInt16(-32768.5), -32768);
    EXPECT_EQ(RoundToInt16(12.5), 12);

    // 2147483647.5 rounds to the even 2147483648, one past the range.
    EXPECT_THROW(RoundToInt32(2147483647.5), CalcError);
    EXPECT_THROW(RoundToInt32(-2147483649.0), CalcError);
    EXPECT_THROW(RoundToInt16(32767.5), CalcError);
    EXPECT_THROW(RoundToInt16(-32769.0), CalcError);
    EXPECT_THROW(RoundToInteger(9223372036854775808.0), CalcError);
    EXPECT_THROW(RoundToInteger(-1e19), CalcError);

    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(RoundToInteger(bad), CalcError);
        EXPECT_THROW(RoundToInt32(bad), CalcError);
        EXPECT_THROW(RoundToInt16(bad), CalcError);
    }
    EXPECT_TRUE(ThrowsCalcError([] { return RoundToInt16(1e6); }, "Overflow."));
}

TEST(NumberFromText, ReadsMoneyWithTheNoBreakSpaceOfItsForm) {
    // German money: the symbol after the amount, a no-break space between.
    Locale german;
    german.decimalSign = ",";
    german.groupSeparator = ".";
    german.groupsAnywhere = false;
    german.currencySymbol = "\u20AC";
    german.positiveMoney = "#\u00A0\u20AC";
    german.negativeMoney = "-#\u00A0\u20AC";
    for (const double amount : {1234.5, -888.49, 0.0}) {
        const std::string money = FormatValue(amount, "Currency", german);
        EXPECT_DOUBLE_EQ(NumberFromText(money, german), amount) << money;
    }
    // Only beside the symbol, and only in forms that write one there.
    EXPECT_FALSE(IsNumberText("5\u00A0", german));
    EXPECT_FALSE(IsNumberText("$\u00A05"));
}

}  // namespace
}  // namespace quorvex
