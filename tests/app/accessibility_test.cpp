// Every window by keyboard alone, and every control as assistive technology
// sees it. The walks cover whatever windows and menus the program has, so a
// window or an item added later is checked without a change here.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBrowser>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_window.h"
#include "amortization/ui/subsequent_terms_model.h"
#include "app/help/help_viewer.h"
#include "app/help/keyboard_map_window.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_panel.h"
#include "datecalc/ui/date_window.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "trig/ui/trig_window.h"
#include "tvm/ui/cash_flow_panel.h"
#include "widgets/keyboard_map.h"

namespace quorvex::testing {
namespace {

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

class AccessibilityTest : public MainWindowTest {
protected:
    // Presses a key in the main window, where the focus is, and returns the
    // window that is active afterwards.
    QWidget* PressInMainWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        // The window opened comes to the front once the desktop activates it.
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return QApplication::activeWindow() != nullptr &&
                   QApplication::activeWindow() != window.get();
        })) << "the key opened no window";
        return QApplication::activeWindow();
    }

    // Every window of the program, open at once: those the menus open by
    // keyboard, and the table view and the help viewer, built directly (the
    // one needs a finished loan, the other comes through the platform).
    std::vector<QWidget*> OpenEveryWindow() {
        PressInMainWindow(Qt::Key_A, kCtrlShift);
        PressInMainWindow(Qt::Key_D, kCtrlShift);
        PressInMainWindow(Qt::Key_T, kCtrlShift);
        PressInMainWindow(Qt::Key_F1, Qt::ControlModifier);
        window->helpMenu().techSupport->trigger();
        // Every other window a menu item opens ("…"), so that a window added
        // later is walked too; the fake platform answers their file dialogs.
        for (QAction* entry : window->menuBar()->actions()) {
            if (entry->menu() == nullptr)
                continue;
            emit entry->menu()->aboutToShow();
            for (QAction* item : entry->menu()->actions()) {
                if (item->isEnabled() && item->text().endsWith(QChar(0x2026)))
                    item->trigger();
            }
        }
        tableView = std::make_unique<ScheduleWindow>(platform, QString(), 0);
        tableView->show();
        helpViewer = std::make_unique<HelpViewer>();
        helpViewer->show();
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && qobject_cast<QMenu*>(top) == nullptr)
                windows.push_back(top);
        }
        return windows;
    }

    std::unique_ptr<ScheduleWindow> tableView;
    std::unique_ptr<HelpViewer> helpViewer;
};

// What a listener hears for a control: its accessible name.
QString SpokenName(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

// The controls a user meets: those Tab reaches, every button and option, and
// the picture buttons.
std::vector<QWidget*> ControlsToName(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow() || !control->isVisibleTo(window) ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const auto* picture = qobject_cast<QLabel*>(control);
        const bool isPicture = picture != nullptr && !picture->pixmap().isNull();
        if ((control->focusPolicy() & Qt::TabFocus) != 0 ||
            qobject_cast<QAbstractButton*>(control) != nullptr || isPicture)
            controls.push_back(control);
    }
    return controls;
}

TEST_F(AccessibilityTest, EveryControlHasAUniqueSpokenName) {
    for (QWidget* each : OpenEveryWindow()) {
        SCOPED_TRACE(each->windowTitle().toStdString());
        // A listener hears the role with the name ("Months, button" and
        // "Months, text"), so a field and the button that solves it may share
        // their caption.
        std::map<std::pair<int, QString>, QString> owners;
        for (QWidget* control : ControlsToName(each)) {
            const QString name = SpokenName(control);
            const std::string who =
                (control->objectName() + QStringLiteral(" ") + control->metaObject()->className())
                    .toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << who << " has no spoken name";
            if (name.isEmpty())
                continue;
            const int role = QAccessible::queryAccessibleInterface(control)->role();
            const auto [place, isNew] =
                owners.emplace(std::pair(role, name), control->objectName());
            EXPECT_TRUE(isNew) << who << " is called \"" << name.toStdString() << "\" as "
                               << place->second.toStdString() << " is";
        }
    }
}

