/*
 * Checks the main window as a user first meets it: its caption and start-up values, where each
 * panel and control stands, captions and initial states, the worksheet grid, the menus with their
 * access keys and shortcuts, the Tab order, Num Lock handling and Exit. Google Test builds a new
 * fixture object for each test, so each test gets its own window and fake platform, already shown
 * and active. The layout tests read geometry from the live widgets. Two helpers,
 * ControlsOnShowByContainer and AccessKey, turn the widget tree and the captions into the maps and
 * keys that the assertions compare.
 */
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMultiMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <vector>

#include "app/version.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

// The comparison is exact, so the leading space before the program name is part of the expected
// caption.
TEST_F(MainWindowTest, StartUpValuesAndCaption) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Quorvex v") + kProgramVersion);
    const ApplicationValues& values = window->values();
    EXPECT_EQ(values.versionDate, "(18-Apr-97)");
    // The fixture passes an executable inside programFolder, so these paths show that the folder,
    // the ini file and the help file are all derived from where the program runs. Only
    // programFolder keeps its trailing slash.
    EXPECT_EQ(values.programFolder, programFolder.path() + "/");
    EXPECT_EQ(values.iniFile, programFolder / "quorvex.ini");
    EXPECT_EQ(values.helpFile, programFolder / "quorvex.hlp");
    EXPECT_EQ(values.percentScale, 100);
}

// Checked straight after SetUp, so whatever the constructor, show and activate do last must leave
// the focus in the Math panel's entry box.
TEST_F(MainWindowTest, FocusStartsInKeybox) {
    EXPECT_EQ(QApplication::focusWidget(), window->mathPanel()->entryBox());
}

// The named controls of the client area that are on show, by the container
// they stand in.
QMultiMap<QWidget*, QWidget*> ControlsOnShowByContainer(QWidget* client) {
    // Keyed by parentWidget, so the overlap test compares only siblings. Controls in different
    // containers may overlap in window coordinates without failing.
    QMultiMap<QWidget*, QWidget*> shown;
    for (QWidget* control : client->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Unnamed widgets and Qt's own "qt_" helpers are skipped. isVisible is false when any
        // ancestor is hidden, so the contents of the hidden Days frame are left out until it is
        // shown.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && control->isVisible())
            shown.insert(control->parentWidget(), control);
    }
    return shown;
}

// Each control on show lies inside its container and overlaps none of the
// others there, in every arrangement the window takes: at start, with the
// Days frame shown for the daily term, and with the sides switched.
TEST_F(MainWindowTest, ControlsStayInsideTheirContainersWithoutOverlapping) {
    // Needed only to recognise the tip box while it is parked off the left edge during a side
    // switch.
    const Toolbar& toolbar = window->toolbar();
    // The worksheet's period caption reaches 70 twips under the rate caption
    // and field beside it; its text ("Period 102" at the most) ends before them.
    const QSet<QString> knownOverlaps = {QStringLiteral("Periodbox+Thelabel(5)"),
                                         QStringLiteral("Periodbox+Field(5)")};
    // Both name orders are tried because a pair reaches this lambda in whatever order values()
    // lists the two controls.
    auto overlapAllowed = [&](const QWidget* a, const QWidget* b) {
        return knownOverlaps.contains(a->objectName() + '+' + b->objectName()) ||
               knownOverlaps.contains(b->objectName() + '+' + a->objectName());
    };
    auto check = [&](const char* arrangement) {
        SCOPED_TRACE(arrangement);
        const QMultiMap<QWidget*, QWidget*> shown =
            ControlsOnShowByContainer(window->centralWidget());
        // The lower bound stops the check from passing with nothing to test, for example if the
        // controls lost their objectNames and the map came back almost empty.
        ASSERT_GT(shown.size(), 40);
        // uniqueKeys visits each container once, and values(container) gathers all of its shown
        // controls.
        for (QWidget* container : shown.uniqueKeys()) {
            QList<QWidget*> controls = shown.values(container);
            // While the sides switch, the tip waits past the left edge, its
            // text out of sight.
            controls.removeIf([&](const QWidget* control) {
                // Only the tip box is dropped, and only while its x is negative. Anywhere else it
                // is checked like any other control.
                return control == toolbar.tipBox() && control->x() < 0;
            });
            // Starting j at i + 1 compares each unordered pair once.
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const QWidget* a = controls[i];
                // rect() is in the container's own coordinates, which match each child's
                // geometry(), since a child's geometry is relative to its parent.
                EXPECT_TRUE(container->rect().contains(a->geometry()))
                    << a->objectName().toStdString() << " outside "
                    << container->objectName().toStdString();
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    const QWidget* b = controls[j];
                    EXPECT_TRUE(!a->geometry().intersects(b->geometry()) || overlapAllowed(a, b))
                        << a->objectName().toStdString() << " overlaps "
                        << b->objectName().toStdString();
                }
            }
        }
    };
    // The daily term is chosen before the first switch, so both switched arrangements are checked
    // with the Days frame showing. Switching back checks that the layout returns to a valid state.
    check("at start");
    QTest::mouseClick(window->periodOptions().termOption(tvm::Term::Daily), Qt::LeftButton);
    // Stops the test if the Days frame failed to appear, because the later checks would then not
    // cover that arrangement.
    ASSERT_TRUE(window->periodOptions().daysFrame()->isVisible());
    check("daily term");
    window->optionsMenu().switchSides->trigger();
    check("sides switched");
    window->optionsMenu().switchSides->trigger();
    check("sides switched back");
}

