/*
 * Parses INI text into lines that each keep their own ending, reads and writes key values by
 * classifying each line as it is met, and rebuilds the text by joining the lines back together.
 * Parse splits on LF, CRLF or a lone CR and records the first ending seen for lines added later.
 * Classify works out a line's kind and the span of its name and value without storing anything, so
 * Read and Write rescan every line on each call. Write either replaces a value's span in place or
 * adds lines through Insert, which also gives a former last line an ending.
 */
#include "shell/settings/ini_document.h"

#include "core/ascii_chars.h"
#include "core/text_trim.h"

#include <optional>

namespace quorvex {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What one line of the file is, and where its parts stand in it.
struct LineMeaning {
    enum class Kind { Blank, Comment, Header, Key, Other } kind = Kind::Other;
    std::string_view name;       // section name of a header, key name of a key line
    std::size_t valueBegin = 0;  // a key line's value is text[valueBegin, valueEnd)
    std::size_t valueEnd = 0;
};

// The result holds offsets into text and a name that views it, so it is valid only while that text
// lives unchanged; Write uses the offsets before it edits the line.
LineMeaning Classify(std::string_view text, bool firstLine) {
    LineMeaning meaning;
    // A byte-order mark opens the first line of a file saved by some editors;
    // it is kept but not read as part of a name.
    std::size_t start = firstLine && text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    while (start < text.size() && IsBlank(text[start], kSpacesAndTabs))
        ++start;
    // A line of only blanks, or of nothing but the byte-order mark, counts as blank.
    if (start == text.size()) {
        meaning.kind = LineMeaning::Kind::Blank;
    } else if (text[start] == ';' || text[start] == '#') {
        meaning.kind = LineMeaning::Kind::Comment;
    } else if (text[start] == '[') {
        meaning.kind = LineMeaning::Kind::Header;
        // A header without "]" takes the rest of the line as its name, so "[Settings" names
        // Settings.
        const std::size_t close = text.find(']', start + 1);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        meaning.name = Trimmed(text.substr(start + 1, end - start - 1), kSpacesAndTabs);
    } else if (const std::size_t equals = text.find('=', start); equals != std::string_view::npos) {
        meaning.kind = LineMeaning::Kind::Key;
        meaning.name = Trimmed(text.substr(start, equals - start), kSpacesAndTabs);
        std::size_t begin = equals + 1;
        while (begin < text.size() && IsBlank(text[begin], kSpacesAndTabs))
            ++begin;
        std::size_t end = text.size();
        while (end > begin && IsBlank(text[end - 1], kSpacesAndTabs))
            --end;
        meaning.valueBegin = begin;
        meaning.valueEnd = end;
    }
    return meaning;
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument document;
    // ending_ keeps its LF default when no line has an ending, as in a file without any line
    // break.
    bool endingSeen = false;
    while (!text.empty()) {
        // A line ends at LF, CRLF, or a CR alone (files from old Macs).
        const std::size_t end = text.find_first_of("\r\n");
        Line line;
        if (end == std::string_view::npos) {
            // A last line without an ending keeps an empty one, so Text gives the file back byte
            // for byte.
            line.text = std::string(text);
            text = {};
        } else {
            // substr stops at the end of the text, so a CR as the very last character is read as a
            // lone CR.
            const bool crlf = text.substr(end, 2) == "\r\n";
            line.text = std::string(text.substr(0, end));
            line.ending = crlf ? "\r\n" : std::string(1, text[end]);
            text.remove_prefix(end + line.ending.size());
            if (!endingSeen) {
                document.ending_ = line.ending;
                endingSeen = true;
            }
        }
        document.lines_.push_back(std::move(line));
    }
    return document;
}

std::string IniDocument::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

std::string IniDocument::Read(std::string_view section, std::string_view key,
                              std::string_view defaultText, std::size_t room) const {
    // Room 0 and room 1 both take nothing; room 5 takes at most 4 bytes, so "12345" reads as
    // "1234".
    const std::size_t taken = room == 0 ? 0 : room - 1;
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view text = lines_[i].text;
        // Only the first line may begin with the byte-order mark.
        const LineMeaning meaning = Classify(text, i == 0);
        if (meaning.kind == LineMeaning::Kind::Header) {
            // Every header sets or clears inSection, so each occurrence of a repeated section name
            // is searched, and the first matching key in file order wins.
            inSection = EqualsIgnoringCase(meaning.name, section);
        } else if (inSection && meaning.kind == LineMeaning::Kind::Key &&
                   EqualsIgnoringCase(meaning.name, key)) {
            const std::string_view value =
                text.substr(meaning.valueBegin, meaning.valueEnd - meaning.valueBegin);
            return std::string(value.substr(0, taken));
        }
    }
    return std::string(defaultText.substr(0, taken));
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    bool inSection = false;
    // Only the first occurrence of the section is tracked for placing a new key; later repeats are
    // searched for the key but never receive an added line.
    bool inFirstSection = false;
    bool sectionSeen = false;
    // The last line of the first such section that is neither blank nor a comment.
    std::optional<std::size_t> lastContent;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string& text = lines_[i].text;
        const LineMeaning meaning = Classify(text, i == 0);
        if (meaning.kind == LineMeaning::Kind::Header) {
            inSection = EqualsIgnoringCase(meaning.name, section);
            inFirstSection = inSection && !sectionSeen;
            sectionSeen = sectionSeen || inSection;
        } else if (inSection && meaning.kind == LineMeaning::Kind::Key &&
                   EqualsIgnoringCase(meaning.name, key)) {
            // Only the value's span is replaced, so "Due = 1 " becomes "Due = 2 " with its blanks
            // and key spelling kept.
            text.replace(meaning.valueBegin, meaning.valueEnd - meaning.valueBegin, value);
            return;
        }
        // This test runs after the header test, so the first section's own header counts as
        // content: a section with no keys gets the new key right under its header.
        if (inFirstSection && meaning.kind != LineMeaning::Kind::Blank &&
            meaning.kind != LineMeaning::Kind::Comment) {
            lastContent = i;
        }
    }

    std::string keyLine = std::string(key) + "=" + std::string(value);
    if (lastContent) {
        Insert(*lastContent + 1, std::move(keyLine));
        return;
    }
    // The blank separating line is added only when the last line is not already blank; an empty
    // document gets none.
    if (!lines_.empty() &&
        Classify(lines_.back().text, lines_.size() == 1).kind != LineMeaning::Kind::Blank) {
        Insert(lines_.size(), "");
    }
    // The section name is written as the caller spells it.
    Insert(lines_.size(), "[" + std::string(section) + "]");
    Insert(lines_.size(), std::move(keyLine));
}

void IniDocument::Insert(std::size_t index, std::string text) {
    // A line inserted after a last line that had no ending gives that line one.
    if (index > 0 && lines_[index - 1].ending.empty())
        lines_[index - 1].ending = ending_;
    // Every inserted line takes ending_, a new last line included.
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  Line{std::move(text), ending_});
}

}  // namespace quorvex
