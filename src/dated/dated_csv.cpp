/*
 * Reads dated flows from delimited text and writes them back. SplitCsv picks the separator from
 * the first non-blank line, then cuts the text into records, each numbered by the line it starts
 * on. GuessColumns and StartsWithHeader look at the first records to choose the date and amount
 * columns and to tell whether a header leads. ReadDatedCsv chains these steps and reads each
 * record's two fields as a row, refusing the whole file at the first bad record. DatedCsvText
 * writes the form read here, and FirstLines gives raw lines for a preview.
 */
#include "dated/dated_csv.h"

#include <algorithm>

#include "core/ascii_chars.h"
#include "core/csv.h"
#include "core/dates.h"
#include "core/number_text.h"
#include "core/small_file.h"
#include "core/text_trim.h"

namespace quorvex::dated {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Drops one leading byte-order mark, so neither SplitCsv nor FirstLines takes it as text.
std::string_view WithoutMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::string LinePrefix(int line) {
    return "Line " + std::to_string(line) + ": ";
}

// The separator the first non-blank line uses outside quotes: a tab, else a
// semicolon, else a comma.
char FindSeparator(std::string_view text) {
    // Each quote flips the quoted state, so a doubled quote flips it twice and leaves it as it
    // was; separators inside quotes are ignored, and `"a;b",c` gives a comma.
    bool quoted = false;
    bool semicolon = false;
    bool sawText = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            if (sawText)
                break;
        } else if (!quoted && c == '\t') {
            return '\t';
        } else if (!quoted && c == ';') {
            semicolon = true;
        }
        sawText = sawText || (c != ' ' && c != '\r' && c != '\n');
    }
    return semicolon ? ';' : ',';
}

bool IsBlankRecord(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(), [](const std::string& field) {
        return Trimmed(field, kWhiteSpace).empty();
    });
}

std::string FieldAt(const CsvRecord& record, int column) {
    return column < static_cast<int>(record.fields.size())
               ? std::string(Trimmed(record.fields[static_cast<std::size_t>(column)], kWhiteSpace))
               : std::string();
}

bool ReadsAsDate(std::string_view field, const Locale& forms) {
    return IsDateText(field, forms);
}

bool ReadsAsNumber(std::string_view field, const Locale& forms) {
    return IsNumberText(field, forms);
}

}  // namespace

CsvSplit SplitCsv(std::string_view text) {
    text = WithoutMark(text);
    CsvSplit split;
    split.separator = FindSeparator(text);
    int line = 1;
    std::size_t i = 0;
    // One pass of this loop reads one record, which may span several lines when a quoted field
    // holds line breaks.
    while (i < text.size()) {
        CsvRecord record;
        record.line = line;
        std::string field;
        bool quoted = false;
        bool ended = false;
        while (!ended) {
            // Running out of text inside quotes refuses the file and names the line where the
            // record began.
            if (i == text.size()) {
                if (quoted) {
                    split.problem = LinePrefix(record.line) + "a quoted field is not closed.";
                    return split;
                }
                ended = true;
                break;
            }
            const char c = text[i++];
            if (quoted) {
                if (c == '"') {
                    // A doubled quote stands for one quote. A lone quote ends quoting, and any
                    // characters after it join the same field, so `"ab"c` reads abc.
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    // Line breaks inside quotes stay in the field but are still counted: LF
                    // counts, and CR counts only when no LF follows, so CR LF counts once.
                    if (c == '\n' || (c == '\r' && (i == text.size() || text[i] != '\n')))
                        ++line;
                    field += c;
                }
            } else if (c == '"' && Trimmed(field, kSpaces).empty()) {
                field.clear();
                quoted = true;
            } else if (c == split.separator) {
                record.fields.push_back(std::move(field));
                field.clear();
            } else if (c == '\r' || c == '\n') {
                if (c == '\r' && i < text.size() && text[i] == '\n')
                    ++i;
                ++line;
                ended = true;
            } else {
                field += c;
            }
        }
        record.fields.push_back(std::move(field));
        // Blank records are dropped after the line counter has moved past them, so later records
        // keep their line numbers in the file.
        if (!IsBlankRecord(record))
            split.records.push_back(std::move(record));
    }
    return split;
}

