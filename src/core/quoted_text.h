#pragma once
// A piece of the user's input as a message shows it. Messages quote what could
// not be read, and that input may be a pasted page, a binary file or a long
// command-line argument: the quote is cut short and every byte that would not
// show as itself (control bytes, bytes that are not UTF-8 text) is written as
// an escape, so a message never carries raw binary to a terminal or a box.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvex {

// The most characters of the input a message quotes.
inline constexpr std::size_t kQuotedCharacterLimit = 60;

// At most kQuotedCharacterLimit characters of `text`, then "..." when there was
// more. TAB, LF and CR show as \t, \n and \r, other control bytes and every byte
// that is not part of well-formed UTF-8 as \xNN; a backslash stays as it is.
std::string ShownText(std::string_view text);

// ShownText in double quotes: "\"abc\"".
std::string QuotedText(std::string_view text);

// A file's path as a message shows it: escaped as ShownText escapes, and when
// longer than kQuotedCharacterLimit characters, "..." and its last ones, so
// the file's own name stays in view.
std::string ShownPath(std::string_view path);

}  // namespace quorvex
