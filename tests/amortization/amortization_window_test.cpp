// The Amortization Tables window: its start-up state and focus order, the
// entry rules of its fields, the term options, the Calc buttons, Clear, the
// subsequent-terms table edited through its entry box, the tips, the Edit
// menu and Help.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <optional>

#include "amortization_window_fixture.h"
#include "case_names.h"
#include "widgets/control_style.h"

namespace quorvex::testing {
namespace {

using amortization::CalcButton;
using amortization::LoanField;
using amortization::TermKind;
using amortization::Timing;

// Reads the Base colour, the fill behind an edit's text, so the focus test compares what the user
// sees.
QColor Background(const QWidget* control) {
    return control->palette().color(QPalette::Base);
}

// Checks the state right after the fixture shows and activates the window: every field empty,
// end-of-period and monthly chosen, the Rate solve offered, the count captioned Months, and the
// table's current cell at row 0, column 0.
TEST_F(AmortizationWindowTest, StartsEmptyWithEndOfPeriodMonthlyAndTheFirstCellSelected) {
    EXPECT_EQ(window->windowTitle(), "Amortization Tables");
    EXPECT_EQ(window->objectName(), "Amortization");
    for (LoanField figure : amortization::kLoanFields)
        EXPECT_TRUE(Text(figure).isEmpty());
    EXPECT_TRUE(window->timingOption(Timing::EndOfPeriod)->isChecked());
    EXPECT_TRUE(window->termOption(TermKind::Monthly)->isChecked());
    EXPECT_TRUE(window->calcButton(CalcButton::Rate)->isEnabled());
    EXPECT_EQ(window->fieldCaption(LoanField::Payments)->text(), "Months");
    EXPECT_EQ(window->termsTable()->currentIndex().row(), 0);
    EXPECT_EQ(window->termsTable()->currentIndex().column(), 0);
    EXPECT_TRUE(window->residualBox()->text().isEmpty());
    EXPECT_TRUE(window->tipLine()->text().isEmpty());
    // Centred across the screen, level with the main window's top.
    EXPECT_EQ(window->x(), (platform.screenSize.width() - window->width()) / 2);
    // kTopEdge is what the fixture passes to the constructor, so the window's top follows that
    // argument.
    EXPECT_EQ(window->y(), kTopEdge);
}

// Both the object name and the accessible description must equal the listed name. The list samples
// each indexed family (fields, captions, Calc buttons, options) rather than naming every member.
TEST_F(AmortizationWindowTest, EachControlCarriesItsName) {
    const std::pair<QWidget*, const char*> named[] = {
        {Field(LoanField::FirstPaymentDate), "Entry(1)"},
        {Field(LoanField::Principal), "Entry(2)"},
        {Field(LoanField::Rate), "Entry(3)"},
        {Field(LoanField::Payments), "Entry(4)"},
        {Field(LoanField::Payment), "Entry(5)"},
        {window->fieldCaption(LoanField::FirstPaymentDate), "Thelabel(1)"},
        {window->fieldCaption(LoanField::Payment), "Thelabel(5)"},
        {window->calcButton(CalcButton::InterestOnly), "Calcbutton(0)"},
        {window->calcButton(CalcButton::Rate), "Calcbutton(3)"},
        {window->calcButton(CalcButton::NumberOfPayments), "Calcbutton(4)"},
        {window->calcButton(CalcButton::Payment), "Calcbutton(5)"},
        {window->calcButton(CalcButton::Residual), "Calcbutton(10)"},
        {window->timingOption(Timing::BeginningOfPeriod), "Duebutton(0)"},
        {window->termOption(TermKind::BiWeekly), "Periodbutton(3)"},
        {window->printButton(), "Executebutton"},
        {window->closeButton(), "Quitbutton"},
        {window->initialTermFrame(), "Frame2"},
        {window->headerBox(), "Header"},
        {window->termEntryBox(), "Entrybox"},
        {window->termsTable(), "Thegrid"},
        {window->tipLine(), "Commentbox"},
        {window->residualBox(), "Residualbox"},
    };
    for (const auto& [control, name] : named) {
        EXPECT_EQ(control->objectName(), name);
        EXPECT_EQ(control->accessibleDescription(), name);
    }
    EXPECT_EQ(window->fieldCaption(LoanField::Rate)->text(), "Interest rate (annual)");
    EXPECT_EQ(window->calcButton(CalcButton::InterestOnly)->text(), "Interest only");
}

// Twenty Tab presses from the Rate field record where the focus lands. The last entry is Rate
// again, so the order is a closed ring of nineteen stops.
TEST_F(AmortizationWindowTest, TabVisitsTheControlsInTheWindowsOrder) {
    Field(LoanField::Rate)->setFocus(Qt::TabFocusReason);
    QList<QWidget*> visited;
    for (int i = 0; i < 20; ++i) {
        // The focus is recorded before each press, so the list starts with Rate and ends with the
        // nineteenth stop after it.
        visited << QApplication::focusWidget();
        // The key goes to whatever holds the focus now, so each press moves on from the previous
        // stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Of each option group only the chosen option is a stop.
    const QList<QWidget*> expected = {Field(LoanField::Rate),
                                      Field(LoanField::Principal),
                                      Field(LoanField::Payments),
                                      Field(LoanField::Payment),
                                      Field(LoanField::FirstPaymentDate),
                                      window->headerBox(),
                                      window->termsTable(),
                                      window->calcButton(CalcButton::Rate),
                                      window->calcButton(CalcButton::Payment),
                                      window->calcButton(CalcButton::NumberOfPayments),
                                      window->calcButton(CalcButton::InterestOnly),
                                      window->calcButton(CalcButton::Residual),
                                      window->printButton(),
                                      window->viewButton(),
                                      window->clearButton(),
                                      window->closeButton(),
                                      window->timingOption(Timing::EndOfPeriod),
                                      window->termOption(TermKind::Monthly),
                                      window->termEntryBox(),
                                      Field(LoanField::Rate)};
    EXPECT_EQ(visited, expected);
}

// In the loan fields Enter or Return acts as Tab. From the date field it moves to the header, and
// from Payment to the date field, as in the Tab ring above.
TEST_F(AmortizationWindowTest, EnterMovesOnAsTabInTheLoanFieldsOnly) {
    TypeInto(Field(LoanField::FirstPaymentDate), QStringLiteral("1/31/97"));
    QTest::keyClick(Field(LoanField::FirstPaymentDate), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), window->headerBox());

    TypeInto(Field(LoanField::Payment), QStringLiteral("5"));
    QTest::keyClick(Field(LoanField::Payment), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Field(LoanField::FirstPaymentDate));

    // Enter is discarded in the table's entry box: the focus stays.
    ClickTermCell(1, 0);
    QTest::keyClick(window->termEntryBox(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->termEntryBox());
    // In the header Enter starts a new line.
    TypeInto(window->headerBox(), QStringLiteral("Loan"));
    QTest::keyClick(window->headerBox(), Qt::Key_Return);
    QTest::keyClicks(window->headerBox(), QStringLiteral("Bank"));
    // The header is a plain text edit, so Return inserts a line break and the two typed words come
    // back joined by a newline.
    EXPECT_EQ(window->headerBox()->toPlainText(), "Loan\nBank");
}

// One row of the typing table. The keys are clicked one at a time, and text is what the control
// must keep after its filter drops the rest.
struct TypingCase {
    const char* name;
    std::optional<LoanField> figure;  // the table's entry box when none
    const char* keys;
    const char* text;
};

// Runs once for each TypingCase row, and each run gets a fresh window from the fixture's SetUp.
class TypingInto : public AmortizationWindowTest,
                   public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingInto, KeepsOnlyTheCharactersTheFieldTakes) {
    const TypingCase& c = GetParam();
    QLineEdit* field = c.figure ? Field(*c.figure) : window->termEntryBox();
    // For the entry box a cell is clicked first, as EnterTerm does, so the typed keys land in row
    // 1, column 0.
    if (!c.figure)
        ClickTermCell(1, 0);
    TypeInto(field, QString::fromLatin1(c.keys));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
    // Backspace must remove exactly one kept character, so editing keys pass the filter;
    // chopped(1) turns "100,000.5" into "100,000.".
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.text).chopped(1));
}