TEST_F(AccessibilityTest, CaptionsAndLabelsGiveTheNames) {
    // A captioned control is called by its caption, a field by its label, a
    // picture button by its tip; the names tools find controls by stay.
    CashFlowPanel& cashFlow = *window->cashFlowPanel();
    WorksheetPanel& sheet = *window->worksheetPanel();
    EXPECT_EQ(SpokenName(cashFlow.solveButton(SolverField::Rate)), "IRR");
    EXPECT_EQ(SpokenName(cashFlow.field(SolverField::Rate)), "Annual %");
    // The worksheet's column repeats captions of the Cash Flow panel: its
    // names say whose they are.
    EXPECT_EQ(SpokenName(sheet.analysisButton(Analysis::Irr)), "IRR of the worksheet");
    EXPECT_EQ(SpokenName(sheet.rateField()), "Annual % for the worksheet");
    EXPECT_EQ(SpokenName(cashFlow.field(SolverField::PresentValue)), "PV $");
    EXPECT_EQ(cashFlow.field(SolverField::PresentValue)->objectName(), "Field(1)");
    EXPECT_EQ(SpokenName(window->toolbar().button(ToolbarCommand::ClearAll)), "Clear All");
    EXPECT_EQ(window->toolbar().button(ToolbarCommand::ClearAll)->accessibleDescription(),
              "Thebutton(0)");
    // A field whose label changes is called by the new label.
    PressInMainWindow(Qt::Key_A, kCtrlShift);
    auto* loans = qobject_cast<AmortizationWindow*>(QApplication::activeWindow());
    ASSERT_NE(loans, nullptr);
    loans->termOption(amortization::TermKind::Annual)->click();
    EXPECT_EQ(SpokenName(loans->field(amortization::LoanField::Payments)),
              loans->fieldCaption(amortization::LoanField::Payments)->text());
}

// The menu items of the program before this suite of keys, with exactly the
// keys they have: a window's object name, the item's path of captions and
// its shortcut ("" for none).
struct KnownItem {
    const char* window;
    const char* path;
    const char* shortcut;
};

const KnownItem kKnownItems[] = {
    {"Math", "&File/&Open", ""},
    {"Math", "&File/Save &As", "Ctrl+A"},
    {"Math", "&File/Save &Tape", ""},
    {"Math", "&File/Export Pay&back Table\u2026", ""},
    {"Math", "&File/&Print", "Ctrl+P"},
    {"Math", "&File/Save &Settings", ""},
    {"Math", "&File/E&xit", ""},
    {"Math", "&Edit/&Undo", "Ctrl+Z"},
    {"Math", "&Edit/Cu&t", "Ctrl+X"},
    {"Math", "&Edit/&Copy", "Ctrl+C"},
    {"Math", "&Edit/&Paste", "Ctrl+V"},
    {"Math", "&Edit/&Invert", "Ctrl+I"},
    {"Math", "&Edit/Paste Pi", ""},
    {"Math", "&Edit/Rollbac&k", "Ctrl+K"},
    {"Math", "&Edit/Clea&r", "Shift+Del"},
    {"Math", "&Options/Stay on &Top", "Ctrl+T"},
    {"Math", "&Options/&Switch Sides", "Ctrl+S"},
    {"Math", "&Help/Online &Help", ""},
    {"Math", "&Help/&TechInfo", ""},
    {"Math", "&Help/Technical &Support", ""},
    {"Amortization", "&File/&Print Table", "Ctrl+P"},
    {"Amortization", "&File/Vie&w Table", "Ctrl+W"},
    {"Amortization", "&File/E&xit", ""},
    {"Amortization", "&Edit/&Undo", "Ctrl+Z"},
    {"Amortization", "&Edit/Cu&t", "Ctrl+X"},
    {"Amortization", "&Edit/&Copy", "Ctrl+C"},
    {"Amortization", "&Edit/&Paste", "Ctrl+V"},
    {"Amortization", "&Help/Online &Help ", ""},
    {"Viewform", "&Export\u2026", ""},
    {"Viewform", "&Close", ""},
    {"Viewform", "&Help/Online &Help", ""},
    {"Dateform", "&Help/Online &Help", ""},
    {"Trigform", "&Edit/&Undo", "Ctrl+Z"},
    {"Trigform", "&Edit/Cu&t", "Ctrl+X"},
    {"Trigform", "&Edit/&Copy", "Ctrl+C"},
    {"Trigform", "&Edit/&Paste", "Ctrl+V"},
    {"Trigform", "&Help/Online Help", ""},
};

