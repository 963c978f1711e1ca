/*
 * Checks IniDocument, whose Parse turns text into a document that Read looks up, Write edits and
 * Text gives back. Read matches section and key names regardless of case or surrounding blanks,
 * takes the first match, and cuts the value to the room given, less one character. Write changes
 * only a value's characters or adds lines, so every other byte stays as parsed, and the next Read
 * sees what was written.
 */
#include "shell/settings/ini_document.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(IniDocumentRead, FindsNamesWithoutRegardToCaseOrBlanks) {
    const IniDocument document = IniDocument::Parse(
        "[Other]\n"
        "Due=9\n"
        "  [ SETTINGS ]  \n"
        "  due = 2 \n"
        "TERMS\t=\t4\n"
        "Days=1\n");
    // The header "[ SETTINGS ]" still names Settings, while the Due=9 under [Other] stays apart
    // from it.
    EXPECT_EQ(document.Read("Settings", "Due", "1"), "2");
    EXPECT_EQ(document.Read("settings", "Terms", "3"), "4");
    EXPECT_EQ(document.Read("Settings", "DAYS", "0"), "1");
    EXPECT_EQ(document.Read("Other", "due", "1"), "9");
}

TEST(IniDocumentRead, MissingOrEmpty) {
    const IniDocument document = IniDocument::Parse(
        "Due=2\n"  // before any section: in no section
        "[Settings]\n"
        "Terms=\n"
        "Days =   \n"
        "; Due=2\n"
        "# Due=2\n"
        "Due\n"  // no "=": not a key
        "[Later]\n"
        "Due=2\n");
    // No Due line counts for Settings: one comes before any header, two are comments, one lacks
    // "=" and one is under [Later].
    EXPECT_EQ(document.Read("Settings", "Due", "1"), "1");
    // An empty or all-blank value gives "", not the default; only a missing key falls back.
    EXPECT_EQ(document.Read("Settings", "Terms", "3"), "");
    EXPECT_EQ(document.Read("Settings", "Days", "0"), "");
    EXPECT_EQ(document.Read("Nowhere", "Due", "1"), "1");
    EXPECT_EQ(IniDocument::Parse("").Read("Settings", "Due", "1"), "1");
}

TEST(IniDocumentRead, TakesRoomLessOneCharacters) {
    const IniDocument document = IniDocument::Parse("[Settings]\nDays= 00002 \nTerms=2 weeks\n");
    // Without a room, at most four characters come back, and the default is cut the same way:
    // "00002" gives "0000".
    EXPECT_EQ(document.Read("Settings", "Days", "0"), "0000");
    EXPECT_EQ(document.Read("Settings", "Terms", "3"), "2 we");
    EXPECT_EQ(document.Read("Settings", "Terms", "3", 20), "2 weeks");
    EXPECT_EQ(document.Read("Settings", "Terms", "3", 1), "");
    EXPECT_EQ(document.Read("Settings", "Terms", "3", 0), "");
    EXPECT_EQ(document.Read("Settings", "Missing", "123456"), "1234");
}

TEST(IniDocumentRead, FirstOccurrenceWins) {
    const IniDocument document = IniDocument::Parse(
        "[Settings]\nDue=2\nDue=1\n[settings]\nDue=1\nTerms=4\n[Settings]\nTerms=1\n");
    // Sections with the same name in any casing are searched in file order, so Terms comes from
    // [settings] and Terms=1 is never reached.
    EXPECT_EQ(document.Read("Settings", "Due", "0"), "2");
    EXPECT_EQ(document.Read("Settings", "Terms", "0"), "4");
}

TEST(IniDocumentRead, ValueKeepsEverythingAfterTheFirstEquals) {
    const IniDocument document = IniDocument::Parse("[S]\nk = a=b ; not a comment\n");
    // Only the first "=" splits key from value, and ";" inside a value starts no comment.
    EXPECT_EQ(document.Read("S", "k", "", 100), "a=b ; not a comment");
}

TEST(IniDocumentRead, ByteOrderMarkAndCrlf) {
    const IniDocument document = IniDocument::Parse("\xEF\xBB\xBF[Settings]\r\nDue=2\r\n");
    EXPECT_EQ(document.Read("Settings", "Due", "1"), "2");
}

// Old Macs ended lines with a CR alone: such a file is lines like any other,
// and keys added to it end the same way.
TEST(IniDocumentRead, CarriageReturnsAloneEndLines) {
    IniDocument document = IniDocument::Parse("; old Mac\r[Settings]\rDue=2\rTerms=4\r");
    EXPECT_EQ(document.Read("Settings", "Due", "1"), "2");
    EXPECT_EQ(document.Read("Settings", "Terms", "3"), "4");
    document.Write("Settings", "Terms", "1");
    document.Write("Settings", "Days", "2");
    // Terms changes in place, and Days follows the section's last key, ending with the file's lone
    // CR.
    EXPECT_EQ(document.Text(), "; old Mac\r[Settings]\rDue=2\rTerms=1\rDays=2\r");
}

TEST(IniDocumentText, ParsedTextComesBackByteForByte) {
    const char* const texts[] = {
        "",
        "\n",
        "[A]\r\nx=1\r\n\r\n; c\r\n",
        "no ending at the end",
        "\xEF\xBB\xBF[A]\nmixed\r\nendings\n\r\n\r",
        "[A]\rold\r\rMac\rno ending",
        "  [Settings] \t\n  due = 2  \n#x\n",
    };
    for (const char* text : texts) {
        // Text gives back the input unchanged, with its byte order mark, mixed or missing endings
        // and blanks.
        EXPECT_EQ(IniDocument::Parse(text).Text(), text);
    }
}