// The principal keeps digits, the comma and the point, so "1a0-0,0+00.5" becomes "100,000.5". The
// date field filters nothing.
INSTANTIATE_TEST_SUITE_P(
    Fields, TypingInto,
    ::testing::Values(TypingCase{"principal drops letters and signs", LoanField::Principal,
                                 "1a0-0,0+00.5", "100,000.5"},
                      TypingCase{"rate", LoanField::Rate, "8%.5x", "8.5"},
                      TypingCase{"number of payments", LoanField::Payments, "3 6e0", "360"},
                      TypingCase{"payment", LoanField::Payment, "$768.91", "768.91"},
                      TypingCase{"date takes every key", LoanField::FirstPaymentDate, "Jan 5, 1997",
                                 "Jan 5, 1997"},
                      TypingCase{"entry box drops letters", std::nullopt, "3x6", "36"}),
    NameFromCase());

// Gaining the focus empties a field holding no usable figure: a "0.00" principal and a worded date
// become "", while 1,000.00 and 12/31/97 stay.
TEST_F(AmortizationWindowTest, AFieldWithoutAFigureEmptiesWhenEntered) {
    struct Case {
        LoanField figure;
        const char* text;
        const char* after;
    };
    const Case cases[] = {{LoanField::Principal, "0.00", ""},
                          {LoanField::Principal, "1,000.00", "1,000.00"},
                          {LoanField::FirstPaymentDate, "12/31/97", "12/31/97"},
                          {LoanField::FirstPaymentDate, "Jan 5, 1997", ""}};
    for (const Case& c : cases) {
        // The focus is moved away first, so the setFocus below is a real focus-in, the moment the
        // emptying is checked.
        window->clearButton()->setFocus();
        Field(c.figure)->setText(QString::fromLatin1(c.text));
        Field(c.figure)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Field(c.figure)->text(), QString::fromLatin1(c.after)) << c.text;
    }
}