CsvColumns GuessColumns(const CsvSplit& split, const Locale& forms) {
    // The header and a line or two of data are enough.
    const std::size_t looked = std::min<std::size_t>(split.records.size(), 3);
    for (std::size_t r = 0; r < looked; ++r) {
        const CsvRecord& record = split.records[r];
        const int fields = static_cast<int>(record.fields.size());
        int date = -1;
        for (int c = 0; c < fields && date < 0; ++c) {
            if (ReadsAsDate(FieldAt(record, c), forms))
                date = c;
        }
        if (date < 0)
            continue;
        for (int c = 0; c < fields; ++c) {
            const std::string field = FieldAt(record, c);
            // A field that also reads as a date is never taken for the amount. Example:
            // "Date,Payee,Amount" shows no date and is skipped; "2024-03-01,Coffee,-3.50" then
            // gives date 0 and amount 2.
            if (c != date && ReadsAsNumber(field, forms) && !ReadsAsDate(field, forms))
                return {date, c};
        }
    }
    return {};
}

bool StartsWithHeader(const CsvSplit& split, CsvColumns columns, const Locale& forms) {
    if (split.records.empty())
        return false;
    const CsvRecord& first = split.records.front();
    return !ReadsAsDate(FieldAt(first, columns.date), forms) &&
           !ReadsAsNumber(FieldAt(first, columns.amount), forms);
}

CsvImport ReadDatedCsv(std::string_view text, std::optional<CsvColumns> columns,
                       const Locale& forms) {
    CsvImport result;
    const CsvSplit split = SplitCsv(text);
    if (split.problem) {
        result.problem = *split.problem;
        return result;
    }
    result.columns = columns.value_or(GuessColumns(split, forms));
    // Columns given by the caller are checked the same way as guessed ones.
    if (result.columns.date < 0 || result.columns.amount < 0 ||
        result.columns.date == result.columns.amount) {
        result.problem = "The date and the amount must come from two different columns.";
        return result;
    }
    result.hasHeader = StartsWithHeader(split, result.columns, forms);
    const int needed = std::max(result.columns.date, result.columns.amount) + 1;
    for (std::size_t r = result.hasHeader ? 1 : 0; r < split.records.size(); ++r) {
        const CsvRecord& record = split.records[r];
        if (static_cast<int>(record.fields.size()) < needed) {
            result.problem =
                LinePrefix(record.line) + "there is no column " + std::to_string(needed) + ".";
            break;
        }
        const DatedRow row{FieldAt(record, result.columns.date),
                           FieldAt(record, result.columns.amount)};
        std::optional<DatedFlow> flow;
        if (std::optional<std::string> problem = ReadDatedRow(row, flow, forms)) {
            result.problem = LinePrefix(record.line) + *problem;
            break;
        }
        // A row that gives neither a problem nor a flow is passed over.
        if (!flow)
            continue;
        result.flows.push_back(*flow);
        result.rows.push_back(RowOf(*flow, forms));
    }
    // A problem also discards every row read before it, so nothing of a refused file is kept.
    if (!result.ok()) {
        result.rows.clear();
        result.flows.clear();
    }
    return result;
}

FileContents ReadDatedCsvFile(const std::string& path) {
    return ReadSmallFile(path, kMaxDatedCsvBytes);
}

std::string DatedCsvText(const std::vector<DatedFlow>& flows) {
    CsvWriter writer;
    // Dates and amounts are written in ISO and United States forms, matching what ReadDatedCsv
    // reads by default.
    writer.AddRecord({"date", "amount"});
    for (const DatedFlow& flow : flows)
        writer.AddRecord(
            {IsoDateText(flow.date), PlainAmountText(flow.amount, Locale::UnitedStates())});
    return writer.Text();
}

std::vector<std::string> FirstLines(std::string_view text, std::size_t count) {
    text = WithoutMark(text);
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < count) {
        // Each of CR, LF and CR LF ends a line. A last line with no end is kept, and an end at the
        // very end adds no empty line: "a\r\nb\n" gives {"a", "b"}.
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

}  // namespace quorvex::dated
