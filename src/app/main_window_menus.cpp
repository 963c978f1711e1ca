// The main window's menu bar, and the commands of its items that the window
// itself carries out. Items whose commands are not wired here are present with
// their captions, shortcuts and enabled states and do nothing.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "app/help/tech_info.h"
#include "app/main_window.h"
#include "cashflow/ui/worksheet_analyses.h"
#include "cashflow/ui/worksheet_file_commands.h"
#include "tape/ui/math_panel.h"
#include "widgets/edit_controller.h"
#include "widgets/platform.h"

namespace quorvex {

namespace {

// Gives both the menu and its entry on the menu bar the same object name, so either can be found
// by that name.
QMenu* AddMenu(QMenuBar* bar, const QString& name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The shortcut and its context are set only when a shortcut is given, so an item without one keeps
// Qt's default context.
QAction* AddItem(QMenu* menu, const QString& name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The window's commands act wherever the focus is inside the window.
        item->setShortcutContext(Qt::WindowShortcut);
    }
    return item;
}

}  // namespace

// Builds the bar's five menus in order and stores each item in the window's menu structs.
// wireFileCommands and wireMenus connect the items through those structs, so this must run first.
// Save As, Save Tape, Export Payback and Print start disabled until the File menu's first opening
// decides their state.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));

