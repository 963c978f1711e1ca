// The trigonometry window driven through real keys, clicks and menu items.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "fake_platform.h"
#include "trig/ui/trig_window.h"
#include "widgets/edit_menu_items.h"
#include "widgets/regional_forms.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

using trig::TrianglePart;

// Each test gets a fresh window over a FakePlatform that records message boxes, the clipboard and
// help requests in place of the real ones, so tests can inspect what the user would have seen.
class TrigWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The help path and the top position, 40, are the values checked in
        // OpensAtTheGivenTopCentredAcross.
        window = std::make_unique<TrigWindow>(platform, QStringLiteral("/program/quorvex.hlp"), 40);
        window->show();
        window->activateWindow();
        // Key clicks and focus checks need an active window. The ASSERT stops the test here if the
        // window never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Focus is set first so the keys reach this control, and so focus-dependent Edit items act on
    // it. keyClicks sends one key event per character, which lets the box's key filter drop
    // characters.
    void Type(QWidget* control, const QString& keys) {
        control->setFocus();
        QTest::keyClicks(control, keys);
    }
    // The click goes through the button's own signal, the same path a user's click takes.
    void Calculate() { QTest::mouseClick(window->calculateButton(), Qt::LeftButton); }
    // The texts come in kTriangleParts order, S1, S2, H, A1, A2, which is the order of every
    // expected list below.
    QStringList Boxes() const {
        QStringList texts;
        for (const TrianglePart part : trig::kTriangleParts)
            texts << window->valueBox(part)->text();
        return texts;
    }
    QString Conversion() const { return window->conversionBox()->toPlainText(); }
    const TextEditItems& Edit() const { return window->editMenu(); }
    // Opens the Edit menu: its items take their enabled states.
    void OpenEditMenu() { emit Edit().menu->aboutToShow(); }
    // Opens the Edit menu and runs one of its items.
    void RunEditItem(QAction* item) {
        // Item states are computed only when the menu is about to show, so the menu must be opened
        // before an item is checked or triggered.
        OpenEditMenu();
        // A fatal failure inside this helper returns from the helper only, so a disabled item is
        // never triggered.
        ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
        item->trigger();
    }

    // platform is declared before window, so the window is destroyed first and never outlives the
    // platform it was given.
    FakePlatform platform;
    std::unique_ptr<TrigWindow> window;
};

TEST_F(TrigWindowTest, SolvesFromTwoLegsAndConvertsTheAngles) {
    Type(window->side1Field(), QStringLiteral("3"));
    Type(window->side2Field(), QStringLiteral("4"));
    Calculate();
    EXPECT_EQ(Boxes(), (QStringList{"3", "4", "5.00", "53  7  48.37", "36  52  11.63"}));
    // The conversion box shows each angle in the notation the boxes do not use. Here the boxes
    // hold degrees, minutes and seconds, so the conversion is decimal, alongside radians.
    EXPECT_EQ(Conversion(),
              "Angle A = 53.1301\tRadians = 0.927295\nAngle B = 36.8699\tRadians = 0.643501");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.pendingEventRuns, 1);

    // A second press finds five parts.
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "You have entered too many parameters.  Please remove one.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(platform.messages[0].title.isEmpty());  // the application's title
}

TEST_F(TrigWindowTest, AngleNotationFollowsTheGivenAngle) {
    Type(window->side1Field(), QStringLiteral("10"));
    Type(window->angle1Field(), QStringLiteral("30 0 0"));
    Calculate();
    EXPECT_EQ(Boxes(), (QStringList{"10", "5.7735", "11.54701", "30 0 0", "60  0  0"}));
    // The given angle was in degrees, minutes and seconds, so the conversion lines switch to
    // decimal degrees.
    EXPECT_EQ(Conversion(),
              "Angle A = 30.0\tRadians = 0.523599\nAngle B = 60.0\tRadians = 1.047198");
}

TEST_F(TrigWindowTest, ClearThenCalculateAsksForTwoParts) {
    Type(window->side1Field(), QStringLiteral("3"));
    Type(window->side2Field(), QStringLiteral("4"));
    Calculate();
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    EXPECT_EQ(Boxes(), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Conversion(), "");
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "You must enter at least two parameters.");
    // The conversion box is rewritten even when solving is refused. With no angles, each line
    // holds only its tab.
    EXPECT_EQ(Conversion(), "\t\n\t");
}

