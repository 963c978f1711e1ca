// The paper tape driven through real key events into the entry box.

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "cashflow/ui/payback_view.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"

namespace quorvex::testing {
namespace {

class PaperTapeTest : public MainWindowTest {
protected:
    QLineEdit* EntryBox() const { return window->mathPanel()->entryBox(); }
    QString Result() const { return window->mathPanel()->resultBox()->text(); }
    // The tape on screen, which must show the session's lines.
    QStringList Tape() const {
        QStringList lines;
        const QListWidget* tape = window->mathPanel()->tapeList();
        for (int i = 0; i < tape->count(); ++i)
            lines << tape->item(i)->text();
        QStringList held;
        for (const std::string& line : window->mathPanel()->session().Lines())
            held << QString::fromStdString(line);
        EXPECT_EQ(lines, held);
        return lines;
    }
    // Sends the keys straight to the entry box, whichever widget holds the focus.
    void Type(const QString& keys) { QTest::keyClicks(EntryBox(), keys); }
    void Enter() { QTest::keyClick(EntryBox(), Qt::Key_Return); }
};

TEST_F(PaperTapeTest, EqualsEntersTheFirstNumber) {
    // "=" after a first number only enters it: the tape gets "1000" and the box is cleared. The
    // following "+500=" then shows 1,000 + 500 = 1,500.00.
    Type(QStringLiteral("1000="));
    EXPECT_EQ(Tape(), QStringList{"1000"});
    EXPECT_EQ(EntryBox()->text(), "");
    Type(QStringLiteral("+500="));
    EXPECT_EQ(Tape(), (QStringList{"1000", "+500=1,500.00"}));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PaperTapeTest, RollbackNeverLeavesAnOperationInTheResult) {
    Type(QStringLiteral("x5"));
    Enter();
    Type(QStringLiteral("+3"));
    Enter();
    // After Rollback the result shows 0.00, and the next "+7" starts from zero, giving 7.00.
    window->mathPanel()->Rollback();
    EXPECT_EQ(Result(), "0.00");
    Type(QStringLiteral("+7"));
    Enter();
    EXPECT_EQ(Result(), "7.00");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PaperTapeTest, AFailedEntryKeepsTheRunningTotal) {
    Type(QStringLiteral("1000"));
    Enter();
    Type(QStringLiteral("+50"));
    Enter();
    // Dividing by zero fails with one message. Switching the decimals then re-renders the kept
    // value, 1000 + 50 = 1050, in both formats.
    Type(QStringLiteral("/0"));
    Enter();
    ASSERT_EQ(platform.messages.size(), 1u);
    window->mathPanel()->decimalOption(tape::Decimals::Five)->click();
    EXPECT_EQ(Result(), "1050");
    window->mathPanel()->decimalOption(tape::Decimals::Two)->click();
    EXPECT_EQ(Result(), "1,050.00");
    // A failed entry stays in the box, so the box is cleared before typing the next entry.
    EntryBox()->clear();
    Type(QStringLiteral("+1"));
    Enter();
    EXPECT_EQ(Result(), "1,051.00");
}

TEST_F(PaperTapeTest, ADoubleClickAnywhereOnThePaybackTablePutsItAway) {
    PaybackView* payback = window->paybackView();
    // The table is shown again on each pass, and the double-click lands 3 pixels inside the
    // bottom-right corner of each part.
    for (QWidget* part : {payback->viewport(), payback->horizontalHeader()->viewport()}) {
        payback->show();
        QTest::mouseDClick(part, Qt::LeftButton, {}, {part->width() - 3, part->height() - 3});
        EXPECT_FALSE(payback->isVisible());
    }
}

TEST_F(PaperTapeTest, AddingMachineSession) {
    // An operator key after a first number enters that number and stays in the box as the start of
    // the next entry, with the cursor after it.
    Type(QStringLiteral("1000x"));
    EXPECT_EQ(Result(), "1,000.00");
    EXPECT_EQ(Tape(), QStringList{"1000"});
    EXPECT_EQ(EntryBox()->text(), "x");
    EXPECT_EQ(EntryBox()->cursorPosition(), 1);

    // The worked figures: 1000 × 10.50 = 10,500.00, 10% of that is 1,050.00, 21 + 4 = 25.00, and R
    // of 25 gives 5.00. The bare "4" is recorded on the tape as "+4".
    Type(QStringLiteral("10.50"));
    Enter();
    EXPECT_EQ(Result(), "10,500.00");
    Type(QStringLiteral("10%"));
    EXPECT_EQ(Result(), "1,050.00");
    Type(QStringLiteral("50/"));
    EXPECT_EQ(Result(), "21.00");
    Type(QStringLiteral("4"));
    QTest::keyClick(EntryBox(), Qt::Key_Enter);  // the keypad's Enter acts alike
    EXPECT_EQ(Result(), "25.00");
    Type(QStringLiteral("R"));
    Type(QStringLiteral("="));
    EXPECT_EQ(Tape(), (QStringList{"1000", "x10.50=10,500.00", "*10%=1,050.00", "/50=21.00",
                                   "+4=25.00", "R=5.00"}));
    // Row 5 is the sixth and last tape line, so the newest line is selected.
    EXPECT_EQ(window->mathPanel()->tapeList()->currentRow(), 5);
    EXPECT_TRUE(EntryBox()->text().isEmpty());
    EXPECT_TRUE(EntryBox()->hasFocus());
    EXPECT_EQ(window->mathPanel()->lastValue(), 5.0f);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(PaperTapeTest, MinusAfterFirstNumberSubtractsAtOnce) {
    Type(QStringLiteral("100-"));
    // Unlike "x", "-" after a first number applies at once and enters it as negative.
    EXPECT_EQ(Result(), "-100.00");
    EXPECT_EQ(Tape(), QStringList{"-100"});
}

TEST_F(PaperTapeTest, FirstEntryRootEvaluatesAtOnce) {
    // As the first entry, "R" takes the root of 16 at once and writes it on the tape as its own
    // line.
    Type(QStringLiteral("16R"));
    EXPECT_EQ(Tape(), (QStringList{"16", "R=4.00"}));
    EXPECT_EQ(Result(), "4.00");
}

TEST_F(PaperTapeTest, FiveDecimalsShowTheCut) {
    window->mathPanel()->decimalOption(tape::Decimals::Five)->setChecked(true);
    // 0.29 held as a float lies just below 0.29, and five decimals are cut rather than rounded, so
    // the result shows 0.28999.
    Type(QStringLiteral("0.29"));
    Enter();
    EXPECT_EQ(Result(), "0.28999");
}

TEST_F(PaperTapeTest, FailureShowsMessageBetweenTwoBeepsAndKeepsEverything) {
    Type(QStringLiteral("5"));
    Enter();
    Type(QStringLiteral("/0"));
    Enter();
    ASSERT_EQ(platform.messages.size(), 1u);
    const ShownMessage& shown = platform.messages.front();
    EXPECT_EQ(shown.title, "Input Error");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_TRUE(shown.text.startsWith("Invalid Input.  Sample of input formats:\r\n\r\n"));
    EXPECT_TRUE(shown.text.endsWith("^\traises a number to the power of the exponent."));
    // One beep had already sounded when the message appeared and two in all, so the message falls
    // between the two beeps.
    EXPECT_EQ(platform.beepsWhenShown.front(), 1);
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(Result(), "5.00");
    EXPECT_EQ(Tape(), QStringList{"5"});
    // The failing entry stays in the box for correction, and the result and the tape are left
    // unchanged.
    EXPECT_EQ(EntryBox()->text(), "/0");
    // The running value survives the failure: the decimals options still show it.
    EXPECT_EQ(window->mathPanel()->lastValue(), 5.0f);
}

TEST_F(PaperTapeTest, TrailingDigitLedRootFails) {
    Type(QStringLiteral("9"));
    Enter();
    // After a number has been entered, "R" no longer evaluates at once: "16R" waits in the box and
    // fails only on Enter.
    Type(QStringLiteral("16R"));
    EXPECT_EQ(EntryBox()->text(), "16R");
    Enter();
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(PaperTapeTest, LeadingPointIsCompleted) {
    Type(QStringLiteral("1"));
    Enter();
    // ".5" is completed to 0.5, and a bare number is added, giving 1 + 0.5 = 1.50.
    Type(QStringLiteral(".5"));
    Enter();
    EXPECT_EQ(Tape(), (QStringList{"1", "+0.5=1.50"}));
}

TEST_F(PaperTapeTest, FailedFirstEntryStillLeavesTheOperator) {
    // The malformed first number fails with a message, yet the operator key still starts the next
    // entry, and nothing reaches the tape.
    Type(QStringLiteral("1.2.3x"));
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(EntryBox()->text(), "x");
    EXPECT_TRUE(Tape().isEmpty());
}

TEST_F(PaperTapeTest, EnterOnEmptyEntryDoesNothing) {
    // Enter on an empty box adds no tape line and shows no message, and the result stays empty
    // rather than 0.00.
    Enter();
    EXPECT_TRUE(Tape().isEmpty());
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace quorvex::testing
