// The settings file's reader and writer over any file text.
//
// Input: the section, the key, the value and the room of a read on four lines,
// then the file's text. Names and the value are made what a caller may write:
// no "=", "]" or line breaks in names, no line breaks in the value, no blanks
// around either, and no key that would read as a comment or a header.
//
// Properties: the file reads and writes back byte for byte; a read takes at most
// room - 1 characters; writing a key keeps every other byte of the file (the
// value replaced in place, or the new lines inserted in one piece); the key then
// reads back as written, also from the file text re-read; every other key
// reads as before.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ascii_chars.h"
#include "core/number_text.h"
#include "core/text_trim.h"
#include "fuzz_support.h"
#include "shell/settings/ini_document.h"

using namespace quorvex;
using namespace quorvex::fuzz;

namespace {

// Room for any value the input holds.
constexpr std::size_t kAllOfIt = 1 << 20;
// How many of the file's section and key names are checked against each other.
constexpr std::size_t kNamesChecked = 16;

std::string Without(std::string text, std::string_view refused) {
    std::erase_if(text, [&](char c) { return refused.find(c) != std::string_view::npos; });
    return std::string(Trimmed(text, kSpacesAndTabs));
}

// The section and key names the file spells, roughly as the reader finds them:
// enough to ask for every one.
std::pair<std::vector<std::string>, std::vector<std::string>> NamesIn(std::string_view text) {
    std::vector<std::string> sections;
    std::vector<std::string> keys;
    for (const std::string& line : Lines(text)) {
        const std::string_view trimmed = Trimmed(line, " \t\r");
        if (trimmed.starts_with("[")) {
            sections.emplace_back(
                Trimmed(trimmed.substr(1, trimmed.find(']') - 1), kSpacesAndTabs));
        } else if (const auto equals = trimmed.find('='); equals != std::string_view::npos) {
            keys.emplace_back(Trimmed(trimmed.substr(0, equals), kSpacesAndTabs));
        }
    }
    sections.resize(std::min(sections.size(), kNamesChecked));
    keys.resize(std::min(keys.size(), kNamesChecked));
    return {sections, keys};
}

// Whether `after` is `before` with `oldValue` at some place replaced by `value`.
bool ReplacedInPlace(const std::string& before, const std::string& after,
                     const std::string& oldValue, const std::string& value) {
    if (after.size() + oldValue.size() != before.size() + value.size()) {
        return false;
    }
    for (std::size_t i = 0; i + oldValue.size() <= before.size(); ++i) {
        if (before.compare(0, i, after, 0, i) != 0) {
            return false;
        }
        if (before.compare(i, oldValue.size(), oldValue) == 0 &&
            after.compare(i, value.size(), value) == 0 &&
            before.compare(i + oldValue.size(), std::string::npos, after, i + value.size(),
                           std::string::npos) == 0) {
            return true;
        }
    }
    return false;
}

// Whether `after` is `before` with one run of text inserted that holds `line`.
bool InsertedInOnePiece(const std::string& before, const std::string& after,
                        const std::string& line) {
    if (after.size() <= before.size()) {
        return false;
    }
    const std::size_t added = after.size() - before.size();
    std::size_t prefix = 0;
    while (prefix < before.size() && before[prefix] == after[prefix]) {
        ++prefix;
    }
    // The run may start anywhere up to the first difference (a run that
    // repeats the text before it could start at several); try each start.
    for (std::size_t i = prefix + 1; i-- > 0;) {
        if (before.compare(i, std::string::npos, after, i + added, std::string::npos) == 0 &&
            after.substr(i, added).find(line) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = Fields(AsText(data, size), 5);
    const std::string section = Without(fields[0], "=]\r\n");
    std::string key = Without(fields[1], "=]\r\n");
    if (!key.empty() && (key.front() == ';' || key.front() == '#' || key.front() == '[')) {
        key.insert(0, "k");
    }
    const std::string value = Without(fields[2], "\r\n");
    const double roomValue = LeadingValue(fields[3]);
    const std::size_t room =
        roomValue > 0 && roomValue < 1000 ? static_cast<std::size_t>(roomValue) : 5;
    const std::string& text = fields[4];

    IniDocument document = IniDocument::Parse(text);
    Require(document.Text() == text, "a file reads and writes back byte for byte");
    const std::string cut = document.Read(section, key, value, room);
    Require(cut.size() + 1 <= std::max<std::size_t>(room, 1), "a read takes at most room - 1",
            Quoted(cut));

    const auto [sections, keys] = NamesIn(text);
    std::vector<std::string> before;
    for (const std::string& s : sections) {
        for (const std::string& k : keys) {
            before.push_back(document.Read(s, k, "\x01", kAllOfIt));
        }
    }

    // A key is missing when two different defaults both come back: the file
    // may hold either one as a value.
    const std::string missing = "\x01";
    const std::string oldValue = document.Read(section, key, missing, kAllOfIt);
    const bool present =
        oldValue != missing || document.Read(section, key, "\x02", kAllOfIt) != "\x02";
    document.Write(section, key, value);
    const std::string after = document.Text();
    const std::string what = Quoted(section) + " " + Quoted(key) + " " + Quoted(value);
    if (present) {
        Require(ReplacedInPlace(text, after, oldValue, value),
                "a key written in place changes its value alone", what);
    } else {
        Require(InsertedInOnePiece(text, after, key + "=" + value),
                "a key added goes in as one run of new lines", what);
    }
    Require(document.Read(section, key, missing, kAllOfIt) == value, "a key written reads back",
            what);
    Require(IniDocument::Parse(after).Read(section, key, missing, kAllOfIt) == value,
            "a key written reads back from the file text", what);

    std::size_t index = 0;
    for (const std::string& s : sections) {
        for (const std::string& k : keys) {
            const bool written = EqualsIgnoringCase(s, section) && EqualsIgnoringCase(k, key);
            Require(written || document.Read(s, k, "\x01", kAllOfIt) == before[index],
                    "writing a key leaves the others as they read",
                    what + " changed " + Quoted(s) + " " + Quoted(k));
            ++index;
        }
    }
    return 0;
}
