#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "app/version.h"
#include "cashflow/ui/worksheet_panel.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

TEST_F(MainWindowTest, StartUpValuesAndCaption) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Quorvex v") + kProgramVersion);
    const ApplicationValues& values = window->values();
    EXPECT_EQ(values.versionDate, "(18-Apr-97)");
    EXPECT_EQ(values.programFolder, programFolder.path() + "/");
    EXPECT_EQ(values.iniFile, programFolder / "quorvex.ini");
    EXPECT_EQ(values.helpFile, programFolder / "quorvex.hlp");
    EXPECT_EQ(values.percentScale, 100);
}

TEST_F(MainWindowTest, FocusStartsInKeybox) {
    EXPECT_EQ(QApplication::focusWidget(), Control(QStringLiteral("Keybox")));
}

TEST_F(MainWindowTest, PanelsAndFramesAtTheirPlaces) {
    struct Place {
        const char* name;
        const char* caption;
        QRect twips;
        bool visible;
    };
    const Place places[] = {
        {"Termsframe", "Terms", {180, 0, 2235, 1035}, true},
        {"Dayspanel", "Days", {2460, 0, 795, 1035}, false},
        {"Modeframe", "Due", {3300, 0, 1155, 1035}, true},
        {"Calcpanel", "Cash Flow", {180, 1080, 4275, 2415}, true},
        {"CFlowpanel", "Irregular Cash Flow", {180, 3540, 4275, 2595}, true},
        {"Mathpanel", "Math", {4680, 1080, 3615, 5055}, true},
    };
    for (const Place& p : places) {
        auto* frame = Control<QGroupBox>(QString::fromLatin1(p.name));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), p.caption);
        EXPECT_EQ(frame->geometry(),
                  TwipsRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()))
            << p.name;
        EXPECT_EQ(frame->isVisible(), p.visible) << p.name;
        EXPECT_EQ(frame->accessibleDescription(), p.name);
    }
    const ToolbarCommand commands[] = {ToolbarCommand::ClearAll,      ToolbarCommand::Rollback,
                                       ToolbarCommand::Amortizations, ToolbarCommand::DateCalcs,
                                       ToolbarCommand::Trigonometry,  ToolbarCommand::Exit};
    for (int i = 0; i < 6; ++i) {
        QLabel* button = window->toolbar().button(commands[i]);
        EXPECT_EQ(button->objectName(), QStringLiteral("Thebutton(%1)").arg(i));
        EXPECT_EQ(button->geometry(), TwipsRect(4680 + 360 * i, 90, 360, 330));
    }
    EXPECT_EQ(window->toolbar().tipBox()->geometry(), TwipsRect(4680, 450, 1395, 195));
    EXPECT_FALSE(Control(QStringLiteral("PBGrid"))->isVisible());
}

TEST_F(MainWindowTest, CaptionsAndInitialStates) {
    // Each caption's control by its accessor and by the name tools outside
    // the program find it by.
    const CashFlowPanel& cashFlow = *window->cashFlowPanel();
    const WorksheetPanel& worksheet = *window->worksheetPanel();
    struct Captioned {
        QWidget* control;
        const char* name;
        const char* caption;
    };
    const Captioned labels[] = {{cashFlow.label(SolverField::Rate), "Thelabel(0)", "Annual %"},
                                {cashFlow.label(SolverField::PresentValue), "Thelabel(1)", "PV $"},
                                {cashFlow.label(SolverField::FutureValue), "Thelabel(2)", "FV $"},
                                {cashFlow.label(SolverField::Periods), "Thelabel(3)", "Months"},
                                {cashFlow.label(SolverField::Payment), "Thelabel(4)", "PMT $"},
                                {worksheet.rateLabel(), "Thelabel(5)", "Annual %"},
                                {window->mathPanel()->entryLabel(), "Thelabel(6)", "Input"}};
    for (const Captioned& label : labels) {
        EXPECT_EQ(label.control->objectName(), label.name);
        EXPECT_EQ(static_cast<QLabel*>(label.control)->text(), label.caption) << label.name;
    }
    const Captioned buttons[] = {
        {cashFlow.solveButton(SolverField::Rate), "Button(0)", "I&RR"},
        {cashFlow.solveButton(SolverField::PresentValue), "Button(1)", "&PV"},
        {cashFlow.solveButton(SolverField::FutureValue), "Button(2)", "&FV"},
        {cashFlow.solveButton(SolverField::Periods), "Button(3)", "Month&s"},
        {cashFlow.solveButton(SolverField::Payment), "Button(4)", "PM&T"},
        {worksheet.analysisButton(Analysis::Irr), "Button(5)", "I&RR"},
        {worksheet.analysisButton(Analysis::Npv), "Button(6)", "&NPV"},
        {worksheet.analysisButton(Analysis::Fv), "Button(7)", "&FV"},
        {worksheet.analysisButton(Analysis::Total), "Button(8)", "&Total"},
        {worksheet.analysisButton(Analysis::Payback), "Button(9)", "&Payback"}};
    for (const Captioned& button : buttons) {
        EXPECT_EQ(button.control->objectName(), button.name);
        EXPECT_EQ(static_cast<QPushButton*>(button.control)->text(), button.caption);
        EXPECT_FALSE(button.control->isEnabled()) << button.name;
    }
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Termsoption(3)"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Daysoption(0)"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Duebutton(1)"))->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(QStringLiteral("Decimaloption(0)"))->isChecked());
    EXPECT_EQ(Control<QLabel>(QStringLiteral("Periodbox"))->text(), "Period 0");
    EXPECT_FALSE(Control(QStringLiteral("Gridbutton(0)"))->isEnabled());
    EXPECT_FALSE(Control(QStringLiteral("Gridbutton(1)"))->isEnabled());
    EXPECT_EQ(Control(QStringLiteral("Resultbox"))->property("tag"), "nocut");
    EXPECT_EQ(Control(QStringLiteral("Mathresult"))->property("tag"), "nocut");
    EXPECT_EQ(Control(QStringLiteral("Inputfield"))->property("tag"), "Special");
}