// Loan fields and the header paint kLightGrey without the focus and kWhite with it. The entry box
// is checked once, and it is white while the header holds the focus.
TEST_F(AmortizationWindowTest, FieldsAndHeaderShowWhiteOnlyWhileFocused) {
    QWidget* controls[] = {Field(LoanField::Rate), Field(LoanField::FirstPaymentDate),
                           window->headerBox()};
    for (QWidget* control : controls) {
        window->clearButton()->setFocus();
        EXPECT_EQ(Background(control), kLightGrey) << control->objectName().toStdString();
        control->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Background(control), kWhite) << control->objectName().toStdString();
    }
    EXPECT_EQ(Background(window->termEntryBox()), kWhite);
}

// A click on a caption moves the focus to the field it names.
TEST_F(AmortizationWindowTest, ClickingACaptionFocusesItsField) {
    QTest::mouseClick(window->fieldCaption(LoanField::Payment), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Field(LoanField::Payment));
    QTest::mouseClick(window->fieldCaption(LoanField::FirstPaymentDate), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), Field(LoanField::FirstPaymentDate));
}

TEST_F(AmortizationWindowTest, ATermRenamesTheCountAndOffersTheRateSolveByItsRule) {
    // Which terms offer the rate solve is OffersRateSolve's rule, tested with
    // the solver; here the button follows every change of term.
    const struct {
        TermKind kind;
        const char* caption;
    } cases[] = {{TermKind::BiWeekly, "Bi-Weeks"},
                 {TermKind::Quarterly, "Quarters"},
                 {TermKind::BiWeekly, "Bi-Weeks"},
                 {TermKind::Annual, "Years"},
                 {TermKind::Monthly, "Months"}};
    // BiWeekly is chosen twice, with Quarterly between, so the caption and the Rate button are
    // checked on returning to a term seen before. Monthly last brings back the start-up term.
    for (const auto& c : cases) {
        QTest::mouseClick(window->termOption(c.kind), Qt::LeftButton);
        EXPECT_EQ(window->fieldCaption(LoanField::Payments)->text(), c.caption);
        EXPECT_EQ(window->calcButton(CalcButton::Rate)->isEnabled(),
                  amortization::OffersRateSolve(c.kind))
            << c.caption;
    }
}

