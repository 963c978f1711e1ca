/*
 * Reads and writes the loan file. The file is a marker line with a format version, followed by one
 * key=value line for each key Keys lists: header, due, term, the five initial-term fields and 18
 * subsequent-term cells. LoanFileText writes every key in that order, with the loan moved into
 * United States forms and its texts escaped. ParseLoanFile walks the lines; it checks the UTF-8
 * and the marker, finds each key, refuses unknown and repeated keys, and lets StoreValue unescape
 * and check each value before TextOf places it. Every key must appear once, and the first problem
 * ends the read with a reason that names its line.
 */
#include "amortization/loan_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/small_file.h"

namespace quorvex::amortization {

namespace {

// The words of the due and term keys; WordOf falls back to the first entry of each.
constexpr std::array<std::pair<std::string_view, Timing>, 2> kDueWords = {{
    {"end", Timing::EndOfPeriod},
    {"beginning", Timing::BeginningOfPeriod},
}};
constexpr std::array<std::pair<std::string_view, TermKind>, 4> kTermWords = {{
    {"monthly", TermKind::Monthly},
    {"quarterly", TermKind::Quarterly},
    {"annual", TermKind::Annual},
    {"biweekly", TermKind::BiWeekly},
}};

// What a key's value is, and so where it goes and which texts it takes.
enum class ValueKind { Header, Due, Term, Rate, Principal, Payments, Payment, Date, TermCell };

// One key of the file: its name as written, where its value goes and, for a cell, its table
// position.
struct Key {
    std::string name;
    ValueKind kind;
    // For a cell of the subsequent terms: its row (0 to 5) and column
    // (number of payments, rate, payment).
    std::size_t row = 0;
    std::size_t column = 0;
};

// Every key in the order the file is written.
const std::vector<Key>& Keys() {
    // Built once, on the first call. ParseLoanFile indexes its seenOn vector by position in this
    // list, so the order here also sets which missing key is reported first.
    static const std::vector<Key> keys = [] {
        std::vector<Key> list = {
            {"header", ValueKind::Header},       {"due", ValueKind::Due},
            {"term", ValueKind::Term},           {"rate", ValueKind::Rate},
            {"principal", ValueKind::Principal}, {"payments", ValueKind::Payments},
            {"payment", ValueKind::Payment},     {"first-payment-date", ValueKind::Date},
        };
        constexpr std::array<std::string_view, 3> kColumns = {"payments", "rate", "payment"};
        for (std::size_t row = 0; row < kSubsequentTermRows; ++row) {
            // Yields names from "subsequent-1-payments" through "subsequent-6-payment", row by
            // row.
            for (std::size_t column = 0; column < kColumns.size(); ++column)
                list.push_back(
                    {"subsequent-" + std::to_string(row + 1) + "-" + std::string(kColumns[column]),
                     ValueKind::TermCell, row, column});
        }
        return list;
    }();
    return keys;
}

// Where the text of a key other than due and term goes.
std::string& TextOf(LoanFile& file, const Key& key) {
    LoanInput& fields = file.loan.fields;
    // Due and term have no text. StoreValue returns before reaching here for them, and
    // LoanFileText writes them itself, so only header really takes the default.
    switch (key.kind) {
        case ValueKind::Rate:
            return fields.rate;
        case ValueKind::Principal:
            return fields.principal;
        case ValueKind::Payments:
            return fields.payments;
        case ValueKind::Payment:
            return fields.payment;
        case ValueKind::Date:
            return fields.firstPaymentDate;
        case ValueKind::TermCell: {
            SubsequentTerm& term = file.loan.terms.at(key.row);
            // Column 0 is payments and column 1 is rate; any other column is payment.
            return key.column == 0 ? term.payments : key.column == 1 ? term.rate : term.payment;
        }
        default:
            return file.header;
    }
}

// The word for a value; an enum value missing from the table is written as the first word.
template <typename T, std::size_t N>
std::string_view WordOf(const std::array<std::pair<std::string_view, T>, N>& words, T value) {
    for (const auto& [word, meaning] : words) {
        if (meaning == value)
            return word;
    }
    return words[0].first;
}

// Exact, case-sensitive match, so "Monthly" names no term.
template <typename T, std::size_t N>
std::optional<T> MeaningOf(const std::array<std::pair<std::string_view, T>, N>& words,
                           std::string_view word) {
    for (const auto& [known, meaning] : words) {
        if (known == word)
            return meaning;
    }
    return std::nullopt;
}

// Worked example: for kDueWords this gives "end" or "beginning", each quoted; three or more words
// are joined with commas and a final " or ".
template <typename T, std::size_t N>
std::string WordList(const std::array<std::pair<std::string_view, T>, N>& words) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0)
            list += i + 1 == N ? " or " : ", ";
        list += "\"" + std::string(words[i].first) + "\"";
    }
    return list;
}

