// The worksheet file's reader and writer over any file text.
//
// Input: a choice byte giving the grid's number of rows (0 to 255), then the
// file's text.
//
// Properties: reading fills exactly the grid's rows; what is read, written and
// read again is the same cell texts, the rows after the last amount aside (the
// file leaves those out); writing what was read again gives the same bytes; the
// name a worksheet is saved under gains the extension once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cashflow/worksheet_file.h"
#include "fuzz_support.h"

using namespace quorvex::cashflow;
using namespace quorvex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const int gridRows = input.choice;
    const std::vector<WorksheetRow> rows = ParseWorksheetFile(input.rest, gridRows);
    Require(rows.size() == static_cast<std::size_t>(gridRows), "reading fills the grid's rows");

    // The file keeps the rows up to the last one with an amount.
    std::vector<WorksheetRow> kept = rows;
    std::size_t end = kept.size();
    while (end > 0 && kept[end - 1].amount.empty()) {
        --end;
    }
    for (std::size_t i = end; i < kept.size(); ++i) {
        kept[i] = WorksheetRow{};
    }

    const std::string written = WorksheetFileText(rows);
    const std::vector<WorksheetRow> again = ParseWorksheetFile(written, gridRows);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Require(again[i] == kept[i], "a worksheet read, written and read again is the same",
                "row " + std::to_string(i + 1) + ": " + Quoted(kept[i].amount) + " " +
                    Quoted(kept[i].count) + " came back as " + Quoted(again[i].amount) + " " +
                    Quoted(again[i].count));
    }
    Require(WorksheetFileText(again) == written, "a worksheet written again gives the same bytes");

    const std::string name(input.rest.substr(0, input.rest.find('\n')));
    const std::string saved = WithWorksheetExtension(name);
    Require(saved.size() >= 4 && saved[saved.size() - 4] == '.', "a saved name has an extension",
            Quoted(saved));
    Require(WithWorksheetExtension(saved) == saved, "the extension is added once", Quoted(saved));
    return 0;
}