// ---- Calc -------------------------------------------------------------------

struct CalcCase {
    // payments and payment are typed into an otherwise fixed loan. written is the field the button
    // fills, and text and residual are the expected answer and leftover balance.
    const char* name;
    CalcButton button;
    const char* payments;
    const char* payment;
    LoanField written;
    const char* text;
    const char* residual;
};

class CalcButtonOf : public AmortizationWindowTest,
                     public ::testing::WithParamInterface<CalcCase> {};

TEST_P(CalcButtonOf, WritesItsAnswerAndTheResidual) {
    const CalcCase& c = GetParam();
    // Every case shares the date, the principal of 100000 and the rate of 8.5, so rows differ only
    // in the count and the payment.
    FillLoan("1/31/97", "100000", "8.5", c.payments, c.payment);
    // A cell other than the first is made current, so the return to row 0, column 0 checked below
    // comes from the solve.
    ClickTermCell(3, 2);
    Click(window->calcButton(c.button));
    EXPECT_EQ(Text(c.written), QString::fromLatin1(c.text));
    EXPECT_EQ(window->residualBox()->text(), QString::fromLatin1(c.residual));
    // An empty message list means the solve ran without a warning.
    EXPECT_TRUE(platform.messages.empty());
    // The table's first cell is selected after a solve.
    EXPECT_EQ(window->termsTable()->currentIndex().row(), 0);
    EXPECT_EQ(window->termsTable()->currentIndex().column(), 0);
}

// The payment and count solves agree: 360 payments give 768.91, and 768.91 gives 360, each leaving
// a residual of 5.78.
INSTANTIATE_TEST_SUITE_P(
    Loan, CalcButtonOf,
    ::testing::Values(CalcCase{"payment", CalcButton::Payment, "360", "", LoanField::Payment,
                               "768.91", "5.78"},
                      // The residual then runs at the truncated rate: the
                      // payments overshoot.
                      CalcCase{"rate truncated", CalcButton::Rate, "360", "768.91", LoanField::Rate,
                               "8.499", "-111.21"},
                      CalcCase{"number of payments", CalcButton::NumberOfPayments, "", "768.91",
                               LoanField::Payments, "360", "5.78"},
                      // A month's interest is 708.3334 at the single-precision
                      // rate, so the balance creeps up over thirty years.
                      CalcCase{"interest only", CalcButton::InterestOnly, "360", "",
                               LoanField::Payment, "708.33", "100,005.54"}),
    NameFromCase());

// Each case must raise exactly one message through the fake platform, checked for its text, icon,
// empty title and single OK button.
TEST_F(AmortizationWindowTest, CalcMessagesHaveTheirIcons) {
    struct Case {
        CalcButton button;
        const char* principal;
        const char* payment;
        const char* message;
        MessageIcon icon;
    };
    const Case cases[] = {
        {CalcButton::Payment, "", "", "Please enter principal amount.", MessageIcon::Exclamation},
        {CalcButton::Rate, "1000", "", "Both periods and payment amount must be entered.",
         MessageIcon::Exclamation},
        {CalcButton::Residual, "1000", "", "Error", MessageIcon::None},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so each assertion sees only that button's message.
        platform.messages.clear();
        // Rate and count are fixed at 12. Only the principal and payment vary: no principal, no
        // payment for the rate solve, and a residual asked without a payment.
        FillLoan("1/31/97", c.principal, "12", "12", c.payment);
        Click(window->calcButton(c.button));
        ASSERT_EQ(platform.messages.size(), 1u) << c.message;
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].icon, c.icon);
        EXPECT_EQ(platform.messages[0].title, "");
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    }
}

