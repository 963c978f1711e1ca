/*
 * Writes CSV text: CsvField quotes a field only when it must, and CsvWriter passes each field of a
 * record through it into one growing text.
 */
#include "core/csv.h"

namespace quorvex {

std::string CsvField(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(field);
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

void CsvWriter::AddRecord(std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const std::string_view field : fields) {
        // Commas go only between fields, so an empty field list still adds a record holding just
        // CR LF.
        if (!first)
            text_ += ',';
        first = false;
        text_ += CsvField(field);
    }
    text_ += "\r\n";
}

}  // namespace quorvex
