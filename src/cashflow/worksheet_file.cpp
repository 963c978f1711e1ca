/*
 * Saves and reads worksheet files as plain text, one row per line holding the amount, a TAB and
 * the count, with CR LF line ends and a closing empty line. File numbers are in United States
 * forms, so RowsInFileForms and RowsInUserForms convert cell texts to and from the user's forms
 * around a save or load. A read checks size, presence and content before parsing. It then fills
 * either a fixed number of grid rows or as many rows as the file holds, dropping trailing empty
 * ones.
 */
#include "cashflow/worksheet_file.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "core/number_text.h"
#include "core/quoted_text.h"
#include "core/small_file.h"

namespace quorvex::cashflow {

// A name keeps its ending only when its fourth character from the end is a dot: "flows" becomes
// "flows.cal", "a.cal" and "flows.txt" stay, and "flows.xlsx" becomes "flows.xlsx.cal".
std::string WithWorksheetExtension(std::string name) {
    if (name.size() < 4 || name[name.size() - 4] != '.') {
        name += ".cal";
    }
    return name;
}

namespace {

std::vector<WorksheetRow> RowsConverted(std::span<const WorksheetRow> rows, const Locale& from,
                                        const Locale& to) {
    std::vector<WorksheetRow> converted;
    converted.reserve(rows.size());
    for (const WorksheetRow& row : rows) {
        converted.push_back(
            {NumberTextInForms(row.amount, from, to), NumberTextInForms(row.count, from, to)});
    }
    return converted;
}

}  // namespace

std::vector<WorksheetRow> RowsInFileForms(std::span<const WorksheetRow> rows,
                                          const Locale& userForms) {
    return RowsConverted(rows, userForms, Locale::UnitedStates());
}

std::vector<WorksheetRow> RowsInUserForms(std::span<const WorksheetRow> rows,
                                          const Locale& userForms) {
    return RowsConverted(rows, Locale::UnitedStates(), userForms);
}

std::string WorksheetFileText(std::span<const WorksheetRow> rows) {
    std::size_t end = rows.size();
    // Trailing rows with an empty amount are dropped even if their count is filled; earlier empty
    // rows keep their place as a line holding only a TAB.
    while (end > 0 && rows[end - 1].amount.empty()) {
        --end;
    }
    std::string text;
    for (std::size_t i = 0; i < end; ++i) {
        text += rows[i].amount;
        text += '\t';
        text += rows[i].count;
        text += "\r\n";
    }
    // This CR LF ends the file with an empty line; with no rows to write, the text is only CR LF.
    text += "\r\n";
    return text;
}

std::vector<WorksheetRow> ParseWorksheetFile(std::string_view text, int gridRows) {
    // A zero or negative gridRows gives no rows; rows past the file's last line stay empty.
    std::vector<WorksheetRow> rows(static_cast<std::size_t>(gridRows > 0 ? gridRows : 0));
    std::size_t at = 0;
    for (WorksheetRow& row : rows) {
        if (at >= text.size()) {
            break;
        }
        // A lone LF ends a line too: a file edited with this platform's text
        // tools would otherwise read as one long line.
        const std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view line =
            text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos) {
            at = text.size();
        } else {
            at = end + 1;
            // A CR LF pair is taken as one line end; an LF followed by a CR counts as two.
            if (text[end] == '\r' && at < text.size() && text[at] == '\n') {
                ++at;
            }
        }
        const std::size_t tab = line.find('\t');
        // A line without a TAB goes whole into the count and ends the reading, so the closing
        // empty line of a saved file becomes an empty count.
        if (tab == std::string_view::npos) {
            row.count = std::string(line);
            break;
        }
        row.amount = std::string(line.substr(0, tab));
        row.count = std::string(line.substr(tab + 1));
    }
    return rows;
}

std::vector<WorksheetRow> ParseWholeWorksheetFile(std::string_view text) {
    // Each line ends at a CR or an LF (a CR LF counts twice), so this is
    // at least the number of lines.
    std::size_t lineEnds = 0;
    for (const char c : text) {
        lineEnds += c == '\r' || c == '\n' ? 1 : 0;
    }
    std::vector<WorksheetRow> rows =
        ParseWorksheetFile(text, static_cast<int>(std::min<std::size_t>(lineEnds + 1, INT_MAX)));
    while (!rows.empty() && rows.back().amount.empty() && rows.back().count.empty()) {
        rows.pop_back();
    }
    return rows;
}

FileResult SaveWorksheetFile(const std::string& path, std::span<const WorksheetRow> rows) {
    return ReplaceFileSafely(path, WorksheetFileText(rows));
}

std::optional<std::string> NotWorksheetReason(std::string_view text) {
    // The checks run in order and the first that fails gives the reason.
    if (text.find('\0') != std::string_view::npos) {
        return "It holds NUL bytes, so it is no worksheet";
    }
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Only bytes below 0x20 other than TAB, CR and LF, plus DEL, are refused; bytes from 0x80
        // up pass, so UTF-8 text is accepted.
        return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    });
    if (control) {
        return "It holds bytes that are not text, so it is no worksheet";
    }
    // Every saved worksheet has a line with an amount, and so a TAB; a file of
    // bare numbers, one per line, would otherwise read as one count cell.
    if (text.find('\t') == std::string_view::npos) {
        return "No line of it holds a TAB, so it is no worksheet";
    }
    return std::nullopt;
}

WorksheetFileRead ReadWorksheetFile(const std::string& path, std::optional<int> gridRows) {
    // A pipe or a device (/dev/zero) is refused unread, so opening never waits.
    const FileContents contents = ReadSmallFile(path, kMaxWorksheetFileBytes);
    // Size is checked first, then read errors, then absence, and only then the content, so each
    // failure gives its own reason.
    if (contents.tooLarge) {
        return {false, "It is larger than 1 MB, so it is no worksheet", {}};
    }
    if (!contents.ok) {
        return {false, contents.error, {}};
    }
    if (!contents.found) {
        return {false, "No such file or directory", {}};
    }
    if (const auto reason = NotWorksheetReason(contents.text)) {
        return {false, *reason, {}};
    }
    // With gridRows given, the file fills exactly that many rows; without it, the rows follow the
    // file's own length.
    return {true,
            {},
            gridRows ? ParseWorksheetFile(contents.text, *gridRows)
                     : ParseWholeWorksheetFile(contents.text)};
}

// Example: a missing file gives "The worksheet could not be read from " plus the shown path, then
// ": No such file or directory.".
std::string WorksheetReadFailureText(std::string_view path, std::string_view reason) {
    std::string text = "The worksheet could not be read from ";
    text += ShownPath(path);
    text += ": ";
    text += reason;
    text += ".";
    return text;
}

}  // namespace quorvex::cashflow
