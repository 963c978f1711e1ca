#include "tvm/solve_buttons.h"

namespace quorvex::tvm {

namespace {

// The fields are weighted rate 1, PV 2, FV 4, periods 8, PMT 16; the sum names
// the filled set. Each set lists the figures it determines.
struct EnabledSet {
    int sum;
    std::array<bool, 5> enabled;  // rate, PV, FV, periods, PMT
};

constexpr std::array<EnabledSet, 11> kSets{{
    {19, {false, false, false, true, false}},  // rate, PV, PMT -> periods
    {13, {false, true, false, false, true}},   // rate, FV, periods -> PV, PMT
    {7, {false, false, false, true, false}},   // rate, PV, FV -> periods
    {11, {false, false, true, false, true}},   // rate, PV, periods -> FV, PMT
    {21, {false, false, false, true, false}},  // rate, FV, PMT -> periods
    {26, {true, false, false, false, false}},  // PV, periods, PMT -> rate
    {28, {true, false, false, false, false}},  // FV, periods, PMT -> rate
    {25, {false, true, true, false, false}},   // rate, periods, PMT -> PV, FV
    {30, {true, false, false, false, false}},  // PV, FV, periods, PMT -> rate
    {14, {true, false, false, false, false}},  // PV, FV, periods -> rate
    {15, {false, false, false, false, true}},  // rate, PV, FV, periods -> PMT
}};

}  // namespace

std::array<bool, 5> EnabledSolveButtons(const std::array<bool, 5>& filled) {
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        if (filled[i]) {
            sum += 1 << i;
        }
    }
    for (const EnabledSet& set : kSets) {
        if (set.sum == sum) {
            return set.enabled;
        }
    }
    return {};
}

}  // namespace quorvex::tvm
