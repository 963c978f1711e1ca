#pragma once
// What a paste onto the grid of dated flows does with the clipboard's text.
// Lines of dates and amounts (tab-, comma- or semicolon-separated, as a
// spreadsheet or a bank's statement copies them) become rows from the current
// one on; one line without a tab or semicolon that reads as no date,amount row
// (a figure, a date, "1,234.56") goes into the current cell as it stands. The
// lines are read in the user's forms, as typed rows are.

#include <string>
#include <string_view>
#include <vector>

#include "core/locale.h"
#include "dated/dated_flows.h"

namespace quorvex::dated {

struct GridPaste {
    enum class Action {
        Nothing,    // the text is blank
        WriteCell,  // `cell` goes into the current cell
        WriteRows,  // `rows` are written from the current row down
        Refuse,     // nothing is pasted; `problem` says why
    };
    Action action = Action::Nothing;
    std::string cell;
    std::vector<DatedRow> rows;
    // "Nothing was pasted. The clipboard's line 2: \"2024-02-30\" is not a date."
    std::string problem;
};

GridPaste ReadGridPaste(std::string_view text, const Locale& forms);

}  // namespace quorvex::dated
