#pragma once
// The main window: the three working panels, the period option frames, the
// toolbar, the menu bar and the commands of the window as a whole. It only
// composes: the panels, the toolbar and the edit commands are their own
// classes. It is the program: built at start, alive for the whole run, and
// closing it ends the program.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "amortization/loan.h"
#include "app/main_menus.h"
#include "app/toolbar.h"

class QWindow;

namespace quorvex {

class AmortizationWindow;
class CashFlowPanel;
class DateWindow;
class DatedWindow;
class TrigWindow;
class EditController;
class MathPanel;
class ChartWindow;
class PaybackView;
class PeriodOptions;
class RecentFilesMenu;
class ScheduleWindow;
class Platform;
class SolverCommands;
class WorksheetAnalyses;
class WorksheetFileCommands;
class WorksheetPanel;

// Application-wide values, fixed before any part of the window is built.
struct ApplicationValues {
    QString versionText;
    QString versionDate;
    std::string programFolder;
    std::string iniFile;
    std::string helpFile;
    int percentScale = 0;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window's outer size in twips.
    static constexpr int kOuterWidthTwips = 8445;
    static constexpr int kOuterHeightTwips = 6270;

    // `executablePath` locates the settings and help files beside the program.
    MainWindow(Platform& platform, const QString& executablePath);
    ~MainWindow() override;

    const ApplicationValues& values() const { return values_; }
    // The text field that last had the focus; Clear All gives it the focus
    // back before it empties the window.
    QWidget* lastField() const { return lastField_; }

    PeriodOptions& periodOptions() const { return *options_; }
    CashFlowPanel* cashFlowPanel() const { return cashFlowPanel_; }
    WorksheetPanel* worksheetPanel() const { return worksheetPanel_; }
    MathPanel* mathPanel() const { return mathPanel_; }
    // The worksheet's payback table, shown over the Math panel's instructions.
    PaybackView* paybackView() const { return paybackView_; }
    const Toolbar& toolbar() const { return *toolbar_; }
    const FileMenu& fileMenu() const { return fileMenu_; }
    const EditMenu& editMenu() const { return editMenu_; }
    const OptionsMenu& optionsMenu() const { return optionsMenu_; }
    const ToolsMenu& toolsMenu() const { return toolsMenu_; }
    const HelpMenu& helpMenu() const { return helpMenu_; }

    // Gives the entry box the focus and restores a minimised window; run when
    // the window becomes active coming back from another of the program's windows.
    void Activate();
    // Writes the selected period options to the settings file; a failure is
    // reported with the file's name and the reason.
    void SaveSettings();
    // Saves the paper tape as a text file the user chooses, a line per tape
    // line as shown; a failure is reported with the file's name and the reason.
    void SaveTape();
    // Saves the payback table on show as a CSV file the user chooses; a
    // failure is reported with the file's name and the reason.
    void ExportPayback();
    // Opens the cash-flow chart of the worksheet (NPV profile and discounted
    // payback), or draws it anew and brings it to the front.
    void ShowCashFlowChart();
    // The cash-flow chart, once opened; nullptr before.
    ChartWindow* cashFlowChart() const;
    // Empties the whole window at once: tape, Cash Flow fields, worksheet.
    void ClearAll();
    // Swaps the finance panels and the Math panel between the two halves.
    void SwitchSides();
    // Keeps the window above all others, moved to the screen's corner.
    void StayOnTop();
    // Opens the help file in the help viewer.
    void ShowHelp();
    // Opens the keyboard map of every window, or brings it to the front.
    void ShowKeyboardMap();
    // Opens the technical support notice, or brings it to the front.
    void ShowSupport();
    // Opens the Amortization Tables window, or brings it to the front.
    void ShowAmortization();
    // Opens the Dated Cash Flows window, or brings it to the front.
    void ShowDatedCashFlows();
    // Ends the program at once: every window closes, nothing is saved or asked.
    void EndProgram();
    // Opens a file given at start or dropped on the window: a loan into the
    // Amortization Tables window, a worksheet into the worksheet panel. A file
    // that is neither, or cannot be read, is refused with a message and
    // changes nothing.
    void OpenFile(const QString& path);
    // The worksheet files last opened or saved.
    const RecentFilesMenu& recentFiles() const { return *recentFiles_; }
    // The Amortization Tables window while it is open.
    AmortizationWindow* amortizationWindow() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp();
    void placeWindow();
    void buildClientArea();
    void buildMenus();
    void buildCommands();
    void setFocusOrder();
    void noteFocusWindow(QWindow* window);
    void wireFieldEntry();
    void wireMenus();
    // The worksheet's Open, Save As and Print, once the program's folder is known.
    void wireFileCommands();
    // The recent worksheets and the files dropped on the window.
    void wireOpenFiles();
    void runToolbarCommand(ToolbarCommand command);
    // The side windows, built as the toolbar, the Tools menu and the keyboard
    // map build them.
    AmortizationWindow* buildAmortizationWindow();
    DateWindow* buildDateWindow();
    DatedWindow* buildDatedWindow();
    TrigWindow* buildTrigWindow();
    // The settings file's stand-in in the user's configuration folder.
    std::string userSettingsFile() const;

    Platform& platform_;
    // Set in the constructor's initialiser list and const from there on, so
    // whatever the constructor builds can take them by value.
    const ApplicationValues values_;
    QWidget* client_ = nullptr;
    PeriodOptions* options_ = nullptr;
    CashFlowPanel* cashFlowPanel_ = nullptr;
    WorksheetPanel* worksheetPanel_ = nullptr;
    MathPanel* mathPanel_ = nullptr;
    PaybackView* paybackView_ = nullptr;
    FileMenu fileMenu_;
    EditMenu editMenu_;
    OptionsMenu optionsMenu_;
    ToolsMenu toolsMenu_;
    HelpMenu helpMenu_;
    Toolbar* toolbar_ = nullptr;
    EditController* editCommands_ = nullptr;
    std::unique_ptr<SolverCommands> solverCommands_;
    std::unique_ptr<WorksheetAnalyses> worksheetAnalyses_;
    std::unique_ptr<WorksheetFileCommands> worksheetFile_;
    RecentFilesMenu* recentFiles_ = nullptr;
    QPointer<QWidget> lastField_;
    QPointer<QWidget> support_;
    QPointer<QWidget> keyboardMap_;
    QPointer<QWidget> dateWindow_;
    QPointer<QWidget> trigWindow_;
    QPointer<QWidget> datedWindow_;
    QPointer<AmortizationWindow> amortization_;
    // The loan windows' shared state, kept while they come and go: the rate
    // set-up of the last command and the one table view.
    amortization::LoanState loanState_;
    QPointer<ScheduleWindow> scheduleView_;
    QPointer<ChartWindow> cashFlowChart_;
    // Whether the window that last held the focus, other than this one, was
    // modal (a message box): coming back from one does not move the focus.
    bool returningFromModal_ = false;
    // Whether the program lost the focus to another program since then.
    bool returningFromOutside_ = false;
    bool activatedOnce_ = false;
    bool ending_ = false;
};

// The files named on the program's command line (`arguments` as
// QCoreApplication::arguments gives them, the program first), to open at start.
QStringList FilesNamedOnCommandLine(const QStringList& arguments);

}  // namespace quorvex
