#include "dated/dated_paste.h"

#include <array>

#include "core/ascii_chars.h"
#include "dated/dated_csv.h"

namespace quorvex::dated {

namespace {

// The blanks a copied text may start or end with: ASCII white space and the
// Unicode spaces and line separators (in UTF-8) that web pages and word
// processors copy.
constexpr std::array<std::string_view, 19> kWideBlanks = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
    "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// The length of the blank `text` starts with (or ends with, from the back).
std::size_t BlankAt(std::string_view text, bool atEnd) {
    if (text.empty())
        return 0;
    if (IsBlank(atEnd ? text.back() : text.front(), kWhiteSpace))
        return 1;
    const auto matches = [&](std::string_view blank) {
        return atEnd ? text.ends_with(blank) : text.starts_with(blank);
    };
    for (const std::string_view blank : kWideBlanks) {
        if (matches(blank))
            return blank.size();
    }
    return 0;
}

std::string_view WithoutBlankEnds(std::string_view text) {
    while (const std::size_t blank = BlankAt(text, false))
        text.remove_prefix(blank);
    while (const std::size_t blank = BlankAt(text, true))
        text.remove_suffix(blank);
    return text;
}

}  // namespace

GridPaste ReadGridPaste(std::string_view text, const Locale& forms) {
    GridPaste paste;
    const std::string_view trimmed = WithoutBlankEnds(text);
    if (trimmed.empty())
        return paste;
    if (trimmed.find_first_of("\n\r\t;") == std::string_view::npos) {
        const CsvImport asRow = ReadDatedCsv(trimmed, std::nullopt, forms);
        if (!asRow.ok() || asRow.rows.empty()) {
            paste.action = GridPaste::Action::WriteCell;
            paste.cell = trimmed;
            return paste;
        }
    }
    CsvImport read = ReadDatedCsv(text, std::nullopt, forms);
    if (!read.ok()) {
        // The reader names the line as a sentence starts: "Line 2: …".
        read.problem.front() = Lower(read.problem.front());
        paste.action = GridPaste::Action::Refuse;
        paste.problem = "Nothing was pasted. The clipboard's " + read.problem;
        return paste;
    }
    paste.action = GridPaste::Action::WriteRows;
    paste.rows = std::move(read.rows);
    return paste;
}

}  // namespace quorvex::dated
