#pragma once
// The tests of quorvex-calc --locale run under locales the C library must have
// generated. ./dev test generates them; a machine where they are missing
// (QUORVEX_SKIP_INSTALL=1) fails those tests saying which one to make, rather
// than passing them unrun.

#include <locale.h>

#include <gtest/gtest.h>

#include <string>

namespace quorvex::testing {

// Whether the C library has the locale `name` ("de_DE.UTF-8"), with a message
// saying how to make it when not.
inline ::testing::AssertionResult LocaleInstalled(const std::string& name) {
    if (const locale_t handle = newlocale(LC_ALL_MASK, name.c_str(), locale_t(nullptr))) {
        freelocale(handle);
        return ::testing::AssertionSuccess();
    }
    const std::string base = name.substr(0, name.find('.'));
    return ::testing::AssertionFailure()
           << "The locale " << name
           << " is not generated on this machine; ./dev test generates it, or run: "
              "localedef -i "
           << base << " -f UTF-8 " << name;
}

// The locales the --locale tests use, all checked before any of them runs.
inline ::testing::AssertionResult TestLocalesInstalled() {
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "en_IN.UTF-8"}) {
        if (::testing::AssertionResult installed = LocaleInstalled(name); !installed)
            return installed;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quorvex::testing
