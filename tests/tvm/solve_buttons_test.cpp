#include "tvm/solve_buttons.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quorvex::tvm {
namespace {

// Fields and buttons by letter: R rate, P present value, F future value,
// N periods, M payment.
constexpr char kLetters[] = "RPFNM";

std::string Letters(const std::array<bool, 5>& set) {
    std::string letters;
    for (int i = 0; i < 5; ++i) {
        if (set[i]) {
            letters += kLetters[i];
        }
    }
    return letters;
}

TEST(SolveButtons, EnablesExactlyTheSolvableFigures) {
    // Filled fields -> enabled buttons; every other set enables none.
    const std::map<std::string, std::string> solvable = {
        {"RPM", "N"}, {"RFN", "PM"}, {"RPF", "N"},  {"RPN", "FM"}, {"RFM", "N"},  {"PNM", "R"},
        {"FNM", "R"}, {"RNM", "PF"}, {"PFNM", "R"}, {"PFN", "R"},  {"RPFN", "M"},
    };
    for (int mask = 0; mask < 32; ++mask) {
        std::array<bool, 5> filled{};
        for (int i = 0; i < 5; ++i) {
            filled[i] = (mask >> i) & 1;
        }
        const auto found = solvable.find(Letters(filled));
        const std::string expected = found == solvable.end() ? "" : found->second;
        EXPECT_EQ(Letters(EnabledSolveButtons(filled)), expected) << "filled " << Letters(filled);
    }
}

}  // namespace
}  // namespace quorvex::tvm
