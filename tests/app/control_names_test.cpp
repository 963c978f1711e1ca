// The names by which tools outside the program (UI automation, screen readers)
// find every control, menu and item of every window. A control carries its
// name as objectName and as its accessible description; menus, their items and
// a few containers carry it as objectName alone. These names are the program's
// outside interface: a change here breaks someone's script.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <algorithm>
#include <memory>
#include <vector>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_window.h"
#include "app/help/help_viewer.h"
#include "app/help/support_window.h"
#include "datecalc/ui/date_window.h"
#include "main_window_fixture.h"
#include "trig/ui/trig_window.h"

namespace quorvex::testing {
namespace {

// The names in one window: those of controls that carry the name as their
// accessible description too, and those carried as objectName alone.
struct WindowNames {
    QStringList described;
    QStringList namedOnly;
};

bool IsOwnName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

WindowNames NamesIn(QWidget* window) {
    WindowNames names;
    QList<QObject*> objects = window->findChildren<QObject*>();
    objects.prepend(window);
    for (const QObject* object : objects) {
        // Controls, menus and items; Qt's own helpers (layouts) keep their own names.
        const QString name = object->objectName();
        if (!IsOwnName(name) || !(object->isWidgetType() || qobject_cast<const QAction*>(object)))
            continue;
        const auto* widget = qobject_cast<const QWidget*>(object);
        const QString description = widget != nullptr ? widget->accessibleDescription() : QString();
        if (description == name) {
            names.described << name;
        } else {
            EXPECT_TRUE(description.isEmpty())
                << name.toStdString() << " is described as " << description.toStdString();
            names.namedOnly << name;
        }
    }
    names.described.sort();
    names.namedOnly.sort();
    return names;
}

// The list as the table below writes it, to show what a window holds now.
std::string AsTableRow(const QStringList& names) {
    std::string row = "{";
    for (const QString& name : names)
        row += "\"" + name.toStdString() + "\", ";
    return row + "}";
}

class ControlNamesTest : public MainWindowTest {
protected:
    void TearDown() override {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible())
                top->close();
        }
    }

    // Every window of the program, in the order of the table below: the main
    // window, those its toolbar and Help menu open, the amortization table
    // view and the help viewer.
    std::vector<QWidget*> OpenEveryWindow() {
        tableView =
            std::make_unique<ScheduleWindow>(platform, QStringLiteral("/program/quorvex.hlp"), 0);
        helpViewer = std::make_unique<HelpViewer>();
        return {window.get(),
                OpenFromToolbar<AmortizationWindow>(ToolbarCommand::Amortizations),
                tableView.get(),
                OpenFromToolbar<DateWindow>(ToolbarCommand::DateCalcs),
                OpenFromToolbar<TrigWindow>(ToolbarCommand::Trigonometry),
                helpViewer.get(),
                OpenSupport()};
    }

    // The one window of the type the toolbar button opens.
    template <typename Window>
    Window* OpenFromToolbar(ToolbarCommand command) {
        QTest::mouseClick(window->toolbar().button(command), Qt::LeftButton);
        return FindOpen<Window>();
    }
    SupportWindow* OpenSupport() {
        window->helpMenu().techSupport->trigger();
        return FindOpen<SupportWindow>();
    }
    template <typename Window>
    Window* FindOpen() const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(top); found && found->isVisible())
                return found;
        }
        ADD_FAILURE() << "no window open";
        return nullptr;
    }

    std::unique_ptr<ScheduleWindow> tableView;
    std::unique_ptr<HelpViewer> helpViewer;
};

struct ExpectedNames {
    const char* window;
    std::vector<const char*> described;
    std::vector<const char*> namedOnly;
};

