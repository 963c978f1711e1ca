#pragma once
// Readable, stable names for the rows of a table of cases (TEST_P): each row is
// named after its `name` field, so the test list reads ".../received_first"
// rather than a row number or a dump of the case's bytes.
//
//     INSTANTIATE_TEST_SUITE_P(Rates, IrrOfWorksheet, ::testing::Values(...), NameFromCase());

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ascii_chars.h"

namespace quorvex::testing {

// A case's name as a test name: letters and digits as they are, every run of
// other characters one underscore ("received first, 50 %" -> "received_first_50").
inline std::string TestName(std::string_view name) {
    std::string result;
    for (const char c : name) {
        if (IsLetter(c) || IsDigit(c))
            result += c;
        else if (!result.empty() && result.back() != '_')
            result += '_';
    }
    if (!result.empty() && result.back() == '_')
        result.pop_back();
    return result;
}

// The name generator for INSTANTIATE_TEST_SUITE_P over cases with a `name`.
struct NameFromCase {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return TestName(info.param.name);
    }
};

}  // namespace quorvex::testing
