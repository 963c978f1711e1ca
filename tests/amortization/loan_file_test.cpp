// The loan file's text: every input written and read back, the exact bytes of
// a known loan, and the reasons a file is refused with.

#include "amortization/loan_file.h"

#include <gtest/gtest.h>

#include "case_names.h"

namespace quorvex::amortization {
namespace {

// A loan with a different text in every input, a header of two lines with the
// characters the file escapes, and every subsequent term in use.
LoanFile EveryInput() {
    LoanFile file;
    // The header mixes a line break, a backslash, a tab and a control byte. A round trip matches
    // only if the writer escapes each one and the reader turns every escape back into the same
    // character.
    file.header = "Smith mortgage\nFirst National \\ Bank\tbranch 4\x01";
    // Fields run date, principal, rate, number of payments and payment. They are texts with their
    // commas, and a read must give back these exact strings.
    file.loan.fields = {"Feb 1, 2027", "250,000", "6.5", "360", "1,580.17"};
    // Each row gets its own texts: row 0 becomes "11", "7.1", "$1,710.00" and row 5 becomes "16",
    // "7.6", "$1,760.00". A reader that swapped rows or columns would fail the comparison, and a
    // payment cell with a dollar sign must come back as written.
    for (std::size_t row = 0; row < file.loan.terms.size(); ++row) {
        const std::string n = std::to_string(row + 1);
        file.loan.terms[row] = {"1" + n, "7." + n, "$1,7" + n + "0.00"};
    }
    // Both choices differ from those of a LoanFile{}, which writes due=end and term=monthly. A
    // reader that ignored the due or term key would therefore be caught.
    file.loan.termKind = TermKind::BiWeekly;
    file.loan.timing = Timing::BeginningOfPeriod;
    return file;
}

TEST(LoanFile, ReadsBackEveryInputItWrote) {
    LoanFile file = EveryInput();
    // Four term kinds times two timings make eight write-and-read passes over the same inputs. On
    // failure the reader's error or the written text is printed.
    for (const TermKind term :
         {TermKind::Monthly, TermKind::Quarterly, TermKind::Annual, TermKind::BiWeekly}) {
        for (const Timing timing : {Timing::EndOfPeriod, Timing::BeginningOfPeriod}) {
            file.loan.termKind = term;
            file.loan.timing = timing;
            const LoanFileRead read = ParseLoanFile(LoanFileText(file));
            ASSERT_TRUE(read.ok) << read.error;
            EXPECT_EQ(read.file, file) << LoanFileText(file);
        }
    }
    // Empty inputs, as a fresh window has them, come back empty.
    const LoanFileRead empty = ParseLoanFile(LoanFileText(LoanFile{}));
    ASSERT_TRUE(empty.ok) << empty.error;
    EXPECT_EQ(empty.file, LoanFile{});
}

TEST(LoanFile, WritesAKnownLoanByteForByte) {
    LoanFile file;
    file.header = "Smith mortgage\nFirst National";
    file.loan.fields = {"2/1/2027", "250,000", "6.5", "360", "1,580.17"};
    file.loan.terms[0] = {"12", "7.25", "1700"};
    file.loan.termKind = TermKind::Quarterly;
    // Keys come in a fixed order that differs from the fields' order, with rate before principal.
    // The header's line break is written as a backslash and n. Unused subsequent rows still get
    // all three keys with empty values, so all six rows appear.
    EXPECT_EQ(LoanFileText(file),
              "quorvex-loan 1\n"
              "header=Smith mortgage\\nFirst National\n"
              "due=end\n"
              "term=quarterly\n"
              "rate=6.5\n"
              "principal=250,000\n"
              "payments=360\n"
              "payment=1,580.17\n"
              "first-payment-date=2/1/2027\n"
              "subsequent-1-payments=12\n"
              "subsequent-1-rate=7.25\n"
              "subsequent-1-payment=1700\n"
              "subsequent-2-payments=\nsubsequent-2-rate=\nsubsequent-2-payment=\n"
              "subsequent-3-payments=\nsubsequent-3-rate=\nsubsequent-3-payment=\n"
              "subsequent-4-payments=\nsubsequent-4-rate=\nsubsequent-4-payment=\n"
              "subsequent-5-payments=\nsubsequent-5-rate=\nsubsequent-5-payment=\n"
              "subsequent-6-payments=\nsubsequent-6-rate=\nsubsequent-6-payment=\n");
}

TEST(LoanFile, ReadsWhatEditorsAndPeopleAdd) {
    // A byte-order mark, CR LF line ends, comments, empty lines, any order of
    // keys and no line end after the last line.
    std::string text = LoanFileText(EveryInput());
    // The edited text starts with the byte-order mark's three bytes, ahead of the version line.
    std::string edited = "\xEF\xBB\xBF";
    std::size_t start = 0;
    while (start < text.size()) {
        // Each written line ends in a newline, so find meets one for every line, and the line is
        // rewritten with CR LF instead.
        const std::size_t end = text.find('\n', start);
        edited += text.substr(start, end - start) + "\r\n";
        // The comment and the blank line go after the first line, so the version line stays first.
        if (start == 0)
            edited += "# Smith mortgage, as agreed\r\n\r\n";
        start = end + 1;
    }
    // Drops the last CR LF, leaving the final line with no line end.
    edited.resize(edited.size() - 2);
    const LoanFileRead read = ParseLoanFile(edited);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.file, EveryInput());

