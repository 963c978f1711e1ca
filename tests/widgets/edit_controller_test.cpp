// The edit controller on a small window of its own: a line edit, a result box,
// a multi-line box and a button, with the window's differences set per test.
// The windows' own tests check each window's setup; these check what each
// piece of setup does.

#include "widgets/edit_controller.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "case_names.h"
#include "fake_platform.h"
#include "widgets/result_box.h"
#include "widgets/text_control.h"

namespace quorvex::testing {
namespace {

// The fixture gives each test its own main window holding a line edit, a result box tagged NoCut,
// a plain text box and a button, plus the Edit menu's items; the controller only exists once a
// test calls Build, so any window or setup change made before Build is seen from the start.
class EditControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp is also called again inside the looping tests; assigning a new window through the
        // unique_ptr destroys the old one with its children, but the same FakePlatform and its
        // clipboard carry over.
        window = std::make_unique<QMainWindow>();
        auto* inside = new QWidget(window.get());
        window->setCentralWidget(inside);
        field = new QLineEdit(inside);
        result = new ResultBox(inside);
        // The NoCut tag is why the rules let Copy but not Cut act on this box.
        SetEditTag(result, EditTag::NoCut);
        box = new QPlainTextEdit(inside);
        button = new QPushButton(QStringLiteral("OK"), inside);
        // Without these moves every widget would sit at the origin on top of the line edit.
        result->move(0, 40);
        box->move(0, 120);
        button->move(0, 240);
        // The names given here become the items' object names, which
        // TheMenuHasItsItemsAndShortcuts checks for the cut item.
        items = AddEditMenu(*window->menuBar(),
                            {QStringLiteral("menu"), QStringLiteral("undo"), QStringLiteral("cut"),
                             QStringLiteral("copy"), QStringLiteral("paste")});
    }

