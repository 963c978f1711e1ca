#pragma once
// The worksheet file: the cell texts of the grid's rows as plain text, one line
// per row ("amount<TAB>count" and CR LF), from the first row to the last row
// holding an amount, then one empty line. The texts go into the file as the
// grid holds them and come back out without reformatting, so a saved worksheet
// reopens with the same cell texts in the same rows.
//
// The file holds single-byte text; the caller converts the cell texts.
//
// The file always holds numbers in the United States forms ("1,234.50"), so a
// worksheet saved on one machine reopens with the same amounts on any other.
// A window working in other forms rewrites its cells with RowsInFileForms
// before saving and RowsInUserForms after opening; in the United States forms
// nothing changes, so their files stay exactly as they always were.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/worksheet.h"
#include "core/locale.h"
#include "core/safe_file.h"

namespace quorvex::cashflow {

// The name a worksheet is saved under: when the fourth character from the end
// is not "." the ".cal" extension is added ("plan" gives "plan.cal", "plan.Cal"
// stays, "my.data" gives "my.data.cal").
std::string WithWorksheetExtension(std::string name);

// The rows with every cell that is a number in the user's forms rewritten in
// the United States forms, exactly ("1.234,50" is "1,234.50"); a cell that
// is no number there (a label, a slip) stays as it is.
std::vector<WorksheetRow> RowsInFileForms(std::span<const WorksheetRow> rows,
                                          const Locale& userForms);
// The other way: a file's cells, numbers in the United States forms, in the
// user's forms.
std::vector<WorksheetRow> RowsInUserForms(std::span<const WorksheetRow> rows,
                                          const Locale& userForms);

// The file's bytes for these rows; rows after the last one whose amount is
// not empty are left out, even when they hold counts.
std::string WorksheetFileText(std::span<const WorksheetRow> rows);

// The grid's `gridRows` data rows after reading the file's text: every row is
// emptied, then the lines fill rows 1, 2, 3 ... A line ends at CR, CR LF or
// LF. Reading stops at the end of the text, after the first line without a
// TAB (that row's count cell receives the whole line), or when every row is
// filled.
std::vector<WorksheetRow> ParseWorksheetFile(std::string_view text, int gridRows);

// Every row the file's text holds, however many, read as ParseWorksheetFile
// reads them; the empty rows after the last one with any text are left out.
std::vector<WorksheetRow> ParseWholeWorksheetFile(std::string_view text);

// Saves the rows crash-safely: a failure leaves an existing file as it was.
FileResult SaveWorksheetFile(const std::string& path, std::span<const WorksheetRow> rows);

// The most bytes a worksheet file may hold. A saved worksheet takes a few
// kilobytes; anything much larger is some other file, and the reading stops
// there rather than filling memory.
inline constexpr std::size_t kMaxWorksheetFileBytes = 1024 * 1024;

// Why a file's bytes cannot be a worksheet: NUL bytes, other control bytes
// than TAB, CR and LF, or no line holding a TAB (every saved worksheet has
// one). None for a file that may be one.
std::optional<std::string> NotWorksheetReason(std::string_view text);

struct WorksheetFileRead {
    bool ok = true;
    std::string error;  // the reason when !ok
    std::vector<WorksheetRow> rows;
};

// Reads a worksheet file into `gridRows` rows, or without a grid size into as
// many rows as it holds (ParseWholeWorksheetFile). A missing or unreadable
// file, one larger than kMaxWorksheetFileBytes and one that is no worksheet
// (NotWorksheetReason) are failures with the reason, and no rows.
WorksheetFileRead ReadWorksheetFile(const std::string& path,
                                    std::optional<int> gridRows = std::nullopt);

// The message for a file that could not be read: "The worksheet could not be
// read from plan.cal: No such file or directory." The path is shown escaped,
// its end kept when it is long (ShownPath).
std::string WorksheetReadFailureText(std::string_view path, std::string_view reason);

}  // namespace quorvex::cashflow
