#include "cashflow/payback_csv.h"

#include "core/csv.h"
#include "core/format_value.h"

namespace quorvex::cashflow {

std::string PaybackCsvText(const PaybackTable& table) {
    CsvWriter csv;
    csv.AddRecord({kPaybackCsvHeadings[0], kPaybackCsvHeadings[1]});
    for (const PaybackLine& line : table.lines) {
        // A plain picture: no grouping, and no minus on a value that rounds to
        // zero. Files are read by other programs: always the United States forms.
        csv.AddRecord({line.period, FormatValue(line.value, "0.00", Locale::UnitedStates())});
    }
    return csv.Text();
}

}  // namespace quorvex::cashflow