    // Build moves the setup into a controller that the window itself keeps, as later tests find it
    // with findChild; an ASSERT inside this void helper only returns from Build, so the calling
    // test carries on after a failed activation.
    void Build(EditSetup setup) {
        new EditController(platform, *window, items, std::move(setup));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Emitting aboutToShow without showing the menu is enough to make the controller work out
    // every item's state again; the states then stay as they are until the next opening.
    void OpenMenu() { emit items.menu->aboutToShow(); }

    // Tests read and write the fake clipboard directly as a string, so they check exactly what the
    // controller puts on it.
    FakePlatform platform;
    std::unique_ptr<QMainWindow> window;
    QLineEdit* field = nullptr;
    ResultBox* result = nullptr;
    QPlainTextEdit* box = nullptr;
    QPushButton* button = nullptr;
    TextEditItems items;
};

// Separators are recorded as "-" so the check covers the order of the items as well as their
// captions with their "&" mnemonics.
TEST_F(EditControllerTest, TheMenuHasItsItemsAndShortcuts) {
    Build({});
    QStringList captions;
    for (const QAction* item : items.menu->actions())
        captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
    EXPECT_EQ(captions, (QStringList{"&Undo", "-", "Cu&t", "&Copy", "&Paste"}));
    EXPECT_EQ(items.menu->title(), "&Edit");
    EXPECT_EQ(items.undo->shortcut(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(items.cut->shortcut(), QKeySequence(QKeySequence::Cut));
    EXPECT_EQ(items.copy->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(items.paste->shortcut(), QKeySequence(QKeySequence::Paste));
    EXPECT_EQ(items.cut->objectName(), "cut");
}

// Copy turns each "\n" into "\r\n", both from the plain box and from a multi-line result box, and
// Paste turns each "\r\n" back into a single "\n".
TEST_F(EditControllerTest, AMultiLineCopyEndsItsLinesWithCrLf) {
    Build({});
    box->setPlainText(QStringLiteral("First Bank\nMain Street\n"));
    box->setFocus();
    box->selectAll();
    items.copy->trigger();
    EXPECT_EQ(platform.clipboard, "First Bank\r\nMain Street\r\n");

    result->setText(QStringLiteral("IRR = 10.00%\nand 20.00%"));
    result->setFocus();
    result->selectAll();
    items.copy->trigger();
    EXPECT_EQ(platform.clipboard, "IRR = 10.00%\r\nand 20.00%");

    // Pasted back, the lines come back as they were, with no empty ones between.
    box->clear();
    box->setFocus();
    items.paste->trigger();
    EXPECT_EQ(box->toPlainText(), "IRR = 10.00%\nand 20.00%");
}

struct PasteCase {
    const char* name;
    PasteMode mode;
    const char* clipboard;
    // With "100" in the field, setSelection(1, 2) selects "00", so replacing only the selection
    // with "25" gives "1" + "25" = "125".
    const char* pasted;     // the field's text after the paste of "100" with "00" selected
    const char* afterUndo;  // and after Undo
};

// Each PasteCase runs on a fresh fixture, and the case's name is turned into the test's name by
// NameFromCase.
class PasteOf : public EditControllerTest, public ::testing::WithParamInterface<PasteCase> {};

// Undo tells the modes apart: ReplaceText leaves "25" after Undo, so it is not recorded as an
// edit, while the other two modes undo back to "100"; afterPaste must run exactly once per paste
// in every case.
TEST_P(PasteOf, ReplacesWhatItsModeSays) {
    const PasteCase& c = GetParam();
    int afterPaste = 0;
    EditSetup setup;
    setup.pasteMode = c.mode;
    setup.afterPaste = [&afterPaste] { ++afterPaste; };
    Build(std::move(setup));
    field->setText(QStringLiteral("100"));
    field->setFocus();
    field->setSelection(1, 2);
    platform.clipboard = QString::fromLatin1(c.clipboard);
    items.paste->trigger();
    EXPECT_EQ(field->text(), c.pasted);
    EXPECT_EQ(afterPaste, 1);
    items.undo->trigger();
    EXPECT_EQ(field->text(), c.afterUndo);
}

// The last case shows that ReplaceText also pastes an empty clipboard, emptying the field and
// still calling afterPaste once.
INSTANTIATE_TEST_SUITE_P(
    Modes, PasteOf,
    ::testing::Values(
        PasteCase{"whole text as the program writes it", PasteMode::ReplaceText, "25", "25", "25"},
        PasteCase{"whole text as an edit", PasteMode::ReplaceTextAsEdit, "25", "25", "100"},
        PasteCase{"selection only", PasteMode::ReplaceSelection, "25", "125", "100"},
        PasteCase{"empty clipboard empties the field", PasteMode::ReplaceText, "", "", ""}),
    NameFromCase());

// Unlike ReplaceText, ReplaceTextAsEdit does nothing with an empty clipboard: the text stays "45"
// and afterPaste is never called.
TEST_F(EditControllerTest, AnEmptyClipboardChangesNothingWhenPastedAsAnEdit) {
    int afterPaste = 0;
    EditSetup setup;
    setup.pasteMode = PasteMode::ReplaceTextAsEdit;
    setup.afterPaste = [&afterPaste] { ++afterPaste; };
    Build(std::move(setup));
    field->setText(QStringLiteral("45"));
    field->setFocus();
    items.paste->trigger();
    EXPECT_EQ(field->text(), "45");
    EXPECT_EQ(afterPaste, 0);
}

// Copy and Cut empty the clipboard before they put the selection on it, so a
// shortcut run with nothing selected leaves it empty in every window.
TEST_F(EditControllerTest, CopyWithoutASelectionEmptiesTheClipboard) {
    Build({});
    field->setText(QStringLiteral("12"));
    field->setFocus();
    // deselect makes sure that nothing is selected, even if setText or setFocus selected text, so
    // both items run with nothing to copy.
    field->deselect();
    platform.clipboard = QStringLiteral("old");
    items.copy->trigger();
    EXPECT_EQ(platform.clipboard, "");
    platform.clipboard = QStringLiteral("old");
    items.cut->trigger();
    EXPECT_EQ(platform.clipboard, "");
    // Cut with nothing selected empties the clipboard but leaves the field's text alone.
    EXPECT_EQ(field->text(), "12");
}

TEST_F(EditControllerTest, ACopyOnlyBoxIsCopiedFromButNeverChanged) {
    Build({});
    // The tag is set after Build, so the controller reads it when the menu opens and when an item
    // runs, not when it is built.
    SetEditTag(box, EditTag::CopyOnly);
    box->setPlainText(QStringLiteral("Angle A = 30"));
    box->setFocus();
    box->selectAll();
    platform.clipboard = QStringLiteral("7");
    OpenMenu();
    EXPECT_TRUE(items.copy->isEnabled());
    EXPECT_FALSE(items.cut->isEnabled());
    EXPECT_FALSE(items.paste->isEnabled());
    // Not even with the states an earlier opening left in another field.
    for (QAction* item : {items.undo, items.cut, items.paste})
        item->setEnabled(true);
    items.cut->trigger();
    EXPECT_EQ(platform.clipboard, "Angle A = 30");
    items.paste->trigger();
    items.undo->trigger();
    EXPECT_EQ(box->toPlainText(), "Angle A = 30");
}

TEST_F(EditControllerTest, ItemsStartEnabledOrFromTheRules) {
    // With statesFromTheStart false all four items start enabled; with true the rules are applied
    // at Build, and for the window as it stands there they turn all four off.
    for (const bool fromTheStart : {false, true}) {
        SetUp();
        EditSetup setup;
        setup.statesFromTheStart = fromTheStart;
        Build(std::move(setup));
        for (const QAction* item : {items.undo, items.cut, items.copy, items.paste})
            EXPECT_EQ(item->isEnabled(), !fromTheStart) << item->text().toStdString();
    }
}

TEST_F(EditControllerTest, NoTextControlTurnsTheTextItemsOffButNotTheFurtherOnes) {
    auto* invert = items.menu->addAction(QStringLiteral("&Invert"));
    auto* rollback = items.menu->addAction(QStringLiteral("Rollbac&k"));
    bool tapeHasLines = false;
    EditSetup setup;
    setup.invert = invert;
    // A further item is paired with a predicate that is called again at each opening, so flipping
    // tapeHasLines only shows once the menu is opened again.
    setup.furtherItems = {{rollback, [&tapeHasLines] { return tapeHasLines; }}};
    Build(std::move(setup));
    // With the button focused there is no text control, so every text item and Invert are off
    // whatever the clipboard holds, while the further item goes by its predicate alone.
    button->setFocus();
    platform.clipboard = QStringLiteral("12");
    OpenMenu();
    for (const QAction* item : {items.undo, items.cut, items.copy, items.paste, invert})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_FALSE(rollback->isEnabled());
    tapeHasLines = true;
    OpenMenu();
    EXPECT_TRUE(rollback->isEnabled());
}

TEST_F(EditControllerTest, InvertChangesTheSignOfTheTextOrTheSelection) {
    auto* invert = items.menu->addAction(QStringLiteral("&Invert"));
    EditSetup setup;
    setup.invert = invert;
    Build(std::move(setup));
    field->setText(QStringLiteral("100+25"));
    field->setFocus();
    // setSelection(4, 2) selects "25", so only that part is inverted and "100+25" becomes
    // "100+-25".
    field->setSelection(4, 2);
    invert->trigger();
    EXPECT_EQ(field->text(), "100+-25");
    // With nothing selected in the result box the whole text is inverted, and the result drops the
    // grouping comma and the trailing zeros: "1,000.00" becomes "-1000"; Invert changes this box
    // even though it is tagged NoCut.
    result->setText(QStringLiteral("1,000.00"));
    result->setFocus();
    invert->trigger();
    EXPECT_EQ(result->text(), "-1000");
}

TEST_F(EditControllerTest, DeleteEmptiesAControlOnlyWhereSetUpTo) {
    for (const bool empties : {false, true}) {
        SetUp();
        EditSetup setup;
        setup.deleteEmptiesControl = empties;
        Build(std::move(setup));
        field->setText(QStringLiteral("12345"));
        field->setFocus();
        // With the cursor after "12", Delete normally removes "3" and leaves "1245"; with
        // deleteEmptiesControl the whole field is emptied instead.
        field->setCursorPosition(2);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), empties ? "" : "1245");
    }
}

TEST_F(EditControllerTest, AnEnabledItemsShortcutWinsOverTheFieldsOwnKey) {
    Build({});
    field->setText(QStringLiteral("100"));
    field->setFocus();
    field->selectAll();
    platform.clipboard = QStringLiteral("7");
    // This opening sees a selection and a clipboard of "7", so Paste is enabled and Ctrl+V runs
    // the item, which reads the fake clipboard.
    OpenMenu();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "7");
    // Disabled at the last opening, the key is the field's own, whose copy
    // goes past the program's clipboard.
    OpenMenu();
    // After the paste the field holds "7" with no selection, so Copy is off; the assert stops the
    // test if that premise fails.
    ASSERT_FALSE(items.copy->isEnabled());
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(platform.clipboard, "7");
}

// A grid that takes pastes gets the clipboard's text from the controller:
// through Paste, through its own Paste key while the item is off, and through
// PasteIntoGrid; the text items stay off on it.
TEST_F(EditControllerTest, AGridTakesTheClipboardsTextThroughItsHook) {
    // statesFromTheStart makes Paste start off, so the first Ctrl+V goes to the grid's own key,
    // which still reaches the hook; after OpenMenu Paste is on because a hook exists and the
    // clipboard holds text, so the second Ctrl+V runs the item.
    auto* grid = new QTableWidget(2, 2, window->centralWidget());
    grid->move(0, 300);
    QStringList pasted;
    bool takes = true;
    int afterPaste = 0;
    EditSetup setup;
    setup.statesFromTheStart = true;
    setup.afterPaste = [&afterPaste] { ++afterPaste; };
    setup.pasteIntoGrid = [&](const QString& text) {
        pasted << text;
        return takes;
    };
    Build(std::move(setup));
    auto* controller = window->findChild<EditController*>();
    ASSERT_NE(controller, nullptr);

    grid->setFocus();
    platform.clipboard = QStringLiteral("1/1/2024\t-5");
    ASSERT_FALSE(items.paste->isEnabled());
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    OpenMenu();
    for (const QAction* item : {items.undo, items.cut, items.copy})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    ASSERT_TRUE(items.paste->isEnabled());
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    // PasteIntoGrid calls the hook even while the line edit has focus; the hook returning false
    // makes it return false, and afterPaste runs only for the two pastes that were taken, so the
    // counts are three hook calls against two afterPaste calls.
    takes = false;
    field->setFocus();
    EXPECT_FALSE(controller->PasteIntoGrid());
    EXPECT_EQ(pasted, QStringList(3, QStringLiteral("1/1/2024\t-5")));
    EXPECT_EQ(afterPaste, 2);
    EXPECT_EQ(field->text(), "");

    // With an empty clipboard the next opening turns Paste off on the grid even though the hook
    // exists.
    platform.clipboard.clear();
    grid->setFocus();
    OpenMenu();
    EXPECT_FALSE(items.paste->isEnabled());
}

// Without a pasteIntoGrid hook the grid gets no paste from the menu, and PasteIntoGrid returns
// false.
TEST_F(EditControllerTest, WithoutTheHookAGridTakesNoPaste) {
    auto* grid = new QTableWidget(2, 2, window->centralWidget());
    Build({});
    auto* controller = window->findChild<EditController*>();
    grid->setFocus();
    platform.clipboard = QStringLiteral("7");
    OpenMenu();
    EXPECT_FALSE(items.paste->isEnabled());
    EXPECT_FALSE(controller->PasteIntoGrid());
}

}  // namespace
}  // namespace quorvex::testing
