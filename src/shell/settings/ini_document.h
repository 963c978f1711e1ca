#pragma once
// A settings file in INI form, held as its lines so that writing a key changes
// that one line (or adds one) and leaves every other byte as it was: comments
// (";" or "#" first), blank lines, unknown sections and keys, the file's own
// casing and line endings (LF, CRLF, or CR alone as old Macs wrote them), a
// missing final line ending, a UTF-8 byte-order mark.
//
// Reading follows the Windows profile-string rules the settings were designed
// for: section and key names match without regard to (ASCII) case, blanks
// (spaces and tabs) around names and values are not part of them, a missing
// section or key gives the caller's default, and only room - 1 characters of
// a value are taken. A line is a section header when its first non-blank
// character is "["; a key line when it stands in a section, is not a comment
// and holds "=" (the key is what stands before the first "=").

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

class IniDocument {
public:
    IniDocument() = default;

    // Any text parses; lines that are neither headers, comments nor keys are
    // kept as they stand.
    static IniDocument Parse(std::string_view text);

    // The document as file text: exactly the parsed text when nothing was
    // written, with the changed and added lines otherwise.
    std::string Text() const;

    // The value of the first line for `key` in a section named `section` (the
    // first one that holds the key when the name occurs more than once), with
    // at most room - 1 bytes taken; `defaultText`, cut the same way, when there
    // is no such key. A key present with an empty value gives "".
    std::string Read(std::string_view section, std::string_view key, std::string_view defaultText,
                     std::size_t room = 5) const;

    // Sets the key's value: in place on the line Read would use (the blanks
    // and spelling around the value stay); otherwise as "key=value" after the
    // last line of the first such section that is neither blank nor a comment;
    // otherwise in a new section "[section]" at the end of the document,
    // after a blank line when the document has text. Added lines take the
    // document's line ending (the first one in it, LF when it has none).
    // Names must not hold "=", "]" or line breaks, nor values line breaks.
    void Write(std::string_view section, std::string_view key, std::string_view value);

private:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\n", "\r\n", "\r", or "" for a last line without one
    };

    void Insert(std::size_t index, std::string text);

    std::vector<Line> lines_;
    std::string ending_ = "\n";  // for added lines
};

}  // namespace quorvex
