#pragma once
// Comma-separated values as RFC 4180 writes them: fields joined by commas, each
// record ended by CR LF, and a field that holds a comma, a double quote, a CR or
// an LF enclosed in double quotes with its own double quotes doubled. Other
// fields are written as they are, so plain numbers stay unquoted.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvex {

// A field as it stands in a record: `a"b` gives `"a""b"`, `12.5` stays `12.5`.
std::string CsvField(std::string_view field);

// Builds a CSV text one record at a time.
class CsvWriter {
public:
    // Appends one record: the fields in order, then CR LF.
    void AddRecord(std::initializer_list<std::string_view> fields);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace quorvex
