/*
 * Exercises the worksheet session, the grid of amount and count texts. It covers the session's
 * starting shape, row insertion and removal, cell reads and writes that stay inside the rows,
 * loading rows from a list, clearing, and when rate text counts as a rate. Most tests build a
 * session of a chosen length with SessionOf, because Load keeps the session's row count rather
 * than taking the list's.
 */
#include "cashflow/worksheet_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvex::cashflow {
namespace {

using Column = WorksheetColumn;

// A worksheet of `amounts`, each with an empty count.
WorksheetSession SessionOf(const std::vector<std::string>& amounts) {
    WorksheetSession session;
    std::vector<WorksheetRow> rows;
    for (const std::string& amount : amounts)
        rows.push_back({amount, ""});
    session.Load(rows);
    // Load leaves kStartRows rows, so trailing rows are removed from the end until only as many as
    // the amounts remain. Each removed row is empty, so the kept amounts are unchanged.
    while (session.RowCount() > static_cast<int>(amounts.size()))
        session.RemoveRow(session.RowCount() - 1);
    return session;
}

std::vector<std::string> Amounts(const WorksheetSession& session) {
    std::vector<std::string> amounts;
    for (const WorksheetRow& row : session.Rows())
        amounts.push_back(row.amount);
    return amounts;
}

TEST(WorksheetSession, StartsWithTheGridsRowsEmptyAndNoRate) {
    const WorksheetSession session;
    EXPECT_EQ(session.RowCount(), WorksheetSession::kStartRows);
    for (const WorksheetRow& row : session.Rows())
        EXPECT_EQ(row, WorksheetRow{});
    EXPECT_FALSE(session.HasRate());
}

TEST(WorksheetSession, InsertAndRemoveRows) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        bool insert;
        int row;
        std::vector<std::string> after;
    };
    // Inserting at an index beyond the rows appends, and removing at an index outside them does
    // nothing. Removing the only row empties it instead, so the session keeps one row.
    const Case cases[] = {
        {"insert before the first", {"1", "2"}, true, 0, {"", "1", "2"}},
        {"insert in the middle", {"1", "2", "3"}, true, 1, {"1", "", "2", "3"}},
        {"insert at the end", {"1", "2"}, true, 2, {"1", "2", ""}},
        {"insert past the end appends", {"1"}, true, 9, {"1", ""}},
        {"remove the first", {"1", "2", "3"}, false, 0, {"2", "3"}},
        {"remove the last", {"1", "2", "3"}, false, 2, {"1", "2"}},
        {"the only row is emptied, not removed", {"7"}, false, 0, {""}},
        {"remove outside changes nothing", {"1", "2"}, false, 2, {"1", "2"}},
        {"remove before the first changes nothing", {"1", "2"}, false, -1, {"1", "2"}},
    };
    for (const Case& c : cases) {
        WorksheetSession session = SessionOf(c.before);
        if (c.insert)
            session.InsertRow(c.row);
        else
            session.RemoveRow(c.row);
        EXPECT_EQ(Amounts(session), c.after) << c.name;
        EXPECT_EQ(session.RowCount(), static_cast<int>(c.after.size())) << c.name;
    }
}

TEST(WorksheetSession, CellsAndWritesKeepToTheWorksheet) {
    WorksheetSession session = SessionOf({"100", "200"});
    session.SetCell(1, Column::Count, "3");
    session.SetCell(2, Column::Amount, "outside");  // ignored
    // Row 2 is one past the last row and -1 is before the first, so both writes are dropped.
    // Reading row 2 gives an empty text, and the row count stays 2.
    session.SetCell(-1, Column::Amount, "outside");
    EXPECT_EQ(session.Cell(1, Column::Count), "3");
    EXPECT_EQ(session.Cell(2, Column::Amount), "");
    EXPECT_EQ(session.RowCount(), 2);

    // Apply skips the write to row 5, which lies outside the two rows, and applies the other two.
    session.Apply({{0, Column::Count, "1"}, {1, Column::Amount, "0"}, {5, Column::Count, "9"}});
    EXPECT_EQ(session.Rows(), (std::vector<WorksheetRow>{{"100", "1"}, {"0", "3"}}));
}

TEST(WorksheetSession, LoadFillsTheRowsItHasAndEmptiesTheRest) {
    WorksheetSession session = SessionOf({"1", "2", "3"});
    session.Load({{"-1000", ""}, {"300", "4"}});
    EXPECT_EQ(session.Rows(), (std::vector<WorksheetRow>{{"-1000", ""}, {"300", "4"}, {"", ""}}));
    // A file longer than the worksheet gives only its first rows.
    session.Load({{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}});
    EXPECT_EQ(Amounts(session), (std::vector<std::string>{"a", "b", "c"}));

    // ClearCells empties the amounts but keeps the three rows.
    session.ClearCells();
    EXPECT_EQ(session.RowCount(), 3);
    EXPECT_EQ(Amounts(session), (std::vector<std::string>{"", "", ""}));
}

TEST(WorksheetSession, ARateIsAnyTextBesidesBlanks) {
    WorksheetSession session;
    for (const auto& [text, has] : {std::pair{"", false}, std::pair{"  \t", false},
                                    std::pair{"10", true}, std::pair{" 1.2.3 ", true}}) {
        // Text of only spaces and tabs is no rate, while any other text is one, even when, like "
        // 1.2.3 ", it is not a number. RateText gives the text back untrimmed.
        session.SetRateText(text);
        EXPECT_EQ(session.HasRate(), has) << '"' << text << '"';
        EXPECT_EQ(session.RateText(), text);
    }
}

}  // namespace
}  // namespace quorvex::cashflow
