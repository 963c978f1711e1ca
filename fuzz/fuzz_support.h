#pragma once
// What the fuzz targets share: cutting an input into the fields a reader takes,
// and stopping the run when a property does not hold. A broken property aborts,
// so libFuzzer keeps the input as a crash file just as it does for a crash.
//
// Inputs are text: a choice byte first where a target drives several readers,
// then fields one a line, the last field taking the rest of the input (line
// breaks included). So a seed is a small text file anyone can read and edit.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run, naming the property and what broke it.
[[noreturn]] inline void PropertyBroken(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\nProperty broken: %.*s\n  %.*s\n", static_cast<int>(property.size()),
                 property.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Require(bool holds, std::string_view property, std::string_view detail = {}) {
    if (!holds) {
        PropertyBroken(property, detail);
    }
}

// The same with the detail written only when the property breaks, for checks
// inside loops whose detail would cost more than the check.
template <std::invocable Detail>
void Require(bool holds, std::string_view property, Detail detail) {
    if (!holds) {
        PropertyBroken(property, detail());
    }
}

// A double with every digit it holds, for the details of a broken property.
inline std::string Show(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// The text quoted, for the details of a broken property.
inline std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// What one unit a period for `count` periods grows to by the last of them, the
// sum of g^k for k from 0 to count - 1, given ln g: the log of a period's growth
// factor (log1p(rate) for a rate a period, -log1p(rate) for discounting at it).
// Written as expm1 over expm1 because (pow(1 + rate, count) - 1) / rate cancels
// to 0 for a rate near 1e-20, and forming 1 + rate first loses a factor near 0,
// and either would shrink a tolerance built on it to nothing. No growth, or a
// factor past the long doubles, counts the periods alone.
inline long double AnnuityFactor(long double logGrowth, long double count) {
    if (logGrowth == 0) {
        return count;
    }
    const long double factor = std::expm1(count * logGrowth) / std::expm1(logGrowth);
    return std::isfinite(factor) ? factor : count;
}

// The first `count` fields of the text, split at line feeds; the last field
// takes the rest of the text. Fields the text does not reach are empty.
inline std::vector<std::string> Fields(std::string_view text, std::size_t count) {
    std::vector<std::string> fields;
    while (fields.size() + 1 < count) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            break;
        }
        fields.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.emplace_back(text);
    fields.resize(count);
    return fields;
}

// Every line of the text, split at line feeds.
inline std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

// An input split into its choice byte and the text after it.
struct Choice {
    unsigned char choice = 0;
    std::string_view rest;
};

// Empty input carries no choice: the target then has nothing to do.
inline bool SplitChoice(const std::uint8_t* data, std::size_t size, Choice& out) {
    if (size == 0) {
        return false;
    }
    out.choice = data[0];
    out.rest = AsText(data + 1, size - 1);
    return true;
}

}  // namespace quorvex::fuzz