TEST_F(MainWindowTest, PanelsStandInTheirArrangement) {
    const PeriodOptions& options = window->periodOptions();
    const QRect terms = options.termsFrame()->geometry();
    const QRect days = options.daysFrame()->geometry();
    const QRect due = options.dueFrame()->geometry();
    const QRect cashFlow = window->cashFlowPanel()->geometry();
    const QRect worksheet = window->worksheetPanel()->geometry();
    const QRect math = window->mathPanel()->geometry();

    // The option frames in a row above the Cash Flow panel, inside its width.
    for (const QRect& frame : {terms, days, due}) {
        EXPECT_EQ(frame.top(), terms.top());
        EXPECT_LT(frame.bottom(), cashFlow.top());
    }
    // Terms, Days and Due run left to right and together span exactly the Cash Flow panel's width.
    // The Days frame's geometry is checked even though the frame is hidden at start.
    EXPECT_LT(terms.right(), days.left());
    EXPECT_LT(days.right(), due.left());
    EXPECT_EQ(terms.left(), cashFlow.left());
    EXPECT_EQ(due.right(), cashFlow.right());
    // The finance panels one above the other, the Math panel beside them as tall as both.
    EXPECT_EQ(worksheet.left(), cashFlow.left());
    EXPECT_EQ(worksheet.width(), cashFlow.width());
    EXPECT_LT(cashFlow.bottom(), worksheet.top());
    EXPECT_LT(cashFlow.right(), math.left());
    EXPECT_EQ(math.top(), cashFlow.top());
    EXPECT_EQ(math.bottom(), worksheet.bottom());

    // The toolbar's buttons edge to edge above the Math panel from its left
    // edge, the tip under them.
    const Toolbar& toolbar = window->toolbar();
    const ToolbarCommand commands[] = {ToolbarCommand::ClearAll,      ToolbarCommand::Rollback,
                                       ToolbarCommand::Amortizations, ToolbarCommand::DateCalcs,
                                       ToolbarCommand::Trigonometry,  ToolbarCommand::Exit};
    // Each button must start at the pixel after the previous button's right(). A button at left
    // 200 with width 50 has right 249, so the next must start at 250.
    int left = math.left();
    for (ToolbarCommand command : commands) {
        const QRect button = toolbar.button(command)->geometry();
        EXPECT_EQ(button.left(), left);
        // Every button's top is compared with the first button's, so the row shares one top edge.
        EXPECT_EQ(button.top(), toolbar.button(ToolbarCommand::ClearAll)->y());
        EXPECT_LT(button.bottom(), toolbar.tipBox()->y());
        left = button.right() + 1;
    }
    // After the last button, left is one past its right edge, so the row may end on the Math
    // panel's right edge but not beyond it.
    EXPECT_LE(left, math.right() + 1);
    EXPECT_EQ(toolbar.tipBox()->x(), math.left());
    EXPECT_LT(toolbar.tipBox()->geometry().bottom(), math.top());

    // Captions, and what shows at start.
    const std::pair<QGroupBox*, const char*> frames[] = {
        {options.termsFrame(), "Terms"},
        {options.daysFrame(), "Days"},
        {options.dueFrame(), "Due"},
        {window->cashFlowPanel(), "Cash Flow"},
        {window->worksheetPanel(), "Irregular Cash Flow"},
        {window->mathPanel(), "Math"}};
    // The Days frame is the only one of these frames hidden at start.
    for (const auto& [frame, caption] : frames) {
        EXPECT_EQ(frame->title(), caption);
        EXPECT_EQ(frame->isVisible(), frame != options.daysFrame()) << caption;
    }
    // The payback table stays hidden until something shows it.
    EXPECT_FALSE(window->paybackView()->isVisible());
}