// With no payment count nothing is paid off, so the residual is the whole principal, 100,000.00.
TEST_F(AmortizationWindowTest, ResidualCarriesThroughTheSubsequentTermsInTheTable) {
    FillLoan("1/31/97", "100000", "8.5", "", "768.91");
    Click(window->calcButton(CalcButton::Residual));
    EXPECT_EQ(window->residualBox()->text(), "100,000.00");

    // Twelve payments at once leave what six and, after an unused row, six
    // more at the same rate leave.
    FillLoan("1/31/97", "1000", "12", "12", "80");
    Click(window->calcButton(CalcButton::Residual));
    const QString afterTwelve = window->residualBox()->text();
    FillLoan("1/31/97", "1000", "12", "6", "80");
    // EnterTerm clicks each cell and types through the entry box, so the residual reads the term
    // as a user would enter it.
    EnterTerm(2, "6", "12", "80");
    Click(window->calcButton(CalcButton::Residual));
    // Comparing with the captured text ties the split run to the single run. The constant is
    // checked after that.
    EXPECT_EQ(window->residualBox()->text(), afterTwelve);
    EXPECT_EQ(afterTwelve, "112.22");
}

// ---- Clear and the subsequent-terms table ------------------------------------

TEST_F(AmortizationWindowTest, TheTableIsEditedThroughTheEntryBox) {
    // Clicking a cell gives the focus to the entry box, and each keystroke is written to the cell
    // at once, so "3" shows before "6" is typed.
    ClickTermCell(2, 0);
    EXPECT_EQ(QApplication::focusWidget(), window->termEntryBox());
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("3"));
    EXPECT_EQ(window->TermCell(2, 0), "3");
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("6"));
    EXPECT_EQ(window->TermCell(2, 0), "36");

    ClickTermCell(2, 1);
    // A new cell shows its own empty text, not the 36 just typed.
    EXPECT_TRUE(window->termEntryBox()->text().isEmpty());
    QTest::keyClicks(window->termEntryBox(), QStringLiteral("7.25"));
    // Back on the first cell, the entry box shows its text again.
    ClickTermCell(2, 0);
    EXPECT_EQ(window->termEntryBox()->text(), "36");
    EXPECT_EQ(window->TermCell(2, 1), "7.25");
    // The loan the commands read holds what the table shows.
    const amortization::SubsequentTerm& second = window->CurrentLoan().terms[1];
    // Table row 2 is terms[1]: TermCell counts rows from 1, while the loan's terms count from 0.
    EXPECT_EQ(second.payments, "36");
    EXPECT_EQ(second.rate, "7.25");
    EXPECT_EQ(second.payment, "");
    // Moving with the arrow keys shows the new cell too, so typing never
    // carries one cell's text into another.
    window->termsTable()->setFocus();
    QTest::keyClick(window->termsTable(), Qt::Key_Right);
    EXPECT_EQ(window->termEntryBox()->text(), "7.25");
}

// Clear empties the header, every loan field, all six table rows, the entry box and the residual,
// and it puts the focus on the principal. The term and timing options stay as they were.
TEST_F(AmortizationWindowTest, ClearEmptiesTheWindowButKeepsTheOptions) {
    FillLoan("1/31/97", "1000", "12", "12", "88.85");
    window->headerBox()->setPlainText(QStringLiteral("First Bank"));
    EnterTerm(4, "12", "10", "90");
    Click(window->calcButton(CalcButton::Residual));
    // The options are changed after the solve, so Clear meets a term and timing that are not the
    // defaults. The Quarters caption shows that the term still sets the count's name.
    QTest::mouseClick(window->termOption(TermKind::Quarterly), Qt::LeftButton);
    QTest::mouseClick(window->timingOption(Timing::BeginningOfPeriod), Qt::LeftButton);

    Click(window->clearButton());
    EXPECT_TRUE(window->headerBox()->toPlainText().isEmpty());
    for (LoanField figure : amortization::kLoanFields)
        EXPECT_TRUE(Text(figure).isEmpty());
    // TermCell rows run 1 to 6 and columns 0 to 2, which covers the whole grid.
    for (int row = 1; row <= 6; ++row) {
        for (int column = 0; column < 3; ++column)
            EXPECT_TRUE(window->TermCell(row, column).isEmpty()) << row << "," << column;
    }
    EXPECT_EQ(window->termsTable()->currentIndex().row(), 0);
    EXPECT_EQ(window->termsTable()->currentIndex().column(), 0);
    EXPECT_TRUE(window->termEntryBox()->text().isEmpty());
    EXPECT_TRUE(window->residualBox()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), Field(LoanField::Principal));
    EXPECT_TRUE(window->termOption(TermKind::Quarterly)->isChecked());
    EXPECT_TRUE(window->timingOption(Timing::BeginningOfPeriod)->isChecked());
    EXPECT_EQ(window->fieldCaption(LoanField::Payments)->text(), "Quarters");
}

