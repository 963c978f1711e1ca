#pragma once
// The one error type of every computation: its what() is a short English
// description that a window may show to the user as it stands.

#include <stdexcept>

namespace quorvex {

class CalcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvex
