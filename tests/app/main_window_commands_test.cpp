// The main window's menus and toolbar: Edit commands and their enabling,
// rollback and decimals, Clear All, Switch Sides, Stay on Top, tips and help.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "amortization/ui/amortization_window.h"
#include "app/version.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/result_box.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

class CommandsTest : public MainWindowTest {
protected:
    QLineEdit* Field(SolverField figure) const { return window->cashFlowPanel()->field(figure); }
    // Focus comes first so the keys reach this control the way a user's typing would, with
    // whatever the control does on gaining focus.
    void TypeInto(QWidget* control, const QString& keys) {
        control->setFocus();
        QTest::keyClicks(control, keys);
    }
    QLineEdit* EntryBox() const { return window->mathPanel()->entryBox(); }
    QString Result() const { return window->mathPanel()->resultBox()->text(); }
    // Reads the tape list top to bottom, one string per item, so a whole tape can be checked with
    // a single QStringList comparison.
    QStringList Tape() const {
        QStringList lines;
        for (int i = 0; i < window->mathPanel()->tapeList()->count(); ++i) {
            lines << window->mathPanel()->tapeList()->item(i)->text();
        }
        return lines;
    }
    const EditMenu& Edit() const { return window->editMenu(); }
    // Emits aboutToShow instead of popping the menu up. The Edit items are enabled or disabled on
    // that signal, so a test must call this before reading isEnabled, and the result reflects the
    // focus, selection and clipboard at that moment.
    void OpenEditMenu() { emit Edit().menu->aboutToShow(); }
    // Overload of Tape: with keys it types into the tape entry, and without them it reads the tape
    // back.
    void Tape(const QString& keys) {
        EntryBox()->setFocus();
        QTest::keyClicks(EntryBox(), keys);
    }
    // Toolbar buttons are QLabels, so clicks and hovers go to the label returned here.
    QLabel* ToolbarButton(ToolbarCommand command) const {
        return window->toolbar().button(command);
    }
    // Moves the pointer to a point inside the widget, two pixels in from its top-left corner by
    // default, so hover handling sees that widget under the pointer.
    void MoveOver(QWidget* widget, QPoint at = {2, 2}) { QTest::mouseMove(widget, at); }
};

// For each focused text control, its text, its selection and the clipboard decide Paste, Cut, Copy
// and Invert. Paste Pi and Clear stay enabled in every case.
TEST_F(CommandsTest, EditMenuFollowsTheFocusedField) {
    struct Case {
        const char* name;
        QWidget* control;
        const char* text;
        bool selectAll;
        const char* clipboard;
        // Expected: paste, cut, copy, invert.
        bool paste, cut, copy, invert;
    };
    QWidget* pv = Field(SolverField::PresentValue);
    // Reading the rows: "word" on the clipboard turns Paste off, and having no selection turns Cut
    // and Copy off, but Invert still applies to "100". A selected "5+3" with an empty clipboard
    // enables only Cut and Copy. Both result boxes allow Copy but never Cut. An empty tape entry
    // offers only Paste.
    const Case cases[] = {
        {"figure selected", pv, "100", true, "12.5", true, true, true, true},
        {"word on the clipboard", pv, "100", false, "word", false, false, false, true},
        {"sum selected", pv, "5+3", true, "", false, true, true, false},
        {"cash flow result", window->cashFlowPanel()->resultBox(), "12", true, "1", true, false,
         true, true},
        {"tape result", window->mathPanel()->resultBox(), "1,000.00", true, "1", true, false, true,
         true},
        {"empty tape entry", EntryBox(), "", false, "3", true, false, false, false},
    };
    for (const Case& c : cases) {
        // TextControl gives line edits and result boxes one interface. The ASSERT stops the loop
        // if a listed control does not yield one.
        std::optional<TextControl> field = TextControl::Of(c.control);
        ASSERT_TRUE(field) << c.name;
        field->setText(QString::fromLatin1(c.text));
        field->widget()->setFocus();
        if (c.selectAll)
            field->selectAll();
        else
            field->deselect();
        // Set before the menu opens, because Paste's state is read from the clipboard on
        // aboutToShow.
        platform.clipboard = QString::fromLatin1(c.clipboard);
        OpenEditMenu();
        EXPECT_EQ(Edit().paste->isEnabled(), c.paste) << c.name;
        EXPECT_EQ(Edit().cut->isEnabled(), c.cut) << c.name;
        EXPECT_EQ(Edit().copy->isEnabled(), c.copy) << c.name;
        EXPECT_EQ(Edit().invert->isEnabled(), c.invert) << c.name;
        EXPECT_TRUE(Edit().pastePi->isEnabled());
        EXPECT_TRUE(Edit().clear->isEnabled());
    }
    // Away from the text fields only the further items stay on.
    window->mathPanel()->tapeList()->setFocus();
    OpenEditMenu();
    // Undo joins the disabled set here, since the tape list is not a text field.
    for (const QAction* item : {Edit().undo, Edit().cut, Edit().copy, Edit().paste, Edit().invert})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(Edit().pastePi->isEnabled());
    EXPECT_TRUE(Edit().clear->isEnabled());
}