bool IsControl(unsigned char c) {
    // Covers the C0 controls and DEL; bytes 0x80 and above are not controls, so UTF-8 text passes
    // through unchanged.
    return c < 0x20 || c == 0x7f;
}

// The text with its control characters written as escapes, and its
// backslashes doubled when the text goes into a file (a message shows them as
// they are).
std::string Escaped(std::string_view text, bool doubleBackslashes = true) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += doubleBackslashes ? "\\\\" : "\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Every other control byte becomes two uppercase hex digits; for example 0x1B is
                // written as \x1B.
                if (IsControl(c)) {
                    out += "\\x";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The value's text with its escapes undone; nothing for a backslash that
// starts no escape.
std::optional<std::string> Unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // A backslash that ends the value has nothing to escape and fails the read.
        if (++i == value.size())
            return std::nullopt;
        switch (value[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Two characters must follow the x, so a value ending in "\x1" fails.
                if (i + 2 >= value.size())
                    return std::nullopt;
                const int high = HexDigit(value[i + 1]);
                const int low = HexDigit(value[i + 2]);
                // Only control bytes may be written as \x escapes, so "\x41" is refused even
                // though it reads as a byte.
                if (high < 0 || low < 0 || !IsControl(static_cast<unsigned char>(high * 16 + low)))
                    return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        unsigned int point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            point = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            point = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            point = c & 0x07u;
        } else {
            return false;
        }
        // The sequence's last byte, at i + extra, must lie inside the text.
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            point = (point << 6) | (next & 0x3Fu);
        }
        // The smallest code point each length may carry. For example, E0 80 80 decodes to 0, below
        // 0x800, and is refused as overlong; ED A0 80 gives 0xD800, a surrogate.
        const unsigned int least[] = {0, 0x80, 0x800, 0x10000};
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// The characters a figure field can come to hold, typed, pasted or solved.
bool IsFigureText(std::string_view text) {
    // An empty text passes this check.
    for (const char c : text) {
        if (std::string_view("0123456789.,+-$()Ee ").find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

LoanFileRead Failure(std::string reason) {
    LoanFileRead read;
    read.ok = false;
    read.error = std::move(reason);
    return read;
}

std::string OnLine(std::size_t line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

// Worked example: a 50-character value keeps 37 characters plus "..." for 40 in all.
std::string Quoted(std::string_view text) {
    // The reason is shown in a message box: the value as the file writes it
    // keeps any control character visible, and a long one is cut short.
    std::string shown = Escaped(text, false);
    if (shown.size() > 40)
        shown = shown.substr(0, 37) + "...";
    return "\"" + shown + "\"";
}

// Checks the marker line; the reason when it is not this version's.
std::optional<std::string> MarkerProblem(std::string_view line) {
    // The marker must be followed by a space and nothing else but the version digits.
    const std::string prefix = std::string(kLoanFileMarker) + " ";
    if (!line.starts_with(prefix))
        return "this is not a Quorvex loan file";
    const std::string_view version = line.substr(prefix.size());
    int number = 0;
    // from_chars takes no leading '+' or whitespace. A leading '-' does parse, and is caught by
    // number < 1, as is "0".
    const auto [end, error] =
        std::from_chars(version.data(), version.data() + version.size(), number);
    if (version.empty() || error != std::errc() || end != version.data() + version.size() ||
        number < 1) {
        // A version with too many digits for an int is taken to be from a newer program.
        if (error == std::errc::result_out_of_range)
            return OnLine(1, "the format version " + Quoted(version) +
                                 " is newer than this version of Quorvex reads (" +
                                 std::to_string(kLoanFileVersion) + ")");
        return OnLine(1, "the format version " + Quoted(version) + " is not a version number");
    }
    // A version above kLoanFileVersion gets its own reason, without a line number.
    if (number > kLoanFileVersion)
        return "the file is in format " + std::to_string(number) +
               ", written by a newer version of Quorvex; this version reads format " +
               std::to_string(kLoanFileVersion) + " and older";
    return std::nullopt;
}

// Stores the option a word names; the reason when it names none.
template <typename T, std::size_t N>
std::optional<std::string> StoreChoice(const Key& key, std::string_view word,
                                       const std::array<std::pair<std::string_view, T>, N>& words,
                                       T& target) {
    const std::optional<T> meaning = MeaningOf(words, word);
    if (!meaning)
        return key.name + " " + Quoted(word) + " is not " + WordList(words);
    target = *meaning;
    return std::nullopt;
}

// Checks and stores one value; the reason when the value does not fit its key.
std::optional<std::string> StoreValue(const Key& key, std::string_view raw, LoanFile& file) {
    // Values are unescaped first, so every check below sees the text the loan will hold.
    const std::optional<std::string> value = Unescaped(raw);
    if (!value)
        return key.name + " " + Quoted(raw) + " has a \"\\\" that starts no escape";
    switch (key.kind) {
        case ValueKind::Header:
            // The header takes any text, control characters included.
            break;
        case ValueKind::Due:
            return StoreChoice(key, *value, kDueWords, file.loan.timing);
        case ValueKind::Term:
            return StoreChoice(key, *value, kTermWords, file.loan.termKind);
        case ValueKind::Date:
            for (const char c : *value) {
                if (IsControl(static_cast<unsigned char>(c)))
                    return key.name + " " + Quoted(*value) + " holds a control character";
            }
            break;
        default:
            // FigureValue reads in its default, United States forms, which is what the file is
            // written in. A text such as "1E999" reads as infinite and is refused; an empty figure
            // reads as 0 and passes.
            if (!IsFigureText(*value))
                return key.name + " " + Quoted(*value) + " is not a figure";
            if (!std::isfinite(FigureValue(*value)))
                return key.name + " " + Quoted(*value) + " is out of range";
            break;
    }
    // Only a value that passed its checks reaches the loan.
    TextOf(file, key) = *value;
    return std::nullopt;
}

}  // namespace

bool LoanFile::operator==(const LoanFile& other) const {
    // The forms and both option groups are compared as well as every text.
    const auto sameTerm = [](const SubsequentTerm& a, const SubsequentTerm& b) {
        return a.payments == b.payments && a.rate == b.rate && a.payment == b.payment;
    };
    const LoanInput& a = loan.fields;
    const LoanInput& b = other.loan.fields;
    if (header != other.header || loan.forms != other.loan.forms ||
        loan.termKind != other.loan.termKind || loan.timing != other.loan.timing ||
        a.firstPaymentDate != b.firstPaymentDate || a.principal != b.principal ||
        a.rate != b.rate || a.payments != b.payments || a.payment != b.payment)
        return false;
    for (std::size_t row = 0; row < loan.terms.size(); ++row) {
        if (!sameTerm(loan.terms[row], other.loan.terms[row]))
            return false;
    }
    return true;
}

std::string LoanFileText(const LoanFile& file) {
    std::string text = std::string(kLoanFileMarker) + " " + std::to_string(kLoanFileVersion) + "\n";
    // The file holds the United States forms, whatever the window's are.
    // TextOf hands out the texts for writing too.
    LoanFile source{file.header, LoanInForms(file.loan, Locale::UnitedStates())};
    for (const Key& key : Keys()) {
        text += key.name + "=";
        switch (key.kind) {
            case ValueKind::Due:
                // Due and term are written as words straight from the loan; their text does not
                // depend on the forms.
                text += WordOf(kDueWords, file.loan.timing);
                break;
            case ValueKind::Term:
                text += WordOf(kTermWords, file.loan.termKind);
                break;
            default:
                text += Escaped(TextOf(source, key));
        }
        text += "\n";
    }
    return text;
}

LoanFileRead ParseLoanFile(std::string_view text) {
    // A NUL byte anywhere rejects the whole text before any line is read.
    if (text.find('\0') != std::string_view::npos)
        return Failure("this is not a Quorvex loan file: it holds binary data");
    // A byte-order mark, as some editors write, is no part of the marker.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    LoanFileRead read;
    const std::vector<Key>& keys = Keys();
    std::vector<std::size_t> seenOn(keys.size(), 0);
    std::size_t lineNumber = 0;
    // A last line without '\n' is still read. A trailing '\n' adds no empty line, because the loop
    // stops once the text is used up.
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // CRLF line ends read like LF.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Checked before the marker, so a first line that is not UTF-8 is reported only as not
        // being a loan file.
        if (!IsUtf8(line))
            return Failure(lineNumber == 1 ? "this is not a Quorvex loan file"
                                           : OnLine(lineNumber, "the text is not UTF-8"));
        if (lineNumber == 1) {
            if (auto problem = MarkerProblem(line))
                return Failure(*problem);
            continue;
        }
        // Blank and '#' lines are skipped only after the marker line.
        if (line.empty() || line.starts_with('#'))
            continue;
        // The line is split at the first '=', so a value may itself contain '='.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return Failure(OnLine(lineNumber, Quoted(line) + " is no key=value line"));
        const std::string_view name = line.substr(0, equals);
        std::size_t index = 0;
        while (index < keys.size() && keys[index].name != name)
            ++index;
        if (index == keys.size())
            return Failure(OnLine(lineNumber, "the key " + Quoted(name) + " is unknown"));
        // seenOn holds the line where a key was first seen; line numbers start at 1, so 0 means
        // not yet seen.
        if (seenOn[index] != 0)
            return Failure(OnLine(lineNumber, std::string(name) +
                                                  " is given twice (first on line " +
                                                  std::to_string(seenOn[index]) + ")"));
        seenOn[index] = lineNumber;
        // The value is stored straight into read.file; on a failure the partly filled file is
        // dropped. The parsed loan keeps its default United States forms, which matches how the
        // file is written.
        if (auto problem = StoreValue(keys[index], line.substr(equals + 1), read.file))
            return Failure(OnLine(lineNumber, *problem));
    }
    // Reached by an empty text or one holding only a byte-order mark.
    if (lineNumber == 0)
        return Failure("the file is empty");
    // A file with only the marker line fails here, naming header first because of the key order.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (seenOn[i] == 0)
            return Failure("the line for " + keys[i].name + " is missing");
    }
    return read;
}

LoanFileRead ReadLoanFile(const std::string& path) {
    // ReadSmallFile reads at most kMaxLoanFileBytes; a missing file and a read error give separate
    // reasons.
    const FileContents contents = ReadSmallFile(path, kMaxLoanFileBytes);
    if (!contents.found)
        return Failure("No such file or directory");
    if (!contents.ok)
        return Failure(contents.error);
    return ParseLoanFile(contents.text);
}

bool StartsAsLoanFile(std::string_view firstBytes) {
    // Skips a byte-order mark as the parser does, but looks only at the marker, not at the
    // version.
    if (firstBytes.starts_with("\xEF\xBB\xBF"))
        firstBytes.remove_prefix(3);
    return firstBytes.starts_with(std::string(kLoanFileMarker) + " ");
}

std::string LoanReadFailureText(std::string_view path, std::string_view reason) {
    return "The loan could not be read from " + std::string(path) + ": " + std::string(reason) +
           ".";
}

}  // namespace quorvex::amortization