// ---- Tips, Edit menu, Help ----------------------------------------------------

TEST_F(AmortizationWindowTest, TipsFollowThePointerAndTheBareWindowEmptiesThem) {
    // The tips are compared exactly, including the leading space in the Interest only tip.
    const struct {
        QWidget* control;
        const char* tip;
    } cases[] = {
        {window->clearButton(), "Clear the entire screen."},
        {window->viewButton(), "View the amortization table."},
        {Field(LoanField::Payment),
         "Enter the available loan data and press the Calc button to calculate the unknown "
         "factor."},
        {window->termOption(TermKind::Annual), "Select a period for the interest compounding."},
        {window->calcButton(CalcButton::InterestOnly),
         " Press to calculate a periodic payment for 'Interest Only'."},
        {window->residualBox(), "Residual amount, often caused by rounding."},
    };
    for (const auto& c : cases) {
        // QPoint(3, 3) is just inside each control's corner, so the move lands on that control and
        // not on its parent.
        QTest::mouseMove(c.control, QPoint(3, 3));
        EXPECT_EQ(window->tipLine()->text(), c.tip);
    }
    // Over a frame's bare area the tip stays; over the bare window it goes.
    QWidget* frame = window->initialTermFrame();
    // A point just inside the frame's lower-left corner is on the frame itself, and the tip from
    // the last control stays.
    QTest::mouseMove(frame, QPoint(4, frame->height() - 4));
    EXPECT_FALSE(window->tipLine()->text().isEmpty());
    QTest::mouseMove(window->centralWidget(), QPoint(2, window->centralWidget()->height() - 2));
    EXPECT_TRUE(window->tipLine()->text().isEmpty());
}

// The Edit items are worked out each time the menu's aboutToShow fires. Cut and Copy follow the
// selection, and Paste needs clipboard text the control takes. A loan field refuses a word, the
// header refuses an empty clipboard, and a button or the table gets nothing.
TEST_F(AmortizationWindowTest, EditMenuFollowsTheFocusedControl) {
    struct Case {
        const char* name;
        QWidget* control;
        const char* clipboard;
        bool select;
        bool cut, copy, paste;
    };
    const Case cases[] = {
        {"figure in a loan field", Field(LoanField::Principal), "1,200.50", true, true, true, true},
        {"word in a loan field", Field(LoanField::Principal), "hello", false, false, false, false},
        {"word in the header", window->headerBox(), "First Bank", true, true, true, true},
        {"empty clipboard in the header", window->headerBox(), "", false, false, false, false},
        {"figure on a button", window->viewButton(), "12", false, false, false, false},
        {"figure in the table", window->termsTable(), "12", false, false, false, false},
    };
    Field(LoanField::Principal)->setText(QStringLiteral("1000"));
    window->headerBox()->setPlainText(QStringLiteral("Loan"));
    for (const Case& c : cases) {
        c.control->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(c.control))
            c.select ? line->selectAll() : line->deselect();
        if (auto* text = qobject_cast<QPlainTextEdit*>(c.control)) {
            if (c.select)
                text->selectAll();
            else
                text->moveCursor(QTextCursor::End);
        }
        // The Edit menu reads the fake platform's clipboard, so each case sets it before the menu
        // updates.
        platform.clipboard = QString::fromLatin1(c.clipboard);
        // Emitting aboutToShow directly runs the same update as opening the menu, without a popup.
        emit window->editMenu().menu->aboutToShow();
        EXPECT_EQ(window->editMenu().cut->isEnabled(), c.cut) << c.name;
        EXPECT_EQ(window->editMenu().copy->isEnabled(), c.copy) << c.name;
        EXPECT_EQ(window->editMenu().paste->isEnabled(), c.paste) << c.name;
    }
}