// The "&" in each caption marks its access key. The Rate solve button and the worksheet's IRR
// button carry the same caption.
TEST_F(MainWindowTest, CaptionsAndInitialStates) {
    const CashFlowPanel& cashFlow = *window->cashFlowPanel();
    const WorksheetPanel& worksheet = *window->worksheetPanel();
    const MathPanel& math = *window->mathPanel();
    const std::pair<QLabel*, const char*> labels[] = {
        {cashFlow.label(SolverField::Rate), "Annual %"},
        {cashFlow.label(SolverField::PresentValue), "PV $"},
        {cashFlow.label(SolverField::FutureValue), "FV $"},
        {cashFlow.label(SolverField::Periods), "Months"},
        {cashFlow.label(SolverField::Payment), "PMT $"},
        {worksheet.rateLabel(), "Annual %"},
        {math.entryLabel(), "Input"},
        {worksheet.periodLabel(), "Period 0"}};
    for (const auto& [label, caption] : labels)
        EXPECT_EQ(label->text(), caption);
    const std::pair<QPushButton*, const char*> buttons[] = {
        {cashFlow.solveButton(SolverField::Rate), "I&RR"},
        {cashFlow.solveButton(SolverField::PresentValue), "&PV"},
        {cashFlow.solveButton(SolverField::FutureValue), "&FV"},
        {cashFlow.solveButton(SolverField::Periods), "Month&s"},
        {cashFlow.solveButton(SolverField::Payment), "PM&T"},
        {worksheet.analysisButton(Analysis::Irr), "I&RR"},
        {worksheet.analysisButton(Analysis::Npv), "&NPV"},
        {worksheet.analysisButton(Analysis::Fv), "&FV"},
        {worksheet.analysisButton(Analysis::Total), "&Total"},
        {worksheet.analysisButton(Analysis::Payback), "&Payback"},
        {worksheet.insertRowButton(), "In&sert"},
        {worksheet.removeRowButton(), "Rem&ove"}};
    // Every listed button starts disabled. The Tab test shows that reaching the worksheet's entry
    // line enables the worksheet's buttons.
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->isEnabled()) << caption;
    }
    const PeriodOptions& options = window->periodOptions();
    // The default option of each group: a Monthly term, a 365-day basis, payments in arrear, and
    // two decimals on the tape.
    EXPECT_TRUE(options.termOption(tvm::Term::Monthly)->isChecked());
    EXPECT_TRUE(options.dayBasisOption(tvm::DayBasis::Days365)->isChecked());
    EXPECT_TRUE(options.dueOption(tvm::Timing::Arrear)->isChecked());
    EXPECT_TRUE(math.decimalOption(tape::Decimals::Two)->isChecked());
    // The tags are compared exactly, and each of the two result boxes carries the same NoCut tag.
    EXPECT_EQ(EditTagOf(cashFlow.resultBox()), EditTag::NoCut);
    EXPECT_EQ(EditTagOf(math.resultBox()), EditTag::NoCut);
    EXPECT_EQ(EditTagOf(worksheet.entryLine()), EditTag::WorksheetEntry);
}