TEST_F(MainWindowTest, EachControlKeepsItsNameForToolsOutsideTheProgram) {
    // The captioned labels and buttons are checked with their captions above.
    const CashFlowPanel& cashFlow = *window->cashFlowPanel();
    const WorksheetPanel& worksheet = *window->worksheetPanel();
    const MathPanel& math = *window->mathPanel();
    const PeriodOptions& options = window->periodOptions();
    const std::pair<QWidget*, const char*> named[] = {
        {window->cashFlowPanel(), "Calcpanel"},
        {window->worksheetPanel(), "CFlowpanel"},
        {window->mathPanel(), "Mathpanel"},
        {cashFlow.field(SolverField::Rate), "Field(0)"},
        {cashFlow.field(SolverField::PresentValue), "Field(1)"},
        {cashFlow.field(SolverField::FutureValue), "Field(2)"},
        {cashFlow.field(SolverField::Periods), "Field(3)"},
        {cashFlow.field(SolverField::Payment), "Field(4)"},
        {worksheet.rateField(), "Field(5)"},
        {cashFlow.resultBox(), "Resultbox"},
        {worksheet.entryLine(), "Inputfield"},
        {worksheet.periodLabel(), "Periodbox"},
        {worksheet.grid(), "CFGrid"},
        {worksheet.scrollBar(), "VScroll1"},
        {worksheet.insertRowButton(), "Gridbutton(0)"},
        {worksheet.removeRowButton(), "Gridbutton(1)"},
        {math.tapeList(), "Papertape"},
        {math.resultBox(), "Mathresult"},
        {math.entryBox(), "Keybox"},
        {math.decimalOption(tape::Decimals::Two), "Decimaloption(0)"},
        {math.decimalOption(tape::Decimals::Five), "Decimaloption(1)"},
        {math.instructions(), "Instructions"},
        {math.paybackTable(), "PBGrid"},
        {options.termsFrame(), "Termsframe"},
        {options.daysFrame(), "Dayspanel"},
        {options.dueFrame(), "Modeframe"},
        {options.termOption(tvm::Term::Annual), "Termsoption(1)"},
        {options.termOption(tvm::Term::Daily), "Termsoption(4)"},
        {options.dayBasisOption(tvm::DayBasis::Days365), "Daysoption(0)"},
        {options.dayBasisOption(tvm::DayBasis::Days360), "Daysoption(2)"},
        {options.dueOption(tvm::Timing::Arrear), "Duebutton(1)"},
        {options.dueOption(tvm::Timing::Advance), "Duebutton(2)"},
        {window->toolbar().tipBox(), "Yellowbox"},
    };
    for (const auto& [control, name] : named) {
        EXPECT_EQ(control->objectName(), name);
        EXPECT_EQ(control->accessibleDescription(), name);
    }
}

TEST_F(MainWindowTest, WorksheetGridSetUp) {
    auto* grid = Control<QTableWidget>(QStringLiteral("CFGrid"));
    EXPECT_EQ(grid->rowCount() + 1, 103);  // the heading row is the header
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Amount");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "x");
    EXPECT_EQ(grid->columnWidth(0), TwipsToPixels(1440));
    EXPECT_EQ(grid->columnWidth(1), TwipsToPixels(480));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    auto* scroll = Control<QScrollBar>(QStringLiteral("VScroll1"));
    EXPECT_EQ(scroll->maximum(), 103);
    EXPECT_EQ(scroll->pageStep(), 4);
    auto* payback = Control<QTableWidget>(QStringLiteral("PBGrid"));
    EXPECT_EQ(payback->columnWidth(0), TwipsToPixels(540));
    EXPECT_EQ(payback->columnWidth(1), TwipsToPixels(1080));
}