struct FoundItem {
    QString path;
    const QAction* item;
};

void CollectItems(const QList<QAction*>& items, const QString& path,
                  std::vector<FoundItem>& found) {
    QStringList letters;
    for (const QAction* item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString itemPath = path.isEmpty() ? item->text() : path + "/" + item->text();
        found.push_back({itemPath, item});
        // In one menu no two items share an access key, or the key picks neither.
        const QKeySequence access = QKeySequence::mnemonic(item->text());
        if (!access.isEmpty()) {
            const QString letter = access.toString(QKeySequence::PortableText);
            EXPECT_FALSE(letters.contains(letter))
                << itemPath.toStdString() << " repeats " << letter.toStdString();
            letters << letter;
        }
        if (item->menu() != nullptr)
            CollectItems(item->menu()->actions(), itemPath, found);
    }
}

TEST_F(AccessibilityTest, EveryMenuItemIsReachedByKeyAndKnownItemsKeepTheirKeys) {
    std::set<std::pair<std::string, std::string>> unseen;
    for (const KnownItem& known : kKnownItems)
        unseen.emplace(known.window, known.path);
    for (QWidget* each : OpenEveryWindow()) {
        const auto* bar = each->findChild<QMenuBar*>();
        if (bar == nullptr)
            continue;
        const std::string windowName = each->objectName().toStdString();
        SCOPED_TRACE(windowName);
        std::vector<FoundItem> found;
        CollectItems(bar->actions(), QString(), found);
        for (const FoundItem& item : found) {
            const std::string path = item.path.toStdString();
            const QString shortcut = item.item->shortcut().toString(QKeySequence::PortableText);
            const auto known = std::find_if(
                std::begin(kKnownItems), std::end(kKnownItems),
                [&](const KnownItem& k) { return windowName == k.window && path == k.path; });
            if (known != std::end(kKnownItems)) {
                EXPECT_EQ(shortcut, QString::fromLatin1(known->shortcut)) << path;
                unseen.erase({windowName, path});
                continue;
            }
            // A disabled placeholder (an empty recent-files list) is never chosen.
            if (!item.item->isEnabled() && item.item->menu() == nullptr)
                continue;
            // Menus on the bar are known by their items; an added item has a key.
            const bool isMenu = item.item->menu() != nullptr;
            EXPECT_TRUE(!QKeySequence::mnemonic(item.item->text()).isEmpty() ||
                        (!isMenu && !shortcut.isEmpty()))
                << path << " has neither an access key nor a shortcut";
        }
    }
    for (const auto& [windowName, path] : unseen)
        ADD_FAILURE() << windowName << ": " << path << " is gone";
}

TEST_F(AccessibilityTest, ToolsItemsAreTheToolbarCommands) {
    const ToolsMenu& tools = window->toolsMenu();
    EXPECT_EQ(tools.amortization->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    // The Tools menu stands right after Options.
    const QList<QAction*> bar = window->menuBar()->actions();
    const qsizetype options = bar.indexOf(window->optionsMenu().menu->menuAction());
    ASSERT_GE(options, 0);
    EXPECT_EQ(bar.value(options + 1), tools.menu->menuAction());
    // Its access key is its own in the window: a key shared with a button
    // would only move the focus between them.
    const QKeySequence toolsKey = QKeySequence::mnemonic(tools.menu->title());
    ASSERT_FALSE(toolsKey.isEmpty());
    int sharing = 0;
    for (const QAction* entry : bar)
        sharing += QKeySequence::mnemonic(entry->text()) == toolsKey ? 1 : 0;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        sharing += QKeySequence::mnemonic(button->text()) == toolsKey ? 1 : 0;
    EXPECT_EQ(sharing, 1);

    struct Case {
        Qt::Key key;
        const char* windowName;
    };
    for (const Case& opening : {Case{Qt::Key_A, "Amortization"}, Case{Qt::Key_D, "Dateform"},
                                Case{Qt::Key_T, "Trigform"}, Case{Qt::Key_F, "DatedCashFlows"}}) {
        SCOPED_TRACE(opening.windowName);
        QWidget* opened = PressInMainWindow(opening.key, kCtrlShift);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->objectName(), opening.windowName);
        // The same key again brings the one window back rather than a second.
        PressInMainWindow(opening.key, kCtrlShift);
        int open = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            open += top->isVisible() && top->objectName() == opening.windowName ? 1 : 0;
        EXPECT_EQ(open, 1);
        // Escape closes it, from wherever the focus is in it.
        QPointer<QWidget> gone = opened;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(gone.isNull() || !gone->isVisible());
    }
}

