#pragma once
// Dated flows in comma-separated files.
//
// Reading takes the layouts banks and spreadsheets write: a header line or
// none, fields separated by commas, semicolons or tabs (whichever the first
// line uses, outside quotes), fields in double quotes (with doubled quotes
// inside, and line breaks), a UTF-8 byte-order mark, CR LF, LF or CR line
// ends. One column holds the date, in ISO form (2024-03-01) or the program's
// date forms, another the amount, with or without grouping ("1,234.56" in a
// quoted field), a money sign or parentheses. Other columns are ignored.
//
// Lines are counted in the file as a text editor counts them, the header (when
// there is one) being line 1. A line that cannot be read refuses the whole
// file, naming it; nothing of the file is taken then. Blank lines, and lines
// whose date and amount fields are both empty, are skipped.
//
// Writing gives `date,amount`, ISO dates and plain amounts ("-1000.00"),
// each line ended by CR LF.
//
// Files are read and written in the United States forms whatever the user's
// are, so they read the same on every machine. Rows pasted from the clipboard
// are read the same way in the user's forms.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale.h"
#include "core/safe_file.h"
#include "dated/dated_flows.h"

namespace quorvex::dated {

// One record of the file: the line it starts on (from 1) and its fields.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;
};

struct CsvSplit {
    std::vector<CsvRecord> records;  // blank lines left out
    char separator = ',';
    // The first problem, naming its line: "Line 4: a quoted field is not closed."
    std::optional<std::string> problem;
};

// The records of a file's text.
CsvSplit SplitCsv(std::string_view text);

// The columns the date and the amount are read from, counted from 0.
struct CsvColumns {
    int date = 0;
    int amount = 1;

    bool operator==(const CsvColumns&) const = default;
};

// The columns a file most likely holds its dates and amounts in: in its first
// records, the first field that reads as a date and the first other field
// that reads as a number. Columns 0 and 1 when no record shows both.
CsvColumns GuessColumns(const CsvSplit& split, const Locale& forms = Locale::UnitedStates());

// Whether the first record is a header: neither its date field reads as a date
// nor its amount field as a number.
bool StartsWithHeader(const CsvSplit& split, CsvColumns columns,
                      const Locale& forms = Locale::UnitedStates());

struct CsvImport {
    // Empty when the file was read; else the sentence that refused it,
    // naming the line: "Line 7: \"32/01/2024\" is not a date."
    std::string problem;
    // The rows read, the dates in the short form and the amounts plain (in
    // the forms read), and the flows they are.
    std::vector<DatedRow> rows;
    std::vector<DatedFlow> flows;
    bool hasHeader = false;
    CsvColumns columns;

    bool ok() const { return problem.empty(); }
};

// Reads the dated flows of a file's text from the columns given, or from the
// columns GuessColumns finds, the fields in `forms`.
CsvImport ReadDatedCsv(std::string_view text, std::optional<CsvColumns> columns = std::nullopt,
                       const Locale& forms = Locale::UnitedStates());

// The largest file of dated flows read: far past any statement of years of
// daily movements (a million rows is about 30 MB), and a bound on the memory
// a wrong file (a disk image, /dev/zero) can take.
inline constexpr std::size_t kMaxDatedCsvBytes = 64 * 1024 * 1024;

// The whole file chosen, read through ReadSmallFile with the bound above.
FileContents ReadDatedCsvFile(const std::string& path);

// The file's text for the flows, in the order given.
std::string DatedCsvText(const std::vector<DatedFlow>& flows);

// Up to `count` first lines of the text as they stand, for a preview: the
// byte-order mark and line ends removed.
std::vector<std::string> FirstLines(std::string_view text, std::size_t count);

}  // namespace quorvex::dated