    FileMenu& file = fileMenu_;
    file.menu = AddMenu(bar, QStringLiteral("Filemenu"), QStringLiteral("&File"));
    file.open = AddItem(file.menu, QStringLiteral("Fileopen"), QStringLiteral("&Open"));
    file.saveAs = AddItem(file.menu, QStringLiteral("Filesave"), QStringLiteral("Save &As"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));
    file.saveAs->setEnabled(false);
    file.saveTape = AddItem(file.menu, QStringLiteral("mnuSaveTape"), QStringLiteral("Save &Tape"));
    file.saveTape->setEnabled(false);
    // Left empty here; wireOpenFiles hands this submenu to RecentFilesMenu, which fills it.
    file.recentFiles = file.menu->addMenu(QStringLiteral("&Recent Files"));
    file.recentFiles->setObjectName(QStringLiteral("mnuRecentFiles"));
    file.recentFiles->menuAction()->setObjectName(QStringLiteral("mnuRecentFiles"));
    file.exportPayback = AddItem(file.menu, QStringLiteral("mnuExportPayback"),
                                 QStringLiteral("Export Pay&back Table\u2026"));
    file.exportPayback->setEnabled(false);
    file.cashFlowChart = AddItem(file.menu, QStringLiteral("mnuCashFlowChart"),
                                 QStringLiteral("Cash Flow &Chart\u2026"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    file.menu->addSeparator();
    file.print = AddItem(file.menu, QStringLiteral("Fileprint"), QStringLiteral("&Print"),
                         QKeySequence(Qt::CTRL | Qt::Key_P));
    file.print->setEnabled(false);
    file.menu->addSeparator();
    file.saveSettings =
        AddItem(file.menu, QStringLiteral("mnuSaveSettings"), QStringLiteral("Save &Settings"));
    file.menu->addSeparator();
    file.exit = AddItem(file.menu, QStringLiteral("fileexit"), QStringLiteral("E&xit"));

    EditMenu& edit = editMenu_;
    // Assigning through the TextEditItems base fills only the shared text-editing part of
    // EditMenu, including its menu. Invert, Paste Pi, Rollback and Clear are added below, after a
    // separator.
    static_cast<TextEditItems&>(edit) = AddEditMenu(
        *bar, {QStringLiteral("Editmenu"), QStringLiteral("Undoedit"), QStringLiteral("Cutedit"),
               QStringLiteral("Copyedit"), QStringLiteral("Pasteedit")});
    // The menu bar's entry carries the menu's name too, as the other menus' do.
    edit.menu->menuAction()->setObjectName(edit.menu->objectName());
    edit.menu->addSeparator();
    edit.invert = AddItem(edit.menu, QStringLiteral("Editinvert"), QStringLiteral("&Invert"),
                          QKeySequence(Qt::CTRL | Qt::Key_I));
    edit.menu->addSeparator();
    edit.pastePi = AddItem(edit.menu, QStringLiteral("mnuPastePi"), QStringLiteral("Paste Pi"));
    edit.rollback = AddItem(edit.menu, QStringLiteral("rollbackmenu"), QStringLiteral("Rollbac&k"),
                            QKeySequence(Qt::CTRL | Qt::Key_K));
    // Shift+Delete empties the whole window through ClearAll, as wired in wireMenus.
    edit.clear = AddItem(edit.menu, QStringLiteral("clearmenu"), QStringLiteral("Clea&r"),
                         QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    OptionsMenu& options = optionsMenu_;
    options.menu = AddMenu(bar, QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    // Checkable, so Qt flips the mark before triggered fires; StayOnTop reads the earlier state
    // back from that mark.
    options.stayOnTop = AddItem(options.menu, QStringLiteral("mnuStayonTop"),
                                QStringLiteral("Stay on &Top"), QKeySequence(Qt::CTRL | Qt::Key_T));
    options.stayOnTop->setCheckable(true);
    options.switchSides =
        AddItem(options.menu, QStringLiteral("mnuSwitch"), QStringLiteral("&Switch Sides"),
                QKeySequence(Qt::CTRL | Qt::Key_S));

    ToolsMenu& tools = toolsMenu_;
    tools.menu = AddMenu(bar, QStringLiteral("ToolsMenu"), QStringLiteral("Too&ls"));
    // Each Tools shortcut adds Shift to a letter, which keeps it apart from a plain Ctrl shortcut
    // on the same letter: Ctrl+Shift+A opens Amortization Tables while Ctrl+A is Save As, and
    // Ctrl+Shift+T opens the Triangle Solver while Ctrl+T is Stay on Top.
    tools.amortization = AddItem(tools.menu, QStringLiteral("ToolsAmortization"),
                                 QStringLiteral("&Amortization Tables\u2026"),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    tools.dateCalculator = AddItem(tools.menu, QStringLiteral("ToolsDateCalculator"),
                                   QStringLiteral("&Date Calculator\u2026"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    tools.triangleSolver = AddItem(tools.menu, QStringLiteral("ToolsTriangleSolver"),
                                   QStringLiteral("&Triangle Solver\u2026"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    tools.datedCashFlows = AddItem(tools.menu, QStringLiteral("ToolsDatedCashFlows"),
                                   QStringLiteral("Dated Cash &Flows\u2026"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));

    HelpMenu& help = helpMenu_;
    help.menu = AddMenu(bar, QStringLiteral("helpmenu"), QStringLiteral("&Help"));
    // No shortcut here; F1 belongs to a separate action that wireMenus creates, so the key is
    // bound only once.
    help.onlineHelp =
        AddItem(help.menu, QStringLiteral("helpsubmenu"), QStringLiteral("Online &Help"));
    help.keyboardMap =
        AddItem(help.menu, QStringLiteral("HelpKeyboardMap"), QStringLiteral("&Keyboard Map"),
                QKeySequence(Qt::CTRL | Qt::Key_F1));
    help.techInfo = AddItem(help.menu, QStringLiteral("mnuTechInfo"), QStringLiteral("&TechInfo"));
    help.techSupport =
        AddItem(help.menu, QStringLiteral("mnuTechSupp"), QStringLiteral("Technical &Support"));
}

// Creates the worksheet file commands, with the program folder as their folder for the file
// dialogs. worksheetFile_ must exist before wireOpenFiles runs, because that function hands it the
// recent-files callback. Every other File item is wired here too, except Save Settings and Exit.
void MainWindow::wireFileCommands() {
    worksheetFile_ = std::make_unique<WorksheetFileCommands>(
        platform_, *worksheetPanel_, QString::fromStdString(values_.programFolder));
    // Saving and printing need an amount in row 1 or row 2; the items keep the
    // state of the menu's last opening, which their shortcuts follow too.
    connect(fileMenu_.menu, &QMenu::aboutToShow, this, [this] {
        // PrepareMenu's single answer drives both Save As and Print. Save Tape follows whether the
        // tape has lines, and Export Payback whether a payback table is on show. Before the first
        // opening, Ctrl+A and Ctrl+P do nothing, because buildMenus left those items disabled.
        const bool available = worksheetFile_->PrepareMenu();
        fileMenu_.saveAs->setEnabled(available);
        fileMenu_.print->setEnabled(available);
        fileMenu_.saveTape->setEnabled(mathPanel_->TapeHasLines());
        fileMenu_.exportPayback->setEnabled(worksheetAnalyses_->shownPayback() != nullptr);
    });
    // Open and Cash Flow Chart are never disabled; the commands behind them decide for themselves
    // what to do with the worksheet.
    connect(fileMenu_.open, &QAction::triggered, this, [this] { worksheetFile_->Open(); });
    connect(fileMenu_.saveAs, &QAction::triggered, this, [this] { worksheetFile_->Save(); });
    connect(fileMenu_.saveTape, &QAction::triggered, this, &MainWindow::SaveTape);
    connect(fileMenu_.exportPayback, &QAction::triggered, this, &MainWindow::ExportPayback);
    connect(fileMenu_.cashFlowChart, &QAction::triggered, this, &MainWindow::ShowCashFlowChart);
    connect(fileMenu_.print, &QAction::triggered, this, [this] { worksheetFile_->Print(); });
}

// Connects the remaining items. mathPanel_ must already exist, because Rollback is connected to
// the panel object itself.
void MainWindow::wireMenus() {
    connect(fileMenu_.saveSettings, &QAction::triggered, this, &MainWindow::SaveSettings);
    connect(fileMenu_.exit, &QAction::triggered, this, &MainWindow::EndProgram);

    // The Math panel is the receiver here, so Qt drops this connection if the panel is destroyed.
    connect(editMenu_.rollback, &QAction::triggered, mathPanel_, &MathPanel::Rollback);
    connect(editMenu_.clear, &QAction::triggered, this, &MainWindow::ClearAll);

    connect(optionsMenu_.stayOnTop, &QAction::triggered, this, &MainWindow::StayOnTop);
    connect(optionsMenu_.switchSides, &QAction::triggered, this, &MainWindow::SwitchSides);

    // The Tools items run the toolbar buttons' commands.
    connect(toolsMenu_.amortization, &QAction::triggered, this,
            [this] { runToolbarCommand(ToolbarCommand::Amortizations); });
    connect(toolsMenu_.dateCalculator, &QAction::triggered, this,
            [this] { runToolbarCommand(ToolbarCommand::DateCalcs); });
    connect(toolsMenu_.triangleSolver, &QAction::triggered, this,
            [this] { runToolbarCommand(ToolbarCommand::Trigonometry); });
    // Dated Cash Flows calls the window directly rather than going through runToolbarCommand.
    connect(toolsMenu_.datedCashFlows, &QAction::triggered, this, &MainWindow::ShowDatedCashFlows);

    // F1 opens the help file from anywhere in the program. Its caption names
    // it in the keyboard map.
    auto* f1 = new QAction(QStringLiteral("Online Help (in every window)"), this);
    f1->setShortcut(QKeySequence(Qt::Key_F1));
    // ApplicationShortcut makes F1 fire while any window of the program is active, not only this
    // one. The action is added to the main window because Qt only honours a shortcut on an action
    // attached to a widget.
    f1->setShortcutContext(Qt::ApplicationShortcut);
    addAction(f1);
    connect(f1, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(helpMenu_.onlineHelp, &QAction::triggered, this, &MainWindow::ShowHelp);
    connect(helpMenu_.keyboardMap, &QAction::triggered, this, &MainWindow::ShowKeyboardMap);
    // The Tech Info text is built anew from the version text and date on each choice and shown in
    // a message box, so there is no window to keep or raise.
    connect(helpMenu_.techInfo, &QAction::triggered, this, [this] {
        platform_.ShowMessage(TechInfoText(values_.versionText, values_.versionDate),
                              kTechInfoTitle, MessageIcon::Information, MessageButtons::Ok);
    });
    // Like the keyboard map, the support notice is opened once and brought to the front on later
    // choices.
    connect(helpMenu_.techSupport, &QAction::triggered, this, &MainWindow::ShowSupport);
}

}  // namespace quorvex
