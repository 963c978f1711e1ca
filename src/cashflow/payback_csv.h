#pragma once
// The payback table as comma-separated values, for spreadsheets and other
// programs to read: one heading record, then one record per period. The
// cumulative value is the exact sum, with a decimal point, two decimals and no
// grouping ("-636.36"), where the window rounds it to a whole amount.

#include <string>

#include "cashflow/payback_table.h"

namespace quorvex::cashflow {

// The heading record's fields, in order.
inline constexpr const char* kPaybackCsvHeadings[] = {"period", "cumulative present value"};

std::string PaybackCsvText(const PaybackTable& table);

}  // namespace quorvex::cashflow
