#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QWindow>

#include "app/edit_commands.h"
#include "app/help/support_window.h"
#include "app/settings/period_settings.h"
#include "app/settings/settings_location.h"
#include "app/startup_values.h"
#include "cashflow/ui/worksheet_analyses.h"
#include "cashflow/ui/worksheet_panel.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/field_entry.h"
#include "tvm/ui/period_options.h"
#include "tvm/ui/solver_commands.h"
#include "widgets/control_style.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

MainWindow::MainWindow(Platform& platform, const QString& executablePath) : platform_(platform) {
    setObjectName(QStringLiteral("Math"));
    setAccessibleDescription(QStringLiteral("Math"));
    setWindowTitle(QStringLiteral("Quorvex "));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(SansFont(8.25, true));

    buildClientArea();
    toolbar_ = new Toolbar(platform_, *client_);
    buildMenus();
    setFocusOrder();
    wireFieldEntry();
    wireCommands();
    toolbar_->FollowPointer(*options_->Modeframe(), *worksheetPanel_, {cashFlowPanel_, mathPanel_});
    connect(toolbar_, &Toolbar::commandChosen, this, &MainWindow::runToolbarCommand);
    editCommands_ = new EditCommands(platform_, *this, *menuBar(), editMenu_, *cashFlowPanel_,
                                     *worksheetPanel_, *mathPanel_);
    editCommands_->WatchTextFields(*client_);
    solverCommands_ =
        std::make_unique<SolverCommands>(platform_, *options_, *cashFlowPanel_, Field(5),
                                         mathPanel_->paybackTable(), values_.percentScale);
    worksheetAnalyses_ = std::make_unique<WorksheetAnalyses>(
        platform_, *solverCommands_, *options_, *worksheetPanel_, cashFlowPanel_->Resultbox(),
        Thelabel(3), mathPanel_->paybackTable());
    for (int index = 0; index < 10; ++index) {
        connect(Button(index), &QPushButton::clicked, this,
                [this, index] { onButtonClicked(index); });
    }
    startUp(executablePath);

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::noteFocusWindow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    returningFromOutside_ = true;
            });
}

MainWindow::~MainWindow() = default;

void MainWindow::startUp(const QString& executablePath) {
    values_.versionText = QStringLiteral("Quorvex v4.2");
    values_.versionDate = QStringLiteral("(18-Apr-97)");

    const ProgramPaths paths = ProgramPathsFor(executablePath.toStdString());
    values_.programFolder = paths.programFolder;
    values_.helpFile = paths.helpFile;
    values_.iniFile = paths.iniFile;

    placeWindow();

    Thelabel(3)->setText(QStringLiteral("Months"));
    Button(3)->setText(QStringLiteral("Month&s"));
    values_.percentScale = 100;

    // Selecting an option that is already selected changes nothing; the
    // others behave as if the user had chosen them.
    const PeriodSettings settings =
        LoadPeriodSettings(SettingsFileToRead(values_.iniFile, userSettingsFile()));
    options_->SelectStored(settings.due, settings.terms, settings.days);

    values_.gridSetup = 1;
    worksheetPanel_->SetUpGrid();
    worksheetPanel_->Inputfield()->clear();
    QTableWidget* payback = mathPanel_->paybackTable();
    payback->setColumnWidth(0, TwipsToPixels(540));
    payback->setColumnWidth(1, TwipsToPixels(1080));
    values_.gridSetup = 0;

    const std::array<QWidget*, 6> containers = {options_->Modeframe(), options_->Termsframe(),
                                                options_->Dayspanel(), cashFlowPanel_,
                                                worksheetPanel_,       mathPanel_};
    for (QWidget* container : containers) {
        SetBackground(container, kLightGrey);
    }

    toolbar_->LineUpButtons();

    setWindowTitle(QStringLiteral(" ") + values_.versionText);

    // So that the numeric keypad types digits into the entry fields.
    if (!platform_.IsNumLockOnOrHeld())
        platform_.SwitchNumLockOn();

    mathPanel_->entryBox()->setFocus(Qt::OtherFocusReason);
}

std::string MainWindow::userSettingsFile() const {
    const QString folder = platform_.UserConfigFolder();
    if (folder.isEmpty())
        return {};
    const std::string& beside = values_.iniFile;
    return folder.toStdString() + beside.substr(beside.find_last_of('/'));
}