TEST_F(TrigWindowTest, ImpossibleTrianglesChangeNoBox) {
    Type(window->side1Field(), QStringLiteral("6"));
    Type(window->hypotenuseField(), QStringLiteral("5"));
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "A side must be shorter than the hypotenuse.");
    // A refused triangle leaves every box exactly as typed.
    EXPECT_EQ(Boxes(), (QStringList{"6", "", "5", "", ""}));

    // The angle box keeps digits and blanks but drops letters.
    Type(window->angle2Field(), QStringLiteral("30 x"));  // the x is swallowed
    EXPECT_EQ(window->angle2Field()->text(), "30 ");
    window->hypotenuseField()->clear();
    Calculate();
    EXPECT_EQ(Boxes(), (QStringList{"6", "10.3923", "12.00", "60", "30 "}));
    // The count is still one, so the second calculation raised no new message.
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST_F(TrigWindowTest, ValueBoxesTakeOnlyNumberKeysAndEnterMovesOn) {
    // The minus sign and the letter are dropped, while digits, the point, the comma and the blank
    // are kept.
    Type(window->side1Field(), QStringLiteral("-1a2.5, 0"));
    EXPECT_EQ(window->side1Field()->text(), "12.5, 0");
    QTest::keyClick(window->side1Field(), Qt::Key_Backspace);
    EXPECT_EQ(window->side1Field()->text(), "12.5, ");

    const std::vector<QWidget*> order = {window->side2Field(), window->hypotenuseField(),
                                         window->angle1Field(), window->angle2Field(),
                                         window->calculateButton()};
    // Return moves focus to the next box in S2, H, A1, A2 order and then to the Calculate button.
    // It never calculates, which the empty message list at the end confirms.
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // From Calculate, Tab reaches Clear, and two more Tabs reach the conversion box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->clearButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->conversionBox());
    EXPECT_TRUE(platform.messages.empty());
}

