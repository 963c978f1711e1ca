#pragma once
// A small reader of RFC 4180 text, for tests that read written CSV files back
// with a reader of their own rather than trusting the writer's.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvex::testing {

using Record = std::vector<std::string>;

// The records of a CSV text whose records all end in CR LF. A bare CR or LF
// outside quotes, or text after a closing quote, fails the test.
inline std::vector<Record> ReadCsv(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') {
            ++at;
            for (;;) {
                if (at >= text.size()) {
                    ADD_FAILURE() << "a quoted field is not closed";
                    return records;
                }
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at++];
            }
        } else {
            while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n')
                field += text[at++];
        }
        if (at < text.size() && text[at] == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++at;
        } else if (text.substr(at, 2) == "\r\n") {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            at += 2;
        } else {
            ADD_FAILURE() << "unexpected character at " << at;
            return records;
        }
    }
    EXPECT_TRUE(record.empty() && field.empty()) << "the last record has no CR LF";
    return records;
}

}  // namespace quorvex::testing