void MainWindow::SaveSettings() {
    const PeriodSettings settings{std::int16_t(options_->SelectedDue()),
                                  std::int16_t(options_->SelectedTerms()),
                                  std::int16_t(options_->SelectedDays())};
    const SettingsSaveResult saved =
        SavePeriodSettings(SettingsFileToWrite(values_.iniFile, userSettingsFile()), settings);
    // A save that silently did nothing would leave the user believing it worked.
    if (!saved.ok) {
        platform_.ShowMessage(QString::fromStdString(saved.error), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
    }
}

void MainWindow::wireFieldEntry() {
    auto noteField = [this](QLineEdit* field) { lastField_ = field; };
    connect(cashFlowPanel_, &CashFlowPanel::fieldFocused, this, noteField);

    QLineEdit* worksheetRate = Field(5);
    new FieldEntryRules(worksheetRate, Thelabel(5), false, noteField);
    connect(worksheetRate, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() < 2)
            cashFlowPanel_->RecomputeSolveButtons();
        // The rate-dependent analyses need a rate.
        const bool hasRate = !text.trimmed().isEmpty();
        Button(6)->setEnabled(hasRate);
        Button(7)->setEnabled(hasRate);
    });
}

void MainWindow::wireCommands() {
    connect(mathPanel_, &MathPanel::entryBoxFocused, this,
            [this](QLineEdit* keybox) { lastField_ = keybox; });
    wireMenus();
}

void MainWindow::ShowHelp() {
    platform_.ShowHelp(QString::fromStdString(values_.helpFile), {});
}

void MainWindow::ShowSupport() {
    if (support_ == nullptr) {
        support_ = new SupportWindow(platform_.ScreenSize());
        support_->setAttribute(Qt::WA_DeleteOnClose);
    }
    support_->show();
    support_->raise();
    support_->activateWindow();
}

void MainWindow::runToolbarCommand(ToolbarCommand command) {
    switch (command) {
        case ToolbarCommand::ClearAll:
            ClearAll();
            break;
        case ToolbarCommand::Rollback:
            mathPanel_->Rollback();
            break;
        case ToolbarCommand::Exit:
            EndProgram();
            break;
        case ToolbarCommand::Amortizations:
        case ToolbarCommand::DateCalcs:
        case ToolbarCommand::Trigonometry:
            // The side windows open here once they exist.
            break;
    }
}

void MainWindow::onButtonClicked(int index) {
    if (index < 5) {
        solverCommands_->Solve(index);
    } else {
        worksheetAnalyses_->Run(index);
    }
}

void MainWindow::placeWindow() {
    resize(TwipsToPixels(8325), TwipsToPixels(6225) + menuBar()->sizeHint().height());
    const QSize screen = platform_.ScreenSize();
    const WindowPlace place = MainWindowPlace(PixelsToTwips(screen.width()), kOuterWidthTwips);
    move(TwipsToPixels(place.left), TwipsToPixels(place.top));
}

void MainWindow::Activate() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    mathPanel_->entryBox()->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::noteFocusWindow(QWindow* window) {
    if (window != nullptr && window != windowHandle()) {
        returningFromModal_ = window->modality() != Qt::NonModal;
        returningFromOutside_ = false;
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !ending_) {
        // Closing a message box re-activates the window; the command that showed
        // it has already put the focus where it belongs. Coming back from
        // another program leaves the focus where the user left it (or clicks).
        const bool fromOwnWindow = !returningFromModal_ && !returningFromOutside_;
        if (fromOwnWindow || !activatedOnce_)
            Activate();
        activatedOnce_ = true;
        returningFromModal_ = false;
        returningFromOutside_ = false;
    }
}

void MainWindow::EndProgram() {
    ending_ = true;
    // Hiding rather than closing: the side windows' own closing handling must
    // not run when the program ends.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->hide();
    }
    hide();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    EndProgram();
}

QLabel* MainWindow::Thelabel(int index) const {
    if (index < 5)
        return cashFlowPanel_->Thelabel(index);
    return index == 5 ? worksheetPanel_->Thelabel5() : mathPanel_->entryLabel();
}

QLineEdit* MainWindow::Field(int index) const {
    return index < 5 ? cashFlowPanel_->Field(index) : worksheetPanel_->Field5();
}

QPushButton* MainWindow::Button(int index) const {
    return index < 5 ? cashFlowPanel_->Button(index) : worksheetPanel_->Button(index);
}

}  // namespace quorvex