    // Keeps the version line and everything from due= on, which leaves out the header line. The
    // header line, with its newline, is then appended at the end, so only its place changes.
    const std::string reordered = "quorvex-loan 1\n" + text.substr(text.find("due="));
    const std::size_t header = text.find("header=");
    const LoanFileRead moved =
        ParseLoanFile(reordered + text.substr(header, text.find('\n', header) - header + 1));
    ASSERT_TRUE(moved.ok) << moved.error;
    EXPECT_EQ(moved.file, EveryInput());
}

// The text of a known loan with one line replaced (or, with an empty
// replacement, taken out).
std::string WithLine(const std::string& key, const std::string& replacement) {
    std::string text = LoanFileText(EveryInput());
    // The newline in front makes the key match only at a line start, so "rate" cannot hit
    // "subsequent-1-rate" and the version line is never taken. The +1 steps past that newline.
    const std::size_t at = text.find("\n" + key + "=") + 1;
    const std::size_t end = text.find('\n', at) + 1;
    // The replacement gets its own newline. One with an inner newline therefore puts two lines in
    // place of one, as the "unknown key" and "key given twice" cases use.
    return text.replace(at, end - at, replacement.empty() ? "" : replacement + "\n");
}

struct BrokenCase {
    const char* name;
    std::string text;
    // The exact error text the reader must give, compared whole.
    std::string reason;
};

class BrokenLoanFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLoanFile, IsRefusedWithTheReason) {
    const LoanFileRead read = ParseLoanFile(GetParam().text);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLoanFile,
    ::testing::Values(
        BrokenCase{"empty", "", "the file is empty"},
        BrokenCase{"another file", "Hello\n", "this is not a Quorvex loan file"},
        BrokenCase{"binary junk", std::string("quorvex-loan 1\n\0\x01\x02", 18),
                   "this is not a Quorvex loan file: it holds binary data"},
        BrokenCase{"not UTF-8", WithLine("header", "header=caf\xE9"),
                   "line 2: the text is not UTF-8"},
        BrokenCase{"newer version", "quorvex-loan 2\nheader=\n",
                   "the file is in format 2, written by a newer version of Quorvex; this "
                   "version reads format 1 and older"},
        BrokenCase{"far newer version", "quorvex-loan 99999999999999999999\n",
                   "line 1: the format version \"99999999999999999999\" is newer than this "
                   "version of Quorvex reads (1)"},
        BrokenCase{"no version", "quorvex-loan one\n",
                   "line 1: the format version \"one\" is not a version number"},
        BrokenCase{"unknown key", WithLine("rate", "rate=6.5\ncolour=blue"),
                   "line 6: the key \"colour\" is unknown"},
        BrokenCase{"key given twice", WithLine("principal", "principal=1\nrate=7"),
                   "line 7: rate is given twice (first on line 5)"},
        BrokenCase{"no key=value", WithLine("rate", "rate 6.5"),
                   "line 5: \"rate 6.5\" is no key=value line"},
        BrokenCase{"figure unreadable", WithLine("principal", "principal=12 apples"),
                   "line 6: principal \"12 apples\" is not a figure"},
        BrokenCase{"figure out of range", WithLine("payment", "payment=1E999"),
                   "line 8: payment \"1E999\" is out of range"},
        BrokenCase{"term cell unreadable", WithLine("subsequent-3-rate", "subsequent-3-rate=7%"),
                   "line 17: subsequent-3-rate \"7%\" is not a figure"},
        BrokenCase{"due out of range", WithLine("due", "due=middle"),
                   "line 3: due \"middle\" is not \"end\" or \"beginning\""},
        BrokenCase{"term out of range", WithLine("term", "term=weekly"),
                   "line 4: term \"weekly\" is not \"monthly\", \"quarterly\", \"annual\" or "
                   "\"biweekly\""},
        BrokenCase{"date with a line break",
                   WithLine("first-payment-date", "first-payment-date=2/1\\n2027"),
                   "line 9: first-payment-date \"2/1\\n2027\" holds a control character"},
        BrokenCase{"escape unknown", WithLine("header", "header=a\\qb"),
                   "line 2: header \"a\\qb\" has a \"\\\" that starts no escape"},
        BrokenCase{"escape of a letter", WithLine("header", "header=\\x41"),
                   "line 2: header \"\\x41\" has a \"\\\" that starts no escape"},
        BrokenCase{"escape cut short", WithLine("header", "header=a\\"),
                   "line 2: header \"a\\\" has a \"\\\" that starts no escape"}),
    testing::NameFromCase());