// Typing into the conversion box changes nothing, but the Edit menu has no
// exception for it: Cut with a selection, Paste with text on the clipboard,
// and Undo after either, as for the value boxes.
TEST_F(TrigWindowTest, ConversionBoxIgnoresTypingButTakesTheEditCommands) {
    Type(window->angle1Field(), QStringLiteral("30"));
    Calculate();  // too few parts, but the conversion is shown
    const QString shown = Conversion();
    Type(window->conversionBox(), QStringLiteral("abc"));
    QTest::keyClick(window->conversionBox(), Qt::Key_Backspace);
    QTest::keyClick(window->conversionBox(), Qt::Key_Delete);
    EXPECT_EQ(Conversion(), shown);

    // Each case pairs a clipboard text and whether the text is selected with the expected Cut and
    // Paste states. Copy follows the selection alone.
    struct Case {
        const char* clipboard;
        bool selectAll;
        bool cut;
        bool paste;
    };
    const Case cases[] = {
        {"7", true, true, true},
        {"7", false, false, true},
        {"", true, true, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        // By default moveCursor also moves the anchor, which clears the selection left by the
        // previous case.
        window->conversionBox()->moveCursor(QTextCursor::Start);
        if (c.selectAll)
            QTest::keyClick(window->conversionBox(), Qt::Key_A, Qt::ControlModifier);
        platform.clipboard = QString::fromLatin1(c.clipboard);
        OpenEditMenu();
        EXPECT_EQ(Edit().cut->isEnabled(), c.cut) << c.clipboard << c.selectAll;
        EXPECT_EQ(Edit().copy->isEnabled(), c.selectAll);
        EXPECT_EQ(Edit().paste->isEnabled(), c.paste) << c.clipboard << c.selectAll;
        // Nothing has been edited yet, so Undo stays off in every case.
        EXPECT_FALSE(Edit().undo->isEnabled());
    }

    // Its two lines reach the clipboard with CR LF between them.
    QTest::keyClick(window->conversionBox(), Qt::Key_A, Qt::ControlModifier);
    RunEditItem(Edit().copy);
    // Copy turns the box's newline into CR LF. The typed decimal 30 appears in the conversion as
    // degrees, minutes and seconds.
    EXPECT_EQ(platform.clipboard, "Angle A = 30  0  0\tRadians = 0.523599\r\n\t");

    RunEditItem(Edit().cut);
    EXPECT_EQ(Conversion(), "");
    platform.clipboard = QStringLiteral("pasted");
    RunEditItem(Edit().paste);
    EXPECT_EQ(Conversion(), "pasted");
    OpenEditMenu();
    EXPECT_TRUE(Edit().undo->isEnabled());
    // Undo reverts only the paste, back to the box emptied by the cut.
    RunEditItem(Edit().undo);
    EXPECT_EQ(Conversion(), "");
    // Typing stays swallowed after the edits.
    Type(window->conversionBox(), QStringLiteral("x"));
    EXPECT_EQ(Conversion(), "");
}

TEST_F(TrigWindowTest, PasteReplacesTheWholeBoxAndUndoes) {
    Type(window->side1Field(), QStringLiteral("10"));
    Type(window->angle1Field(), QStringLiteral("45"));
    window->angle1Field()->selectAll();
    // Setting the cursor drops the selection, yet the paste below still replaces the whole text
    // rather than inserting at the cursor.
    window->angle1Field()->setCursorPosition(1);
    platform.clipboard = QStringLiteral("-30");
    RunEditItem(Edit().paste);
    // Pasted text bypasses the key filter, so the minus sign that typing would drop is kept.
    EXPECT_EQ(window->angle1Field()->text(), "-30");
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "An angle must lie between 0 and 90 degrees.");
    EXPECT_EQ(Boxes(), (QStringList{"10", "", "", "-30", ""}));

    window->angle1Field()->setFocus();
    RunEditItem(Edit().undo);
    EXPECT_EQ(window->angle1Field()->text(), "45");

    window->angle1Field()->selectAll();
    RunEditItem(Edit().cut);
    // Cut copies the selection to the platform clipboard.
    EXPECT_EQ(platform.clipboard, "45");
    EXPECT_EQ(window->angle1Field()->text(), "");
    OpenEditMenu();
    // After the cut nothing is selected, so Copy turns off.
    EXPECT_FALSE(Edit().copy->isEnabled());
}

TEST_F(TrigWindowTest, PasteTakesAnyTextThatIsNotEmpty) {
    const struct {
        const char* clipboard;
        bool paste;
    } cases[] = {{"30 15 20", true}, {"x", true}, {"", false}};
    window->angle1Field()->setFocus();
    for (const auto& c : cases) {
        platform.clipboard = QString::fromLatin1(c.clipboard);
        OpenEditMenu();
        EXPECT_EQ(Edit().paste->isEnabled(), c.paste) << c.clipboard;
    }
}

TEST_F(TrigWindowTest, ItemsStartDisabledUntilTheMenuOpens) {
    // No item is enabled before the menu has opened for the first time.
    for (const QAction* item : {Edit().undo, Edit().cut, Edit().copy, Edit().paste})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    EXPECT_EQ(Edit().menu->objectName(), "mnuEdit");
    EXPECT_EQ(Edit().paste->objectName(), "mnuPaste");
}

TEST_F(TrigWindowTest, EnabledMenuShortcutsWinOverTheBox) {
    Type(window->side2Field(), QStringLiteral("12"));
    platform.clipboard = QStringLiteral("7");
    OpenEditMenu();
    // The menu is opened first so Paste is enabled. Its shortcut then takes Ctrl+V and replaces
    // the whole 12 with 7, instead of letting the box insert the text.
    QTest::keyClick(window->side2Field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->side2Field()->text(), "7");
}

TEST_F(TrigWindowTest, CaptionClickFocusesItsBox) {
    QTest::mouseClick(window->caption(TrianglePart::Angle2), Qt::LeftButton);
    EXPECT_TRUE(window->angle2Field()->hasFocus());
    QTest::mouseClick(window->caption(TrianglePart::Hypotenuse), Qt::LeftButton);
    EXPECT_TRUE(window->hypotenuseField()->hasFocus());
}

