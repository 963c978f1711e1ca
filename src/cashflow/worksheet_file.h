#pragma once
// The worksheet file: the cell texts of the grid's rows as plain text, one line
// per row ("amount<TAB>count" and CR LF), from the first row to the last row
// holding an amount, then one empty line. The texts go into the file as the
// grid holds them and come back out without reformatting, so a saved worksheet
// reopens with the same cell texts in the same rows.
//
// The file holds single-byte text; the caller converts the cell texts.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/worksheet.h"
#include "core/safe_file.h"

namespace quorvex::cashflow {

// The name a worksheet is saved under: when the fourth character from the end
// is not "." the ".cal" extension is added ("plan" gives "plan.cal", "plan.Cal"
// stays, "my.data" gives "my.data.cal").
std::string WithWorksheetExtension(std::string name);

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

struct WorksheetFileRead {
    bool ok = true;
    std::string error;  // the reason when !ok
    std::vector<WorksheetRow> rows;
};

// Reads a worksheet file into `gridRows` rows, or without a grid size into as
// many rows as it holds (ParseWholeWorksheetFile). A missing or unreadable file
// is a failure with the reason.
WorksheetFileRead ReadWorksheetFile(const std::string& path,
                                    std::optional<int> gridRows = std::nullopt);

// The message for a file that could not be read: "The worksheet could not be
// read from plan.cal: No such file or directory."
std::string WorksheetReadFailureText(std::string_view path, std::string_view reason);

}  // namespace quorvex::cashflow