// Grid sizes are checked against both the session and the model, so the view cannot drift from the
// data behind it.
TEST_F(MainWindowTest, WorksheetGridSetUp) {
    const WorksheetPanel& sheet = *window->worksheetPanel();
    const QTableView* grid = sheet.grid();
    // The heading row is the header; the session holds the data rows.
    EXPECT_EQ(sheet.session().RowCount() + 1, 103);
    EXPECT_EQ(grid->model()->rowCount() + 1, 103);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Amount");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "x");
    // The widths go through TwipsToPixels, so the expected pixels follow whatever scale that
    // function applies.
    EXPECT_EQ(grid->columnWidth(0), TwipsToPixels(1440));
    EXPECT_EQ(grid->columnWidth(1), TwipsToPixels(480));
    // The current cell starts at the top-left data cell.
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(grid->currentIndex().column(), 0);
    const QScrollBar* scroll = sheet.scrollBar();
    EXPECT_EQ(scroll->maximum(), 103);
    EXPECT_EQ(scroll->pageStep(), 4);
    const PaybackView* payback = window->paybackView();
    EXPECT_EQ(payback->columnWidth(0), TwipsToPixels(540));
    EXPECT_EQ(payback->columnWidth(1), TwipsToPixels(1080));
}

// The letter after "&" in a caption, in upper case; none for a caption without one.
QChar AccessKey(const QString& caption) {
    // For "I&RR" this gives 'R', and for "Month&s" it gives 'S' after upper-casing. A caption with
    // no "&" (indexOf returns -1), or one whose "&" is its last character, gives a null QChar.
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

// Checks every listed command is in its menu, that no two items of a menu share an access key, and
// that each menu title has a key unique across all four menus.
TEST_F(MainWindowTest, MenusOfferEachCommandOnceByItsKeys) {
    const FileMenu& file = window->fileMenu();
    const EditMenu& edit = window->editMenu();
    const OptionsMenu& options = window->optionsMenu();
    const HelpMenu& help = window->helpMenu();
    const std::pair<QMenu*, std::vector<QAction*>> menus[] = {
        {file.menu,
         {file.open, file.saveAs, file.print, file.saveSettings, file.exit, file.saveTape,
          file.exportPayback, file.cashFlowChart}},
        {edit.menu,
         {edit.undo, edit.cut, edit.copy, edit.paste, edit.invert, edit.pastePi, edit.rollback,
          edit.clear}},
        {options.menu, {options.stayOnTop, options.switchSides}},
        {help.menu, {help.onlineHelp, help.techInfo, help.techSupport}}};
    // menuKeys spans all menus, while keys, declared inside the loop, starts empty for each menu.
    QSet<QChar> menuKeys;
    for (const auto& [menu, commands] : menus) {
        SCOPED_TRACE(menu->title().toStdString());
        // Every command is an item of its menu, and within a menu no two items
        // share an access key.
        QSet<QChar> keys;
        for (QAction* command : commands)
            EXPECT_TRUE(menu->actions().contains(command)) << command->text().toStdString();
        // Runs over all of the menu's actions, not only the listed ones, so submenus and unlisted
        // items are also held to the rule. Items with no "&", such as separators, are skipped.
        for (QAction* item : menu->actions()) {
            const QChar key = AccessKey(item->text());
            if (key.isNull())
                continue;
            EXPECT_FALSE(keys.contains(key)) << item->text().toStdString();
            keys.insert(key);
        }
        const QChar key = AccessKey(menu->title());
        // A menu title without an access key fails here rather than being skipped.
        EXPECT_FALSE(key.isNull());
        EXPECT_FALSE(menuKeys.contains(key)) << menu->title().toStdString();
        menuKeys.insert(key);
    }

    // The commands' shortcuts as the user knows them.
    const std::pair<QAction*, QKeySequence> shortcuts[] = {
        {file.saveAs, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {file.print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {file.cashFlowChart, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {edit.undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {edit.cut, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {edit.copy, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {edit.paste, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {edit.invert, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {edit.rollback, QKeySequence(Qt::CTRL | Qt::Key_K)},
        {edit.clear, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {options.stayOnTop, QKeySequence(Qt::CTRL | Qt::Key_T)},
        {options.switchSides, QKeySequence(Qt::CTRL | Qt::Key_S)}};
    // The shortcuts are compared as whole key sequences, so an extra modifier fails the test.
    for (const auto& [command, shortcut] : shortcuts)
        EXPECT_EQ(command->shortcut(), shortcut) << command->text().toStdString();

    // Until a worksheet is on show there is nothing to save or print.
    EXPECT_FALSE(file.saveAs->isEnabled());
    // Stay on Top starts unchecked.
    EXPECT_FALSE(file.print->isEnabled());
    EXPECT_FALSE(options.stayOnTop->isChecked());
}

// The cycle runs past one full loop on purpose. In the first pass the IRR button is skipped while
// disabled; after the entry line has been reached, the second pass expects IRR between the tape
// list and the Rate field, which proves the enabling took place.
TEST_F(MainWindowTest, TabFollowsTheFocusOrder) {
    // Disabled buttons, the hidden Days frame and the hidden payback grid are
    // skipped, and of each option group only the selected option takes the
    // focus. Reaching the worksheet's entry line enables its buttons.
    const CashFlowPanel& cashFlow = *window->cashFlowPanel();
    const WorksheetPanel& worksheet = *window->worksheetPanel();
    const MathPanel& math = *window->mathPanel();
    const PeriodOptions& options = window->periodOptions();
    QWidget* const twoDecimals = math.decimalOption(tape::Decimals::Two);
    const QWidget* cycle[] = {twoDecimals,
                              math.tapeList(),
                              cashFlow.field(SolverField::Rate),
                              cashFlow.field(SolverField::PresentValue),
                              cashFlow.field(SolverField::FutureValue),
                              cashFlow.field(SolverField::Periods),
                              cashFlow.field(SolverField::Payment),
                              worksheet.rateField(),
                              worksheet.scrollBar(),
                              worksheet.entryLine(),
                              worksheet.analysisButton(Analysis::Total),
                              worksheet.removeRowButton(),
                              worksheet.insertRowButton(),
                              worksheet.grid(),
                              cashFlow.resultBox(),
                              math.resultBox(),
                              options.termOption(tvm::Term::Monthly),
                              options.dueOption(tvm::Timing::Arrear),
                              math.entryBox(),
                              twoDecimals,
                              math.tapeList(),
                              worksheet.analysisButton(Analysis::Irr),
                              cashFlow.field(SolverField::Rate)};
    // The walk starts from the entry box, so the first Tab must land on the selected decimals
    // option.
    math.entryBox()->setFocus();
    for (const QWidget* expected : cycle) {
        // Each Tab goes to whatever widget holds the focus at that moment, as a keyboard press
        // would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << "expected " << expected->objectName().toStdString() << ", got "
            << QApplication::focusWidget()->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, NumLockSwitchedOnOnlyWhenOff) {
    // The fixture's fake platform reports Num Lock already on, so the window must not toggle it.
    EXPECT_EQ(platform.numLockSwitches, 0);  // it was already on
    FakePlatform off;
    off.numLockOn = false;
    // A second window, built on a platform with Num Lock off and never shown, must switch it
    // exactly once during construction.
    MainWindow second(off, QStringLiteral("/q/quorvex"));
    EXPECT_EQ(off.numLockSwitches, 1);
}

TEST_F(MainWindowTest, ExitHidesEveryWindow) {
    // A plain top-level widget that has nothing to do with the main window, so Exit must hide
    // every top-level window, not only its own.
    QWidget side;
    side.show();
    window->fileMenu().exit->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(side.isVisible());
}

}  // namespace
}  // namespace quorvex::testing