TEST_F(MainWindowTest, MenuItems) {
    // Each typed command is the item that carries its name, caption and shortcut.
    struct Item {
        QAction* action;
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    };
    const FileMenu& file = window->fileMenu();
    const EditMenu& edit = window->editMenu();
    const OptionsMenu& options = window->optionsMenu();
    const HelpMenu& help = window->helpMenu();
    const Item items[] = {
        {file.open, "Fileopen", "&Open", {}, true},
        {file.saveAs, "Filesave", "Save &As", QKeySequence(Qt::CTRL | Qt::Key_A), false},
        {file.print, "Fileprint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P), false},
        {file.saveSettings, "mnuSaveSettings", "Save &Settings", {}, true},
        {file.exit, "fileexit", "E&xit", {}, true},
        {edit.undo, "Undoedit", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), true},
        {edit.cut, "Cutedit", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), true},
        {edit.copy, "Copyedit", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {edit.paste, "Pasteedit", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), true},
        {edit.invert, "Editinvert", "&Invert", QKeySequence(Qt::CTRL | Qt::Key_I), true},
        {edit.pastePi, "mnuPastePi", "Paste Pi", {}, true},
        {edit.rollback, "rollbackmenu", "Rollbac&k", QKeySequence(Qt::CTRL | Qt::Key_K), true},
        {edit.clear, "clearmenu", "Clea&r", QKeySequence(Qt::SHIFT | Qt::Key_Delete), true},
        {options.stayOnTop, "mnuStayonTop", "Stay on &Top", QKeySequence(Qt::CTRL | Qt::Key_T),
         true},
        {options.switchSides, "mnuSwitch", "&Switch Sides", QKeySequence(Qt::CTRL | Qt::Key_S),
         true},
        {help.onlineHelp, "helpsubmenu", "Online &Help", {}, true},
        {help.techInfo, "mnuTechInfo", "&TechInfo", {}, true},
        {help.techSupport, "mnuTechSupp", "Technical &Support", {}, true},
    };
    for (const Item& item : items) {
        // Tools outside the program find the items by these names.
        QAction* action = Control<QAction>(QString::fromLatin1(item.name));
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(item.action, action) << item.name;
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
        EXPECT_EQ(action->isEnabled(), item.enabled) << item.name;
    }
    EXPECT_FALSE(options.stayOnTop->isChecked());
    const std::pair<QMenu*, std::array<const char*, 2>> menus[] = {
        {file.menu, {"Filemenu", "&File"}},
        {edit.menu, {"Editmenu", "&Edit"}},
        {options.menu, {"mnuOptions", "&Options"}},
        {help.menu, {"helpmenu", "&Help"}}};
    for (const auto& [menu, named] : menus) {
        EXPECT_EQ(Control<QMenu>(QString::fromLatin1(named[0])), menu) << named[0];
        EXPECT_EQ(Control<QAction>(QString::fromLatin1(named[0]))->text(), named[1]);
    }
}

TEST_F(MainWindowTest, TabFollowsTheFocusOrder) {
    // Disabled buttons, the hidden Days frame and the hidden payback grid are
    // skipped, and of each option group only the selected option takes the
    // focus. Reaching the worksheet's entry line enables its buttons.
    const char* cycle[] = {"Decimaloption(0)", "Papertape",    "Field(0)",  "Field(1)",
                           "Field(2)",         "Field(3)",     "Field(4)",  "Field(5)",
                           "VScroll1",         "Inputfield",   "Button(8)", "Gridbutton(1)",
                           "Gridbutton(0)",    "CFGrid",       "Resultbox", "Mathresult",
                           "Termsoption(3)",   "Duebutton(1)", "Keybox",    "Decimaloption(0)",
                           "Papertape",        "Button(5)",    "Field(0)"};
    Control(QStringLiteral("Keybox"))->setFocus();
    for (const char* expected : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
}

TEST_F(MainWindowTest, NumLockSwitchedOnOnlyWhenOff) {
    EXPECT_EQ(platform.numLockSwitches, 0);  // it was already on
    FakePlatform off;
    off.numLockOn = false;
    MainWindow second(off, QStringLiteral("/q/quorvex"));
    EXPECT_EQ(off.numLockSwitches, 1);
}

TEST_F(MainWindowTest, ExitHidesEveryWindow) {
    QWidget side;
    side.show();
    window->fileMenu().exit->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(side.isVisible());
}

}  // namespace
}  // namespace quorvex::testing