// Presses Tab until `control` has the focus; false when Tab never reaches it.
bool TabTo(QWidget* control) {
    for (int presses = 0; presses < 60; ++presses) {
        if (control->hasFocus())
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return control->hasFocus();
}

TEST_F(AccessibilityTest, WorksheetAmountsAndCountsByKeysAlone) {
    WorksheetPanel& sheet = *window->worksheetPanel();
    QLineEdit* entry = sheet.entryLine();
    ASSERT_TRUE(TabTo(entry));
    QTest::keyClicks(entry, QStringLiteral("-1000"));
    // Alt+Right reaches the row's count, Enter goes on to the next amount.
    QTest::keyClick(entry, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(sheet.CurrentColumn(), 1);
    EXPECT_TRUE(entry->hasFocus());
    QTest::keyClicks(entry, QStringLiteral("3"));
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClicks(entry, QStringLiteral("400"));
    QTest::keyClick(entry, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClicks(entry, QStringLiteral("4"));
    // Alt+Left goes back to the amount, plain arrows stay in the text.
    QTest::keyClick(entry, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(sheet.CurrentColumn(), 0);
    QTest::keyClick(entry, Qt::Key_Left);
    EXPECT_EQ(sheet.CurrentColumn(), 0);
    EXPECT_EQ(sheet.CellText(1, 0), "-1,000.00");
    EXPECT_EQ(sheet.CellText(1, 1), "3");
    EXPECT_EQ(sheet.CellText(2, 0), "400.00");
    EXPECT_EQ(sheet.CellText(2, 1), "4");

    // An entry that is no number stops the move as the arrows' check does.
    entry->setText(QStringLiteral("1..2"));
    QTest::keyClick(entry, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(sheet.CurrentColumn(), 0);
    EXPECT_EQ(platform.messages.size(), 1u);
    entry->setText(QStringLiteral("400"));

    // From the grid: an arrow moves the cell and the entry line takes it up;
    // F2 and typing go to the entry line too.
    ASSERT_TRUE(TabTo(sheet.grid()));
    QTest::keyClick(sheet.grid(), Qt::Key_F2);
    EXPECT_TRUE(entry->hasFocus());
    ASSERT_TRUE(TabTo(sheet.grid()));
    QTest::keyClick(sheet.grid(), Qt::Key_7);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->text(), "7");
    EXPECT_EQ(sheet.CellText(2, 0), "7.00");
}

TEST_F(AccessibilityTest, SubsequentTermsByKeysAlone) {
    auto* loans = qobject_cast<AmortizationWindow*>(PressInMainWindow(Qt::Key_A, kCtrlShift));
    ASSERT_NE(loans, nullptr);
    QTableView* table = loans->termsTable();
    QLineEdit* entry = loans->termEntryBox();
    ASSERT_TRUE(TabTo(table));
    // Enter edits the current cell; the arrows in the entry box move on.
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_TRUE(entry->hasFocus());
    QTest::keyClicks(entry, QStringLiteral("12"));
    QTest::keyClick(entry, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClicks(entry, QStringLiteral("8.5"));
    QTest::keyClick(entry, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClicks(entry, QStringLiteral("250"));
    QTest::keyClick(entry, Qt::Key_Down);
    QTest::keyClicks(entry, QStringLiteral("300"));
    // Enter stays discarded in the entry box.
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(loans->TermCell(1, 0), "12");
    EXPECT_EQ(loans->TermCell(1, 1), "8.5");
    EXPECT_EQ(loans->TermCell(1, 2), "250");
    EXPECT_EQ(loans->TermCell(2, 2), "300");

    // In the table the arrows move, F2 and typing edit; a typed figure
    // replaces the cell's text.
    ASSERT_TRUE(TabTo(table));
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_F2);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(entry->text(), "250");
    EXPECT_EQ(entry->selectedText(), "250");
    ASSERT_TRUE(TabTo(table));
    QTest::keyClick(table, Qt::Key_Left);
    QTest::keyClick(table, Qt::Key_9);
    EXPECT_TRUE(entry->hasFocus());
    EXPECT_EQ(loans->TermCell(1, 1), "9");
    // A letter is refused by the entry box's own rule: the cell keeps its text.
    ASSERT_TRUE(TabTo(table));
    QTest::keyClick(table, Qt::Key_X);
    EXPECT_EQ(loans->TermCell(1, 1), "9");
}

TEST_F(AccessibilityTest, PaybackTableScrollsByKeys) {
    cashflow::PaybackTable table{"Year", "     CumPV", {}};
    for (int period = 0; period < 60; ++period)
        table.lines.push_back({std::to_string(period), std::to_string(period * 10), {}});
    PaybackView* payback = window->paybackView();
    payback->ShowTable(table);
    ASSERT_TRUE(TabTo(payback));
    QTest::keyClick(payback, Qt::Key_PageDown);
    QTest::keyClick(payback, Qt::Key_Down);
    EXPECT_GT(payback->verticalScrollBar()->value(), 0);
    QTest::keyClick(payback, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(payback->verticalScrollBar()->value(), 0);
}

TEST_F(AccessibilityTest, ScheduleIsViewedAndScrolledByKeys) {
    auto* loans = qobject_cast<AmortizationWindow*>(PressInMainWindow(Qt::Key_A, kCtrlShift));
    ASSERT_NE(loans, nullptr);
    using amortization::LoanField;
    // The loan fields in their Tab order, typed: five years of payments.
    const std::pair<LoanField, const char*> typed[] = {{LoanField::Rate, "12"},
                                                       {LoanField::Principal, "1000"},
                                                       {LoanField::Payments, "60"},
                                                       {LoanField::Payment, "22.24"},
                                                       {LoanField::FirstPaymentDate, "1/31/1997"}};
    for (const auto& [figure, text] : typed) {
        ASSERT_TRUE(TabTo(loans->field(figure)));
        QTest::keyClicks(loans->field(figure), QString::fromLatin1(text));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return qobject_cast<ScheduleWindow*>(QApplication::activeWindow()) != nullptr; }));
    QPointer<ScheduleWindow> view = qobject_cast<ScheduleWindow*>(QApplication::activeWindow());
    QTableView* table = view->scheduleTable();
    ASSERT_TRUE(TabTo(table));
    QTest::keyClick(table, Qt::Key_PageDown);
    QTest::keyClick(table, Qt::Key_PageDown);
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
    QTest::keyClick(table, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull() || !view->isVisible());
}

// Qt tells assistive technology of every change of a text box's text and of
// a label's text while the label has no fixed name; what a listener then
// reads is the answer itself.
TEST_F(AccessibilityTest, ResultBoxesReadAsTheAnswerShown) {
    WorksheetPanel& sheet = *window->worksheetPanel();
    sheet.entryLine()->setFocus();
    QTest::keyClicks(sheet.entryLine(), QStringLiteral("100"));
    sheet.analysisButton(Analysis::Total)->click();
    ResultBox* result = window->cashFlowPanel()->resultBox();
    ASSERT_FALSE(result->text().isEmpty());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(result);
    ASSERT_NE(face->textInterface(), nullptr);
    const QAccessibleTextInterface& shown = *face->textInterface();
    EXPECT_EQ(shown.text(0, shown.characterCount()), result->text());
    EXPECT_EQ(face->text(QAccessible::Name), "Cash Flow result");

    auto* dates = qobject_cast<DateWindow*>(PressInMainWindow(Qt::Key_D, kCtrlShift));
    ASSERT_NE(dates, nullptr);
    dates->fromDateField()->setText(QStringLiteral("4/18/97"));
    dates->toDateField()->setText(QStringLiteral("5/1/97"));
    dates->calculateButton()->click();
    auto* answer = dates->findChild<QLabel*>(QStringLiteral("Resultbox"));
    ASSERT_NE(answer, nullptr);
    ASSERT_FALSE(answer->text().isEmpty());
    EXPECT_TRUE(answer->accessibleName().isEmpty());
    EXPECT_EQ(SpokenName(answer), answer->text());
}

TEST_F(AccessibilityTest, EscapeClosesTheSideWindowsFromAnyControl) {
    // The grid, the header box and a field of the loan window each let
    // Escape through to the window. Each round opens the window anew.
    for (const char* name : {"Thegrid", "Header", "Entry(3)"}) {
        SCOPED_TRACE(name);
        QPointer<QWidget> open = PressInMainWindow(Qt::Key_A, kCtrlShift);
        ASSERT_FALSE(open.isNull());
        auto* control = open->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull() || !open->isVisible());
    }
    // The main window is the program: Escape leaves it open.
    QTest::keyClick(window->mathPanel()->entryBox(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AccessibilityTest, KeyboardMapListsEveryKeyOfEveryWindow) {
    const std::vector<QWidget*> windows = OpenEveryWindow();
    KeyboardMapWindow* map = nullptr;
    for (QWidget* each : windows) {
        if (auto* found = qobject_cast<KeyboardMapWindow*>(each))
            map = found;
    }
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->pageView()->hasFocus());
    const QString page = map->pageView()->toPlainText();
    for (QWidget* each : windows) {
        if (each == map || qobject_cast<QDialog*>(each) != nullptr)
            continue;
        SCOPED_TRACE(each->windowTitle().toStdString());
        EXPECT_TRUE(page.contains(each->windowTitle().trimmed()));
        // Every item and every window command with a key.
        for (const QAction* action : each->findChildren<QAction*>()) {
            if (action->isSeparator() || action->text().isEmpty() || action->menu() != nullptr)
                continue;
            const bool inMenu = !action->associatedObjects().isEmpty() &&
                                qobject_cast<QMenu*>(action->associatedObjects().first());
            if (!inMenu && action->shortcut().isEmpty())
                continue;
            EXPECT_TRUE(page.contains(PlainCaption(action->text())))
                << action->text().toStdString();
            for (const QKeySequence& key : action->shortcuts()) {
                EXPECT_TRUE(page.contains(key.toString(QKeySequence::NativeText)))
                    << action->text().toStdString();
            }
        }
    }
    // A few lines as they read.
    EXPECT_TRUE(page.contains("Tools > Amortization Tables\u2026")) << page.toStdString();
    EXPECT_TRUE(page.contains("Ctrl+Shift+A or Alt+L, A"));
    EXPECT_TRUE(page.contains("Edit > Paste Pi"));
    // The chart windows' keys are there before either chart has been opened.
    EXPECT_TRUE(page.contains("Loan Chart and Cash Flow Chart"));
    EXPECT_TRUE(page.contains("Chart > Save As\u2026"));
    EXPECT_TRUE(page.contains("Close Window"));
    EXPECT_TRUE(page.contains("Alt+Right"));
    EXPECT_TRUE(page.contains("Esc"));
}

TEST(KeyboardMapPage, CaptionsLoseOnlyTheAccessMark) {
    EXPECT_EQ(PlainCaption(QStringLiteral("Save &As")), "Save As");
    EXPECT_EQ(PlainCaption(QStringLiteral("R&&D &Notes")), "R&D Notes");
    EXPECT_EQ(PlainCaption(QStringLiteral("Online &Help ")), "Online Help");
    EXPECT_EQ(PlainCaption(QStringLiteral("Paste Pi")), "Paste Pi");
}

}  // namespace
}  // namespace quorvex::testing
