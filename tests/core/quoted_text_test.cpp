#include "core/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex {
namespace {

TEST(ShownText, EscapesWhatWouldNotShowAsItself) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"", ""},
        {std::string("a\0b", 3), "a\\x00b"},
        {"1\t2\r\n", "1\\t2\\r\\n"},
        {"\x1b[2J", "\\x1B[2J"},
        {"\x7f", "\\x7F"},
        {"back\\slash", "back\\slash"},
        // Well-formed UTF-8 shows as it is; a stray, cut or overlong sequence,
        // a surrogate and a C1 control do not.
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
        {"\xff\xfe", "\\xFF\\xFE"},
        {"\xc3", "\\xC3"},
        {"\xc0\xaf", "\\xC0\\xAF"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"\xc2\x85", "\\xC2\\x85"},
        {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(ShownText(c.text), c.shown);
    }
}

// A 131 KB argument or a page of binary is quoted in part: 60 characters,
// each escape counting as one.
TEST(ShownText, QuotesAtMostSixtyCharacters) {
    EXPECT_EQ(ShownText(std::string(131072, '1')), std::string(60, '1') + "...");
    EXPECT_EQ(ShownText(std::string(60, 'x')), std::string(60, 'x'));
    EXPECT_EQ(ShownText(std::string(61, '\0')), [] {
        std::string escaped;
        for (int i = 0; i < 60; ++i)
            escaped += "\\x00";
        return escaped + "...";
    }());
    EXPECT_EQ(QuotedText(std::string(70, 'a')), "\"" + std::string(60, 'a') + "...\"");
}

// A long path keeps its end, where the file's name is.
TEST(ShownPath, KeepsTheEndOfALongPath) {
    EXPECT_EQ(ShownPath("/tmp/plan.cal"), "/tmp/plan.cal");
    const std::string folder = "/" + std::string(100, 'd');
    EXPECT_EQ(ShownPath(folder + "/plan.cal"), "..." + std::string(51, 'd') + "/plan.cal");
    EXPECT_EQ(ShownPath("/tmp/a\nb.cal"), "/tmp/a\\nb.cal");
}

}  // namespace
}  // namespace quorvex