TEST_F(TrigWindowTest, DrawsTheTriangleAndItsLabels) {
    // Coordinates are given in twips and converted with TwipsToPixels before the pixels are
    // sampled.
    const QImage picture = window->centralWidget()->grab().toImage();
    // A point on S2, the right-hand side, and one on S1, the bottom.
    EXPECT_EQ(picture.pixelColor(TwipsToPixels(4100), TwipsToPixels(2000)), QColor(Qt::black));
    EXPECT_EQ(picture.pixelColor(TwipsToPixels(2000), TwipsToPixels(3000)), QColor(Qt::black));
    // The label "S1" is written in dark red under the bottom side.
    bool darkRed = false;
    // The search covers a 20 by 14 pixel area, and any single dark red pixel passes, so the exact
    // shape of the glyphs does not matter.
    for (int x = TwipsToPixels(2480); x < TwipsToPixels(2480) + 20; ++x) {
        for (int y = TwipsToPixels(3060); y < TwipsToPixels(3060) + 14; ++y)
            darkRed = darkRed || picture.pixelColor(x, y) == QColor(128, 0, 0);
    }
    EXPECT_TRUE(darkRed);
}

TEST_F(TrigWindowTest, OpensAtTheGivenTopCentredAcross) {
    EXPECT_EQ(window->pos().y(), 40);
    // The horizontal centre of the frame may lie up to 20 pixels either side of 512.
    EXPECT_NEAR(window->frameGeometry().center().x(), 512, 20);
    EXPECT_EQ(window->windowTitle(), "Trigonometric Functions");
    EXPECT_TRUE(window->instructionsLabel()->text().startsWith(
        "Enter TWO parameters, including a side or hypotenuse.  Place a space"));
    // The help item passes the path given to the constructor on to the platform.
    window->onlineHelpItem()->trigger();
    ASSERT_EQ(platform.helpShown.size(), 1u);
    EXPECT_EQ(platform.helpShown[0].first, "/program/quorvex.hlp");
}

// The window in German forms: lengths and angles with a decimal comma.
class GermanTrigWindowTest : public TrigWindowTest {
protected:
    void SetUp() override {
        // The forms must be set before the base SetUp builds the window, which takes them from the
        // platform.
        platform.forms = RegionalFormsOf(QLocale(QStringLiteral("de_DE")));
        TrigWindowTest::SetUp();
    }
};

TEST_F(GermanTrigWindowTest, SolvesAndConvertsWithADecimalComma) {
    Type(window->side1Field(), QStringLiteral("3"));
    Type(window->side2Field(), QStringLiteral("4"));
    Calculate();
    // Both the boxes and the conversion use the comma as the decimal separator.
    EXPECT_EQ(Boxes(), (QStringList{"3", "4", "5,00", "53  7  48,37", "36  52  11,63"}));
    EXPECT_EQ(Conversion(),
              "Angle A = 53,1301\tRadians = 0,927295\nAngle B = 36,8699\tRadians = 0,643501");

    // Typed with the comma: a decimal angle and seconds with decimals.
    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    Type(window->hypotenuseField(), QStringLiteral("2,5"));
    Type(window->angle2Field(), QStringLiteral("59,5"));
    Calculate();
    EXPECT_EQ(Boxes(), (QStringList{"2,15407", "1,26885", "2,5", "30,5", "59,5"}));
    EXPECT_EQ(Conversion(),
              "Angle A = 30  30  0\tRadians = 0,532325\n"
              "Angle B = 59  30  0\tRadians = 1,038471");

    QTest::mouseClick(window->clearButton(), Qt::LeftButton);
    // With these forms the point groups thousands, so 1.000 reads as 1000, and 1000 × tan 30.2557°
    // gives about 583.32.
    Type(window->side1Field(), QStringLiteral("1.000"));
    Type(window->angle1Field(), QStringLiteral("30 15 20,5"));
    Calculate();
    EXPECT_EQ(Boxes(),
              (QStringList{"1.000", "583,31585", "1157,69486", "30 15 20,5", "59  44  39,52"}));
    EXPECT_EQ(Conversion(),
              "Angle A = 30,25569\tRadians = 0,528061\n"
              "Angle B = 59,74431\tRadians = 1,042735");
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace quorvex::testing