// Every key is needed: a file without one is refused, naming it.
TEST(BrokenLoanFile, NamesEachMissingKey) {
    const std::string text = LoanFileText(EveryInput());
    // Starts past the version line, which holds no key=value.
    std::size_t start = text.find('\n') + 1;
    int keys = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start) + 1;
        const std::string line = text.substr(start, end - start);
        // The key is the text before the first '='. WithLine with an empty replacement then
        // removes just that line.
        const std::string key = line.substr(0, line.find('='));
        const LoanFileRead read = ParseLoanFile(WithLine(key, ""));
        EXPECT_FALSE(read.ok) << key;
        EXPECT_EQ(read.error, "the line for " + key + " is missing");
        start = end;
        ++keys;
    }
    // Eight single keys (header, due, term, rate, principal, payments, payment,
    // first-payment-date) plus three per subsequent row.
    EXPECT_EQ(keys, 8 + 3 * kSubsequentTermRows);
}

TEST(LoanFile, TellsItsMarkerWhateverTheName) {
    // The marker is recognised whatever version number follows it, and after a byte-order mark. A
    // longer word that starts with it is not.
    EXPECT_TRUE(StartsAsLoanFile("quorvex-loan 1\nheader="));
    EXPECT_TRUE(StartsAsLoanFile("\xEF\xBB\xBFquorvex-loan 7"));
    EXPECT_FALSE(StartsAsLoanFile("quorvex-loans"));
    EXPECT_FALSE(StartsAsLoanFile("500.00\t\r\n"));
    // The failure text wraps the path and the reason into one sentence ending in a full stop.
    EXPECT_EQ(LoanReadFailureText("/a/plan.qloan", "the file is empty"),
              "The loan could not be read from /a/plan.qloan: the file is empty.");
}

}  // namespace
}  // namespace quorvex::amortization
