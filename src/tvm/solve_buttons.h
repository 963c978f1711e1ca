#pragma once
// Which of the five solve buttons a set of filled fields enables: only the
// combinations the solver can answer, each for the figures it can find.

#include <array>

namespace quorvex::tvm {

// Indexes into both arrays: 0 rate, 1 present value, 2 future value, 3 periods,
// 4 payment (the order of the fields and of their solve buttons). A field is
// filled when its text is not empty; "0" counts as filled. Any set not listed
// (all five filled, rate/PV/periods/PMT, fewer than three, ...) enables none.
std::array<bool, 5> EnabledSolveButtons(const std::array<bool, 5>& filled);

}  // namespace quorvex::tvm
