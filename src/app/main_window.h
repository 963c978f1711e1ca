#pragma once
// The main window: the three working panels, the period option frames, the
// toolbar places, the hover tip and the menu bar. It is the program: built at
// start, alive for the whole run, and closing it ends the program.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "app/main_menus.h"
#include "app/toolbar.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWindow;

namespace quorvex {

class CashFlowPanel;
class EditCommands;
class MathPanel;
class PeriodOptions;
class Platform;
class SolverCommands;
class WorksheetAnalyses;
class WorksheetPanel;

// Application-wide values set once at start-up.
struct ApplicationValues {
    QString versionText;
    QString versionDate;
    std::string programFolder;
    std::string iniFile;
    std::string helpFile;
    int percentScale = 0;
    int gridSetup = 0;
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

    const ApplicationValues& Values() const { return values_; }
    QWidget* LastField() const { return lastField_; }

    PeriodOptions& Options() const { return *options_; }
    CashFlowPanel* Calcpanel() const { return cashFlowPanel_; }
    WorksheetPanel* CFlowpanel() const { return worksheetPanel_; }
    MathPanel* Mathpanel() const { return mathPanel_; }
    const Toolbar& toolbar() const { return *toolbar_; }
    // The control arrays that span the finance and tape panels.
    QLabel* Thelabel(int index) const;
    QLineEdit* Field(int index) const;
    QPushButton* Button(int index) const;
    const FileMenu& fileMenu() const { return fileMenu_; }
    const EditMenu& editMenu() const { return editMenu_; }
    const OptionsMenu& optionsMenu() const { return optionsMenu_; }
    const HelpMenu& helpMenu() const { return helpMenu_; }

    // Gives the entry box the focus and restores a minimised window; run when
    // the window becomes active coming back from another of the program's windows.
    void Activate();
    // Writes the selected period options to the settings file; a failure is
    // reported with the file's name and the reason.
    void SaveSettings();
    // Empties the whole window at once: tape, Cash Flow fields, worksheet.
    void ClearAll();
    // Swaps the finance panels and the Math panel between the two halves.
    void SwitchSides();
    // Keeps the window above all others, moved to the screen's corner.
    void StayOnTop();
    // Opens the help file in the help viewer.
    void ShowHelp();
    // Opens the technical support notice, or brings it to the front.
    void ShowSupport();
    // Ends the program at once: every window closes, nothing is saved or asked.
    void EndProgram();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startUp(const QString& executablePath);
    void placeWindow();
    void buildClientArea();
    void buildMenus();
    void wireMenus();
    void setFocusOrder();
    void noteFocusWindow(QWindow* window);
    void wireFieldEntry();
    void wireCommands();
    void runToolbarCommand(ToolbarCommand command);
    // The settings file's stand-in in the user's configuration folder.
    std::string userSettingsFile() const;
    // The one handler of the ten solve and analysis buttons.
    void onButtonClicked(int index);

    Platform& platform_;
    ApplicationValues values_;
    QWidget* client_ = nullptr;
    PeriodOptions* options_ = nullptr;
    CashFlowPanel* cashFlowPanel_ = nullptr;
    WorksheetPanel* worksheetPanel_ = nullptr;
    MathPanel* mathPanel_ = nullptr;
    FileMenu fileMenu_;
    EditMenu editMenu_;
    OptionsMenu optionsMenu_;
    HelpMenu helpMenu_;
    Toolbar* toolbar_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    std::unique_ptr<SolverCommands> solverCommands_;
    std::unique_ptr<WorksheetAnalyses> worksheetAnalyses_;
    QPointer<QWidget> lastField_;
    QPointer<QWidget> support_;
    // Whether the window that last held the focus, other than this one, was
    // modal (a message box): coming back from one does not move the focus.
    bool returningFromModal_ = false;
    // Whether the program lost the focus to another program since then.
    bool returningFromOutside_ = false;
    bool activatedOnce_ = false;
    bool ending_ = false;
};

}  // namespace quorvex
