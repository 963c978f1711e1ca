#pragma once
// What the amortization tests share: readable test names for table rows and
// readable failure output for the subsystem's values.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "amortization/loan.h"

namespace quorvex::amortization {

// A case's name as a test name: letters and digits, the rest as underscores.
inline std::string TestName(std::string name) {
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The name generator of a table of cases, each case having a `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return TestName(row.param.name);
    }
};

// Found by argument-dependent lookup, so it lives beside Message.
inline void PrintTo(const Message& message, std::ostream* out) {
    *out << '"' << message.text << '"'
         << (message.icon == MessageIcon::Exclamation ? " (exclamation)" : " (no icon)");
}

}  // namespace quorvex::amortization
