#pragma once
// Checks that a computation refuses with a CalcError and a given message. A
// failure says what happened instead: another message, or the value returned.
//
//     EXPECT_TRUE(ThrowsCalcError([] { return PMT(0.01, 0, 1000, 0, 0); }, "Division by zero."));

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

#include "core/calc_error.h"

namespace quorvex::testing {

namespace detail {

// Runs `run`; succeeds when it throws a CalcError whose message `fits`, and
// otherwise says what was `expected` and what came instead.
template <typename Run, typename Fits>
::testing::AssertionResult ThrowsFittingCalcError(Run& run, Fits fits,
                                                  const std::string& expected) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Run&>>) {
            run();
            return ::testing::AssertionFailure() << "expected " << expected << ", but it returned";
        } else {
            const auto value = run();
            return ::testing::AssertionFailure() << "expected " << expected << ", but it returned "
                                                 << ::testing::PrintToString(value);
        }
    } catch (const CalcError& error) {
        if (fits(std::string_view(error.what())))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "expected " << expected << ", got \"" << error.what() << '"';
    }
}

}  // namespace detail

// `run` throws a CalcError whose message is `message`.
template <typename Run>
::testing::AssertionResult ThrowsCalcError(Run&& run, std::string_view message) {
    return detail::ThrowsFittingCalcError(
        run, [&](std::string_view thrown) { return thrown == message; },
        "the error \"" + std::string(message) + '"');
}

// `run` throws a CalcError whose message contains `part` (a quoted text, say).
template <typename Run>
::testing::AssertionResult ThrowsCalcErrorContaining(Run&& run, std::string_view part) {
    return detail::ThrowsFittingCalcError(
        run, [&](std::string_view thrown) { return thrown.find(part) != std::string_view::npos; },
        "an error containing " + std::string(part));
}

}  // namespace quorvex::testing