const ExpectedNames kExpected[] = {
    {"main window",
     {"Button(0)",      "Button(1)",        "Button(2)",        "Button(3)",
      "Button(4)",      "Button(5)",        "Button(6)",        "Button(7)",
      "Button(8)",      "Button(9)",        "CFGrid",           "CFlowpanel",
      "Calcpanel",      "Daysoption(0)",    "Daysoption(1)",    "Daysoption(2)",
      "Dayspanel",      "Decimaloption(0)", "Decimaloption(1)", "Duebutton(1)",
      "Duebutton(2)",   "Field(0)",         "Field(1)",         "Field(2)",
      "Field(3)",       "Field(4)",         "Field(5)",         "Gridbutton(0)",
      "Gridbutton(1)",  "Inputfield",       "Instructions",     "Keybox",
      "Math",           "Mathpanel",        "Mathresult",       "Modeframe",
      "PBGrid",         "Papertape",        "Periodbox",        "Resultbox",
      "Termsframe",     "Termsoption(1)",   "Termsoption(2)",   "Termsoption(3)",
      "Termsoption(4)", "Thebutton(0)",     "Thebutton(1)",     "Thebutton(2)",
      "Thebutton(3)",   "Thebutton(4)",     "Thebutton(5)",     "Thelabel(0)",
      "Thelabel(1)",    "Thelabel(2)",      "Thelabel(3)",      "Thelabel(4)",
      "Thelabel(5)",    "Thelabel(6)",      "VScroll1",         "Yellowbox"},
     {"Copyedit",       "Cutedit",        "Editinvert",     "Editmenu",        "Editmenu",
      "Filemenu",       "Filemenu",       "Fileopen",       "Fileprint",       "Filesave",
      "Pasteedit",      "Undoedit",       "clearmenu",      "client",          "fileexit",
      "helpmenu",       "helpmenu",       "helpsubmenu",    "menubar",         "mnuExportPayback",
      "mnuOptions",     "mnuOptions",     "mnuPastePi",     "mnuSaveSettings", "mnuSaveTape",
      "mnuStayonTop",   "mnuSwitch",      "mnuTechInfo",    "mnuTechSupp",     "rollbackmenu",
      "mnuRecentFiles", "mnuRecentFiles", "RecentFileNone", "mnuCashFlowChart"}},
    {"amortization",
     {"Amortization",    "Calcbutton(0)",   "Calcbutton(10)", "Calcbutton(3)",   "Calcbutton(4)",
      "Calcbutton(5)",   "Clearbutton",     "Commentbox",     "Duebutton(0)",    "Duebutton(1)",
      "Dueframe",        "Entry(1)",        "Entry(2)",       "Entry(3)",        "Entry(4)",
      "Entry(5)",        "Entrybox",        "Executebutton",  "Frame1",          "Frame2",
      "Frame3",          "Header",          "Label1",         "Periodbutton(0)", "Periodbutton(1)",
      "Periodbutton(2)", "Periodbutton(3)", "Quitbutton",     "Residualbox",     "Thegrid",
      "Thelabel(0)",     "Thelabel(1)",     "Thelabel(2)",    "Thelabel(3)",     "Thelabel(4)",
      "Thelabel(5)",     "Viewbutton"},
     {"Editcopy", "Editcut", "Editmenu", "Editpaste", "Helpmenu", "Printingmenu", "Printmenu",
      "editundo", "exitsubmenu", "helpsubmenu", "viewmenu", "mnuOpenLoan", "mnuSaveLoanAs",
      "mnuRecentLoans", "mnuRecentLoans", "RecentFileNone"}},
    {"amortization table view",
     {"ChartButton", "Closebutton", "Thegrid", "Viewform"},
     {"mnuChart", "mnuClose", "mnuExport", "mnuHelp", "mnuOnlineHelp"}},
    {"date calculator",
     {"Calcbutton", "Closebutton", "Datebox(0)", "Datebox(1)", "Dateform", "Label1", "Label2",
      "Resultbox", "mnuHelp"},
     {"mnuOnlineHelp"}},
    {"trigonometry",
     {"Calcbutton", "Clearbutton", "Closebutton", "Convbox", "Label1", "Thelabel(1)",
      "Thelabel(16)", "Thelabel(2)", "Thelabel(4)", "Thelabel(8)", "Trigform", "Valuebox(1)",
      "Valuebox(16)", "Valuebox(2)", "Valuebox(4)", "Valuebox(8)", "mnuEdit", "mnuHelp"},
     {"mnuCopy", "mnuCut", "mnuOnlineHelp", "mnuPaste", "mnuUndo"}},
    {"help viewer",
     {"Backbutton", "Forwardbutton", "Help", "Helpcontents", "Helptext", "Homebutton"},
     {"Helppanes"}},
    {"technical support", {"Closebutton", "Label1", "Support"}, {}},
};

// The main window's items for keyboard users: the Tools menu and Help >
// Keyboard Map. Kept apart from the table above so that the table's lines
// stay as they are.
const char* const kMainWindowKeyboardItems[] = {
    "HelpKeyboardMap", "ToolsAmortization",   "ToolsDateCalculator", "ToolsMenu",
    "ToolsMenu",       "ToolsTriangleSolver", "ToolsDatedCashFlows"};

TEST_F(ControlNamesTest, EveryWindowKeepsTheNamesToolsFindItsControlsBy) {
    const std::vector<QWidget*> windows = OpenEveryWindow();
    ASSERT_EQ(windows.size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const ExpectedNames& expected = kExpected[i];
        SCOPED_TRACE(expected.window);
        ASSERT_NE(windows[i], nullptr);
        const WindowNames names = NamesIn(windows[i]);
        QStringList described;
        for (const char* name : expected.described)
            described << QString::fromLatin1(name);
        QStringList namedOnly;
        for (const char* name : expected.namedOnly)
            namedOnly << QString::fromLatin1(name);
        if (i == 0) {
            for (const char* name : kMainWindowKeyboardItems)
                namedOnly << QString::fromLatin1(name);
        }
        described.sort();
        namedOnly.sort();
        EXPECT_EQ(names.described, described) << AsTableRow(names.described);
        EXPECT_EQ(names.namedOnly, namedOnly) << AsTableRow(names.namedOnly);
    }
}

// Within a window no two controls share a name, no two items share a name,
// and no two commands share a key.
TEST_F(ControlNamesTest, NamesAndShortcutsAreUniqueInEachWindow) {
    for (QWidget* each : OpenEveryWindow()) {
        ASSERT_NE(each, nullptr);
        SCOPED_TRACE(each->objectName().toStdString());
        QStringList controls;
        for (const QWidget* control : each->findChildren<QWidget*>()) {
            if (IsOwnName(control->objectName()))
                controls << control->objectName();
        }
        QStringList items;
        QList<QKeySequence> keys;
        for (const QAction* item : each->findChildren<QAction*>()) {
            if (IsOwnName(item->objectName()))
                items << item->objectName();
            keys << item->shortcuts();
        }
        for (const QShortcut* shortcut : each->findChildren<QShortcut*>())
            keys << shortcut->keys();
        for (const QStringList& names : {controls, items}) {
            for (const QString& name : names)
                EXPECT_EQ(names.count(name), 1) << name.toStdString();
        }
        for (const QKeySequence& key : keys)
            EXPECT_EQ(keys.count(key), 1) << key.toString().toStdString();
    }
}

}  // namespace
}  // namespace quorvex::testing