TEST(IniDocumentWrite, ReplacesTheValueInPlace) {
    IniDocument document = IniDocument::Parse(
        "; Quorvex settings\r\n"
        "[SETTINGS]\r\n"
        "  due = 2 \t\r\n"
        "# the term\r\n"
        "Terms=4\r\n"
        "Extra=keep me\r\n"
        "\r\n"
        "[Other]\r\n"
        "Due=9\r\n");
    document.Write("Settings", "Due", "1");
    document.Write("Settings", "Terms", "12");
    // Only the value's characters change; the key's casing, the indent, the blanks around "=" and
    // the trailing blank and tab stay.
    EXPECT_EQ(document.Text(),
              "; Quorvex settings\r\n"
              "[SETTINGS]\r\n"
              "  due = 1 \t\r\n"
              "# the term\r\n"
              "Terms=12\r\n"
              "Extra=keep me\r\n"
              "\r\n"
              "[Other]\r\n"
              "Due=9\r\n");
}

TEST(IniDocumentWrite, FillsAnEmptyValue) {
    IniDocument document = IniDocument::Parse("[Settings]\nDue=\nTerms = \n");
    document.Write("Settings", "Due", "2");
    document.Write("Settings", "Terms", "4");
    // The value goes after any blank that follows "=", so "Terms = " becomes "Terms = 4".
    EXPECT_EQ(document.Text(), "[Settings]\nDue=2\nTerms = 4\n");
}

TEST(IniDocumentWrite, ReplacesOnlyTheFirstOfRepeatedKeys) {
    IniDocument document = IniDocument::Parse("[Settings]\nDue=2\nDue=2\n");
    document.Write("Settings", "Due", "1");
    EXPECT_EQ(document.Text(), "[Settings]\nDue=1\nDue=2\n");
    // Read takes the first Due, which is the one that was replaced.
    EXPECT_EQ(document.Read("Settings", "Due", ""), "1");
}

TEST(IniDocumentWrite, AddsAKeyAfterTheLastLineOfItsSection) {
    IniDocument document = IniDocument::Parse(
        "[Settings]\n"
        "Due=2\n"
        "; about Due\n"
        "\n"
        "; about the next section\n"
        "[Other]\n"
        "Terms=1\n");
    document.Write("settings", "Terms", "4");
    document.Write("Settings", "Days", "1");
    // Added keys follow the section's last key in the order they were written, ahead of the
    // trailing comments and blank line.
    EXPECT_EQ(document.Text(),
              "[Settings]\n"
              "Due=2\n"
              "Terms=4\n"
              "Days=1\n"
              "; about Due\n"
              "\n"
              "; about the next section\n"
              "[Other]\n"
              "Terms=1\n");
}

TEST(IniDocumentWrite, AddsAKeyUnderAnEmptySectionHeader) {
    IniDocument document = IniDocument::Parse("[Settings]\n\n[Other]\nx=1");
    document.Write("Settings", "Due", "1");
    // Under a header with no keys, the key goes straight below the header; x=1 keeps having no
    // ending.
    EXPECT_EQ(document.Text(), "[Settings]\nDue=1\n\n[Other]\nx=1");
}

TEST(IniDocumentWrite, AddsAMissingSectionAtTheEnd) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The section comes last, after a blank line unless the text is empty or already ends in one;
    // new lines take the file's own ending, or "\n" when it has none.
    const Case cases[] = {
        {"", "[Settings]\nDue=1\n"},
        {"[Other]\nx=1\n", "[Other]\nx=1\n\n[Settings]\nDue=1\n"},
        {"[Other]\r\nx=1\r\n\r\n", "[Other]\r\nx=1\r\n\r\n[Settings]\r\nDue=1\r\n"},
        // A last line without an ending gets one; the file's ending is kept.
        {"[Other]\r\nx=1", "[Other]\r\nx=1\r\n\r\n[Settings]\r\nDue=1\r\n"},
        {"; only a comment", "; only a comment\n\n[Settings]\nDue=1\n"},
        // Keys before any section are in no section.
        {"Due=2\n", "Due=2\n\n[Settings]\nDue=1\n"},
    };
    for (const Case& c : cases) {
        IniDocument document = IniDocument::Parse(c.before);
        document.Write("Settings", "Due", "1");
        EXPECT_EQ(document.Text(), c.after) << c.before;
    }
}

TEST(IniDocumentWrite, AddsAfterALastLineWithoutEnding) {
    IniDocument document = IniDocument::Parse("[Settings]\nDue=2");
    document.Write("Settings", "Terms", "3");
    // The unended last line gets "\n" first, so Terms starts a line of its own.
    EXPECT_EQ(document.Text(), "[Settings]\nDue=2\nTerms=3\n");
}

TEST(IniDocumentWrite, ThenReadsBackWhatItWrote) {
    IniDocument document = IniDocument::Parse("[Settings]\nDue = 2\n");
    document.Write("Settings", "Due", "1");
    document.Write("New", "Key", "value");
    EXPECT_EQ(document.Read("Settings", "Due", ""), "1");
    // A room of 10 lets all five characters of "value" through.
    EXPECT_EQ(document.Read("New", "Key", "", 10), "value");
}

}  // namespace
}  // namespace quorvex