// No enabling pass has run before the first aboutToShow, so every action still has Qt's default
// enabled state.
TEST_F(CommandsTest, EveryItemIsEnabledBeforeTheMenuFirstOpens) {
    for (const QAction* item : Edit().menu->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

// The box holds a bare newline between the two lines, but Copy writes a CR LF pair in its place on
// the clipboard.
TEST_F(CommandsTest, AMultiLineResultIsCopiedWithCrLfLineEnds) {
    ResultBox* result = window->cashFlowPanel()->resultBox();
    result->setText(QStringLiteral("IRR = 10.00%\nNPV = $5.00"));
    result->setFocus();
    result->selectAll();
    OpenEditMenu();
    Edit().copy->trigger();
    EXPECT_EQ(platform.clipboard, "IRR = 10.00%\r\nNPV = $5.00");
}

// Invert is on while the worksheet entry is in the amount column. After MoveTo(1, 1) moves the
// entry off that column, Invert is off.
TEST_F(CommandsTest, InvertOnlyInTheAmountColumnOfTheWorksheet) {
    WorksheetPanel& sheet = *window->worksheetPanel();
    sheet.entryLine()->setFocus();
    QTest::keyClicks(sheet.entryLine(), QStringLiteral("25"));
    OpenEditMenu();
    EXPECT_TRUE(Edit().invert->isEnabled());
    sheet.MoveTo(1, 1);
    QTest::keyClicks(sheet.entryLine(), QStringLiteral("3"));
    OpenEditMenu();
    EXPECT_FALSE(Edit().invert->isEnabled());
}

// With no selection the whole figure's sign flips, so "12" becomes "-12" and "-0.5" becomes "0.5",
// and a sum such as "5+3" is left alone. With a selection, only that span is inverted: "25" at
// offset 4 of "100+25" gives "100+-25".
TEST_F(CommandsTest, InvertChangesTheSign) {
    struct Case {
        const char* text;
        int selectFrom, selectLength;
        const char* expected;
    };
    const Case cases[] = {
        {"12", 0, 0, "-12"},
        {"-0.5", 0, 0, "0.5"},
        {"5+3", 0, 0, "5+3"},
        {"100+25", 4, 2, "100+-25"},
    };
    QLineEdit* field = Field(SolverField::Rate);
    field->setFocus();
    for (const Case& c : cases) {
        field->setText(QString::fromLatin1(c.text));
        field->setSelection(c.selectFrom, c.selectLength);
        // A zero-length setSelection is followed by deselect, so the no-selection cases have no
        // selection at all.
        if (c.selectLength == 0)
            field->deselect();
        Edit().invert->trigger();
        EXPECT_EQ(field->text(), c.expected) << c.text;
    }
}

// Cutting characters 1 and 2 of "100" puts "00" on the clipboard and leaves "1". Undo restores the
// typed text.
TEST_F(CommandsTest, CutCopyPasteUndo) {
    QLineEdit* pv = Field(SolverField::PresentValue);
    TypeInto(pv, QStringLiteral("100"));
    pv->setSelection(1, 2);
    Edit().cut->trigger();
    EXPECT_EQ(platform.clipboard, "00");
    EXPECT_EQ(pv->text(), "1");
    Edit().undo->trigger();
    EXPECT_EQ(pv->text(), "100");

    // Paste replaces the whole text, whatever is selected, and the solve
    // buttons follow.
    TypeInto(Field(SolverField::Rate), QStringLiteral("12"));
    TypeInto(Field(SolverField::Periods), QStringLiteral("12"));
    pv->setFocus();
    pv->setSelection(1, 2);
    platform.clipboard = QStringLiteral("10000");
    Edit().paste->trigger();
    EXPECT_EQ(pv->text(), "10000");
    EXPECT_TRUE(window->cashFlowPanel()->solveButton(SolverField::Payment)->isEnabled());

    // Copy with nothing selected empties the clipboard.
    pv->deselect();
    Edit().copy->trigger();
    EXPECT_EQ(platform.clipboard, "");
    // The paste was a program write, which Undo does not take back.
    OpenEditMenu();
    EXPECT_FALSE(Edit().undo->isEnabled());
}

// With no selection, Delete clears the field whatever the cursor position. With characters 0 and 1
// selected in "12345", it removes only those and leaves "345".
TEST_F(CommandsTest, DeleteWithNothingSelectedEmptiesTheField) {
    QLineEdit* fv = Field(SolverField::FutureValue);
    TypeInto(fv, QStringLiteral("12345"));
    fv->setCursorPosition(2);
    QTest::keyClick(fv, Qt::Key_Delete);
    EXPECT_EQ(fv->text(), "");
    fv->setText(QStringLiteral("12345"));
    fv->setSelection(0, 2);
    QTest::keyClick(fv, Qt::Key_Delete);
    EXPECT_EQ(fv->text(), "345");
    // The keypad's Delete key follows the same rule.
    fv->setCursorPosition(1);
    QTest::keyClick(fv, Qt::Key_Delete, Qt::KeypadModifier);
    EXPECT_EQ(fv->text(), "");
}

// The two synthetic PopupFocusReason events mimic a menu opening and closing, and the ".5"
// selection must survive them. Invert then replaces just that span with "-0.5", giving "12-0.5".
TEST_F(CommandsTest, ASelectionSurvivesATripThroughTheMenus) {
    QLineEdit* rate = Field(SolverField::Rate);
    TypeInto(rate, QStringLiteral("12.5"));
    rate->setSelection(2, 2);
    // Opening a menu takes the focus to the popup and closing it brings it back.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(rate, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(rate, &in);
    EXPECT_EQ(rate->selectedText(), ".5");
    OpenEditMenu();
    Edit().copy->trigger();
    EXPECT_EQ(platform.clipboard, ".5");
    Edit().invert->trigger();
    EXPECT_EQ(rate->text(), "12-0.5");
    // Coming from another control still selects the whole text.
    Field(SolverField::PresentValue)->setFocus();
    // The TabFocusReason arrival is the case that selects the whole text, unlike the popup round
    // trip above.
    rate->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rate->selectedText(), "12-0.5");
}

TEST_F(CommandsTest, ResultBoxesOfferOnlyCopyAndSelectAll) {
    for (ResultBox* box :
         {window->cashFlowPanel()->resultBox(), window->mathPanel()->resultBox()}) {
        box->setText(QStringLiteral("1,000.00"));
        // The caller owns the menu MakeContextMenu returns, so unique_ptr deletes it at the end of
        // each pass.
        std::unique_ptr<QMenu> menu(box->MakeContextMenu());
        QStringList items;
        for (const QAction* item : menu->actions()) {
            // Separators are skipped, so only the labelled items are compared.
            if (!item->isSeparator())
                items << item->text();
        }
        EXPECT_EQ(items, (QStringList{"&Copy", "Select All"})) << box->objectName().toStdString();
    }
}

// The long IRR line must wrap to more than one layout line and leave no horizontal scroll range.
// The short payment line then fits on a single line.
TEST_F(CommandsTest, ALongResultWrapsInsideItsBox) {
    ResultBox* box = window->cashFlowPanel()->resultBox();
    box->setText(QStringLiteral("IRR = 10.00% per annum (20.00% and others also fit)"));
    const int lines = box->document()->firstBlock().layout()->lineCount();
    EXPECT_GT(lines, 1);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    box->setText(QStringLiteral("Payment per Month = $888.49"));
    EXPECT_EQ(box->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(CommandsTest, DraggingThePointerSelectsText) {
    // The pointer's moves over a field are the field's own, not the toolbar's.
    QLineEdit* pv = Field(SolverField::PresentValue);
    pv->setText(QStringLiteral("123456"));
    pv->setFocus();
    // Press and release are 4 pixels in from each edge at half height, so both land on the text
    // and the drag spans all six digits.
    const int middle = pv->height() / 2;
    QTest::mousePress(pv, Qt::LeftButton, {}, {4, middle});
    QTest::mouseMove(pv, {pv->width() - 4, middle});
    QTest::mouseRelease(pv, Qt::LeftButton, {}, {pv->width() - 4, middle});
    EXPECT_EQ(pv->selectedText(), "123456");
}

// Paste Pi always writes to the tape entry, even when another field has focus, and it leaves focus
// where it was.
TEST_F(CommandsTest, PastePiGoesToTheTapeEntry) {
    Field(SolverField::Rate)->setFocus();
    Edit().pastePi->trigger();
    EXPECT_EQ(EntryBox()->text(), "3.14159265");
    EXPECT_TRUE(Field(SolverField::Rate)->hasFocus());
}

// Ctrl+K acts as the menu's Rollback even though the tape entry has focus. It removes
// "+500=1,500.00" and shows the remaining line's value, "1000".
TEST_F(CommandsTest, MenuShortcutsWinInTextFields) {
    Tape(QStringLiteral("1000+500"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    ASSERT_EQ(Tape(), (QStringList{"1000", "+500=1,500.00"}));
    QTest::keyClick(EntryBox(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Tape(), QStringList{"1000"});
    EXPECT_EQ(Result(), "1000");
    // The states of the last opening rule: with Rollback disabled the key is the field's.
    Tape(QStringLiteral("1"));
    // The typed "1" was never entered, so this rollback removes the last line, "1000", and leaves
    // Rollback with nothing to take back.
    Edit().rollback->trigger();  // tape empty now
    OpenEditMenu();
    EXPECT_FALSE(Edit().rollback->isEnabled());
}

// After 1000+500 with five decimals chosen, the result shows "1500", and +1 shows "1501". Each
// Rollback drops the last line and shows the line before it as it was written. The tape empties
// after three steps.
TEST_F(CommandsTest, RollbackSequences) {
    Tape(QStringLiteral("1000+500"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    window->mathPanel()->decimalOption(tape::Decimals::Five)->click();
    EXPECT_EQ(Result(), "1500");
    Tape(QStringLiteral("+1"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    EXPECT_EQ(Result(), "1501");
    Edit().rollback->trigger();
    EXPECT_EQ(Result(), "1,500.00");  // as the line was written, in two decimals
    Edit().rollback->trigger();
    EXPECT_EQ(Result(), "1000");
    Edit().rollback->trigger();
    EXPECT_TRUE(Tape().isEmpty());
    EXPECT_TRUE(Result().isEmpty());
    // lastValue is a float, and it keeps 1000 after the tape empties, unlike Clear All, which sets
    // it to 0.
    EXPECT_EQ(window->mathPanel()->lastValue(), 1000.0f);
    Edit().rollback->trigger();  // an empty tape stays empty
    EXPECT_TRUE(EntryBox()->hasFocus());
}

// On an empty tape, switching decimals reformats the zero result: "0" for five decimals and "0.00"
// for two.
TEST_F(CommandsTest, DecimalsRoundTrip) {
    window->mathPanel()->decimalOption(tape::Decimals::Five)->click();
    EXPECT_EQ(Result(), "0");
    window->mathPanel()->decimalOption(tape::Decimals::Two)->click();
    EXPECT_EQ(Result(), "0.00");
    Tape(QStringLiteral("1000"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    EXPECT_EQ(Tape(), QStringList{"+1000=1,000.00"});

    // 1000 - 900 + 0.1 = 100.1. It shows as "100.10" in two decimals and as "100.1" in five, while
    // lastResult keeps the full double.
    Tape(QStringLiteral("-900+0.1"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    EXPECT_EQ(Result(), "100.10");
    window->mathPanel()->decimalOption(tape::Decimals::Five)->click();
    EXPECT_EQ(Result(), "100.1");
    EXPECT_DOUBLE_EQ(window->mathPanel()->lastResult(), 100.1);
}

// Digits typed into the tape's result box go to the entry, and focus moves there, while the
// running value shown stays "5.00".
TEST_F(CommandsTest, ResultBoxPassesTypingToTheEntry) {
    ResultBox* result = window->mathPanel()->resultBox();
    result->setText(QStringLiteral("5.00"));
    result->setFocus();
    QTest::keyClicks(result, QStringLiteral("79"));
    EXPECT_EQ(EntryBox()->text(), "79");
    EXPECT_EQ(result->text(), "5.00");
    EXPECT_TRUE(EntryBox()->hasFocus());
    // Backspace edits the entry, never the running value.
    result->setFocus();
    result->moveCursor(QTextCursor::End);
    QTest::keyClick(result, Qt::Key_Backspace);
    EXPECT_EQ(EntryBox()->text(), "7");
    EXPECT_EQ(result->text(), "5.00");
}

TEST_F(CommandsTest, EntryFocusShowsInstructionsAndHidesPayback) {
    window->paybackView()->show();
    // Rate takes focus first so that focusing the entry is a real change of focus, which is what
    // shows the instructions, hides the payback view and records the entry as lastField.
    Field(SolverField::Rate)->setFocus();
    EntryBox()->setFocus();
    // The instructions use CR LF pairs between lines.
    EXPECT_EQ(window->mathPanel()->instructions()->text(),
              "Available functions are: \r\n       +  -  *  x  %  /  ^  R.\r\n'Percentages' are "
              "entered in full, e.g. 10% for ten percent (not 0.10%).");
    EXPECT_FALSE(window->paybackView()->isVisible());
    EXPECT_EQ(window->lastField(), EntryBox());
}

TEST_F(CommandsTest, ClearAllEmptiesAFilledWindow) {
    // Every area gets filled before Clear All: the Annual term, a tape line, three TVM figures,
    // seven worksheet amounts, an inserted row, the worksheet rate and an open payback view.
    QTest::mouseClick(window->periodOptions().termOption(tvm::Term::Annual), Qt::LeftButton);
    Tape(QStringLiteral("5+5"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    TypeInto(Field(SolverField::Rate), QStringLiteral("10"));
    TypeInto(Field(SolverField::PresentValue), QStringLiteral("100"));
    TypeInto(Field(SolverField::Periods), QStringLiteral("2"));
    WorksheetPanel& sheet = *window->worksheetPanel();
    sheet.entryLine()->setFocus();
    for (const char* entry : {"-1000", "400", "1", "2", "3", "4", "5"}) {
        QTest::keyClicks(sheet.entryLine(), QString::fromLatin1(entry));
        QTest::keyClick(sheet.entryLine(), Qt::Key_Return);
    }
    sheet.InsertRow();
    TypeInto(sheet.rateField(), QStringLiteral("10"));
    QTest::mouseClick(sheet.analysisButton(Analysis::Payback), Qt::LeftButton);
    ASSERT_TRUE(window->paybackView()->isVisible());

    // Clear All clears the tape and the running value, every TVM field, the worksheet rate and the
    // grid. It disables the solve, analysis and insert buttons, resets the worksheet position and
    // hides the payback view. It also disables Save As and returns focus to the tape entry.
    Edit().clear->trigger();
    EXPECT_TRUE(Tape().isEmpty());
    EXPECT_TRUE(Result().isEmpty());
    EXPECT_EQ(window->mathPanel()->lastValue(), 0.0f);
    for (const QLineEdit* field : window->cashFlowPanel()->fields())
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
    EXPECT_TRUE(sheet.rateField()->text().isEmpty());
    for (const QPushButton* button : window->cashFlowPanel()->solveButtons())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (Analysis analysis : kAnalyses)
        EXPECT_FALSE(sheet.analysisButton(analysis)->isEnabled()) << int(analysis);
    EXPECT_FALSE(sheet.insertRowButton()->isEnabled());
    EXPECT_EQ(sheet.Rows(), 104);
    // Row 0 is left out; only rows from 1 on must have both cells empty.
    for (int row = 1; row < sheet.Rows(); ++row) {
        EXPECT_TRUE(sheet.CellText(row, 0).isEmpty() && sheet.CellText(row, 1).isEmpty()) << row;
    }
    EXPECT_EQ(sheet.CurrentRow(), 1);
    EXPECT_EQ(sheet.TopRow(), 1);
    EXPECT_EQ(sheet.scrollBar()->value(), 0);
    EXPECT_EQ(sheet.periodLabel()->text(), "Period 0");
    EXPECT_TRUE(sheet.entryLine()->text().isEmpty());
    EXPECT_FALSE(window->paybackView()->isVisible());
    EXPECT_FALSE(window->fileMenu().saveAs->isEnabled());
    EXPECT_TRUE(EntryBox()->hasFocus());
    // The term choice survives Clear All, so Annual is still checked.
    EXPECT_TRUE(window->periodOptions().termOption(tvm::Term::Annual)->isChecked());
    // The next entry starts from 0.
    Tape(QStringLiteral("7"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    // After Clear All the first entry is written as a plain "7", the same form as the first line
    // on a fresh tape.
    EXPECT_EQ(Tape(), QStringList{"7"});
}

// Each pair names a control by its accessible description and gives its x after one switch, in
// twips converted by TwipsToPixels.
TEST_F(CommandsTest, SwitchSidesTwiceRestoresEveryPlace) {
    const std::pair<const char*, int> switched[] = {
        {"Termsframe", 4020}, {"Dayspanel", 6300}, {"Modeframe", 7140},   {"Calcpanel", 4020},
        {"CFlowpanel", 4020}, {"Mathpanel", 180},  {"Thebutton(0)", 180}, {"Thebutton(5)", 1980}};
    // Every named control, so the inner parts of grids and lists are left out.
    auto places = [&] {
        // Positions are keyed by accessible description. The tip box is left out because its x
        // changes on its own and is checked separately.
        QMap<QString, QRect> named;
        for (QWidget* control : window->centralWidget()->findChildren<QWidget*>()) {
            if (!control->accessibleDescription().isEmpty() &&
                control != window->toolbar().tipBox()) {
                named[control->accessibleDescription()] = control->geometry();
            }
        }
        return named;
    };
    const QMap<QString, QRect> before = places();
    window->optionsMenu().switchSides->trigger();
    for (const auto& [name, left] : switched) {
        EXPECT_EQ(Control(QString::fromLatin1(name))->x(), TwipsToPixels(left)) << name;
    }
    // After one switch the tip box sits at a negative x, left of the window's client area.
    EXPECT_EQ(window->toolbar().tipBox()->x(), TwipsToPixels(-1000));
    EXPECT_TRUE(ToolbarButton(ToolbarCommand::ClearAll)->isVisible());
    // A second switch must put every named control back at exactly its first geometry.
    window->optionsMenu().switchSides->trigger();
    EXPECT_EQ(places(), before);
}

// The first trigger checks the item and makes one on-top request at (0, 0). A second trigger
// leaves it checked and makes no further request, so the option cannot be turned off.
TEST_F(CommandsTest, StayOnTopOnceAndForAll) {
    window->optionsMenu().stayOnTop->trigger();
    EXPECT_TRUE(window->optionsMenu().stayOnTop->isChecked());
    ASSERT_EQ(platform.placedOnTop.size(), 1u);
    EXPECT_EQ(platform.placedOnTop[0], QPoint(0, 0));
    window->optionsMenu().stayOnTop->trigger();
    EXPECT_TRUE(window->optionsMenu().stayOnTop->isChecked());
    EXPECT_EQ(platform.placedOnTop.size(), 1u);
}

// The tip shows the hovered button's name at that button's x. Moving over a panel leaves the last
// tip in place, and moving over bare window area at (470, 50) clears it.
TEST_F(CommandsTest, TipsFollowTheHoveredButton) {
    QLabel* tip = window->toolbar().tipBox();
    MoveOver(ToolbarButton(ToolbarCommand::DateCalcs));
    EXPECT_EQ(tip->text(), "Date Calcs");
    EXPECT_EQ(tip->x(), ToolbarButton(ToolbarCommand::DateCalcs)->x());
    MoveOver(ToolbarButton(ToolbarCommand::Trigonometry));
    EXPECT_EQ(tip->text(), "Trigonometry");
    EXPECT_EQ(tip->x(), ToolbarButton(ToolbarCommand::Trigonometry)->x());
    MoveOver(window->cashFlowPanel());  // a panel keeps the tip
    EXPECT_EQ(tip->text(), "Trigonometry");
    MoveOver(window->centralWidget(), {470, 50});  // the bare window empties it
    EXPECT_TRUE(tip->text().isEmpty());
}

// The due frame hides while the pointer is over the worksheet panel or its grid and shows again
// over the math panel. It also shows over bare window area, even straight after the worksheet.
TEST_F(CommandsTest, DueFrameHidesOverTheWorksheet) {
    QWidget* due = window->periodOptions().dueFrame();
    MoveOver(window->worksheetPanel());
    EXPECT_FALSE(due->isVisible());
    MoveOver(window->worksheetPanel()->grid());  // its controls change nothing
    EXPECT_FALSE(due->isVisible());
    MoveOver(window->mathPanel());
    EXPECT_TRUE(due->isVisible());
    MoveOver(window->worksheetPanel());
    MoveOver(window->centralWidget(), {470, 50});
    EXPECT_TRUE(due->isVisible());
}

// The pressed pixmap must differ from the raised one. Release restores the raised image and runs
// the command, so the tape rolls back to "1".
TEST_F(CommandsTest, ToolbarButtonsPressAndAct) {
    Tape(QStringLiteral("1+2"));
    QTest::keyClick(EntryBox(), Qt::Key_Return);
    QLabel* rollback = ToolbarButton(ToolbarCommand::Rollback);
    const QImage raised = rollback->pixmap().toImage();
    QTest::mousePress(rollback, Qt::LeftButton);
    EXPECT_NE(rollback->pixmap().toImage(), raised);
    QTest::mouseRelease(rollback, Qt::LeftButton);
    EXPECT_EQ(rollback->pixmap().toImage(), raised);
    EXPECT_EQ(Tape(), QStringList{"1"});  // rolled back
    // Pressing or releasing also asks the platform to run pending events at least once.
    EXPECT_GE(platform.pendingEventRuns, 1);

    QTest::mouseClick(ToolbarButton(ToolbarCommand::ClearAll), Qt::LeftButton);
    EXPECT_TRUE(Tape().isEmpty());
    QTest::mouseClick(ToolbarButton(ToolbarCommand::Exit), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CommandsTest, AmortizationsOpensOneLoanWindowBesideTheMainWindow) {
    // Collects only visible top-level AmortizationWindow instances, so a hidden or destroyed
    // window is not counted.
    auto loanWindows = [] {
        QList<AmortizationWindow*> found;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* loan = qobject_cast<AmortizationWindow*>(top); loan && loan->isVisible())
                found << loan;
        }
        return found;
    };
    // The window opens modeless, level with the main window's top edge.
    QTest::mouseClick(ToolbarButton(ToolbarCommand::Amortizations), Qt::LeftButton);
    const QList<AmortizationWindow*> first = loanWindows();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0]->windowTitle(), "Amortization Tables");
    EXPECT_FALSE(first[0]->isModal());
    EXPECT_EQ(first[0]->y(), window->y());

    // Typed figures stay: the second click brings the same window forward.
    QLineEdit* principal = first[0]->field(amortization::LoanField::Principal);
    principal->setText(QStringLiteral("1000"));
    // A second toolbar click reuses the open window, so the list is unchanged and the typed
    // principal remains.
    QTest::mouseClick(ToolbarButton(ToolbarCommand::Amortizations), Qt::LeftButton);
    EXPECT_EQ(loanWindows(), first);
    EXPECT_EQ(principal->text(), "1000");

    // F1 there opens the loan topic once, not also the main window's help.
    first[0]->activateWindow();
    // The loan window must be the active window before F1, so the key is handled there. Only one
    // help call is recorded, with the "amortization" topic.
    ASSERT_TRUE(QTest::qWaitForWindowActive(first[0]));
    principal->setFocus();
    QTest::keyClick(principal, Qt::Key_F1);
    ASSERT_EQ(platform.helpShown.size(), 1u);
    EXPECT_EQ(platform.helpShown[0].second, "amortization");

    // Closed, it opens anew and empty.
    first[0]->close();
    // Flushing deferred deletes lets a window deleted on close be destroyed before the next click.
    // That click then finds no window and builds a new, empty one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(ToolbarButton(ToolbarCommand::Amortizations), Qt::LeftButton);
    const QList<AmortizationWindow*> again = loanWindows();
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0]->field(amortization::LoanField::Principal)->text().isEmpty());
}

TEST_F(CommandsTest, HelpTechInfoAndSupport) {
    // F1 in the tape entry and Online Help each record one help call, and the first names the help
    // file in the program folder.
    QTest::keyClick(EntryBox(), Qt::Key_F1);
    window->helpMenu().onlineHelp->trigger();
    ASSERT_EQ(platform.helpShown.size(), 2u);
    EXPECT_EQ(platform.helpShown[0].first, QString::fromStdString(programFolder / "quorvex.hlp"));

    // TechInfo shows one information message titled "TechInfo", with text built from
    // kProgramVersion.
    window->helpMenu().techInfo->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Application Quorvex v") + kProgramVersion + " (18-Apr-97)");
    EXPECT_EQ(platform.messages[0].title, "TechInfo");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);

    // Triggering Tech Support twice still leaves exactly one visible top-level window named
    // "Support".
    window->helpMenu().techSupport->trigger();
    window->helpMenu().techSupport->trigger();
    int supportWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "Support" && top->isVisible())
            ++supportWindows;
    }
    EXPECT_EQ(supportWindows, 1);
}

}  // namespace
}  // namespace quorvex::testing