// Before the first aboutToShow every item is disabled, so the other tests emit it before
// triggering an item.
TEST_F(AmortizationWindowTest, ItemsStartDisabledUntilTheMenuOpens) {
    const TextEditItems& edit = window->editMenu();
    for (const QAction* item : {edit.undo, edit.cut, edit.copy, edit.paste})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(edit.menu->objectName(), "Editmenu");
    EXPECT_EQ(edit.undo->objectName(), "editundo");
}

// Cut puts the header's lines on the clipboard joined by CR LF, and Paste turns them back into the
// edit's line breaks, so the text comes back unchanged.
TEST_F(AmortizationWindowTest, HeaderLinesAreCopiedWithCrLfAndPastedBackAsTheyWere) {
    QPlainTextEdit* header = window->headerBox();
    header->setPlainText(QStringLiteral("First Bank\nLoan 17"));
    header->setFocus();
    header->selectAll();
    emit window->editMenu().menu->aboutToShow();
    window->editMenu().cut->trigger();
    EXPECT_EQ(platform.clipboard, "First Bank\r\nLoan 17");
    EXPECT_TRUE(header->toPlainText().isEmpty());
    emit window->editMenu().menu->aboutToShow();
    ASSERT_TRUE(window->editMenu().paste->isEnabled());
    window->editMenu().paste->trigger();
    EXPECT_EQ(header->toPlainText(), "First Bank\nLoan 17");
}

// Ctrl+V on the field goes through the menu's Paste, which is enabled by aboutToShow first.
// Replacing characters 1 and 2 of 100000 with 25 gives 125000.
TEST_F(AmortizationWindowTest, PasteReplacesTheSelectionAndCutTakesIt) {
    QLineEdit* principal = Field(LoanField::Principal);
    principal->setFocus();
    principal->setText(QStringLiteral("100000"));
    principal->setSelection(1, 2);
    platform.clipboard = QStringLiteral("25");
    emit window->editMenu().menu->aboutToShow();
    // The menu's shortcut wins over the field's own paste.
    QTest::keyClick(principal, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(principal->text(), "125000");

    // Cutting the first three characters puts "125" on the clipboard and leaves "000". Undo then
    // brings back the whole text.
    principal->setSelection(0, 3);
    emit window->editMenu().menu->aboutToShow();
    window->editMenu().cut->trigger();
    EXPECT_EQ(platform.clipboard, "125");
    EXPECT_EQ(principal->text(), "000");
    emit window->editMenu().menu->aboutToShow();
    window->editMenu().undo->trigger();
    EXPECT_EQ(principal->text(), "125000");
}

// F1 and the Online Help item both ask the platform for the help file passed to the constructor
// and the amortization topic. The item's text keeps its trailing space.
TEST_F(AmortizationWindowTest, HelpOpensTheLoanTopicFromTheKeyAndTheMenu) {
    QTest::keyClick(Field(LoanField::Rate), Qt::Key_F1);
    window->onlineHelpItem()->trigger();
    const std::pair<QString, QString> shown{QStringLiteral("/program/quorvex.hlp"),
                                            QStringLiteral("amortization")};
    ASSERT_EQ(platform.helpShown.size(), 2u);
    EXPECT_EQ(platform.helpShown[0], shown);
    EXPECT_EQ(platform.helpShown[1], shown);
    EXPECT_EQ(window->onlineHelpItem()->text(), "Online &Help ");
}

// WA_DeleteOnClose only schedules the deletion, so deferred deletes are flushed before the
// QPointer is checked for null.
TEST_F(AmortizationWindowTest, CloseAndExitCloseTheWindow) {
    Click(window->closeButton());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    // SetUp builds a new window to test the Exit item. Once it is closed the QPointer is null, and
    // TearDown's delete does nothing for it.
    SetUp();
    window->fileMenu().exit->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace quorvex::testing
