// The dated flows' CSV reader over any file text.
//
// Input: a choice byte (its low nibble the date column, its high nibble the
// amount column, 15 meaning "found from the file"), then the file's text.
//
// Properties: a file read fails naming a line of the file, and then imports
// nothing; a file read gives as many rows as flows; what is read, written and
// read again gives the same flows; the flows' answers come back or refuse with
// a sentence, never a crash.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/calc_error.h"
#include "dated/dated_analysis.h"
#include "dated/dated_csv.h"
#include "fuzz_support.h"

using namespace quorvex::dated;
using namespace quorvex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choice input;
    if (!SplitChoice(data, size, input)) {
        return 0;
    }
    const int dateColumn = input.choice & 0x0F;
    const int amountColumn = input.choice >> 4;
    std::optional<CsvColumns> columns;
    if (dateColumn != 15 && amountColumn != 15) {
        columns = CsvColumns{dateColumn, amountColumn};
    }
    const CsvImport read = ReadDatedCsv(input.rest, columns);
    if (!read.ok()) {
        Require(read.problem.starts_with("Line ") ||
                    read.problem.starts_with("The date and the amount"),
                "a refused file names the line", Quoted(read.problem));
        Require(read.rows.empty() && read.flows.empty(), "a refused file imports nothing");
        return 0;
    }
    Require(read.rows.size() == read.flows.size(), "every row read is a flow");

    const std::string written = DatedCsvText(read.flows);
    const CsvImport again = ReadDatedCsv(written);
    Require(again.ok(), "a written file reads back", Quoted(again.problem));
    Require(again.flows == read.flows, "a file written and read again gives the same flows");

    try {
        const DatedAnswers answers = AnswerDatedQuestion({read.rows, "8", "", true});
        Require(!answers.lines.empty(), "the answers have lines");
    } catch (const quorvex::CalcError& error) {
        Require(std::string_view(error.what()).size() > 0, "a refusal says why");
    }
    return 0;
}
