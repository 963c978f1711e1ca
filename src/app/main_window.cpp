#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

#include "amortization/ui/amortization_window.h"
#include "amortization/ui/schedule_window.h"
#include "app/edit_commands.h"
#include "app/help/help_viewer.h"
#include "app/help/keyboard_map_window.h"
#include "app/help/support_window.h"
#include "app/version.h"
#include "cashflow/ui/payback_view.h"
#include "cashflow/ui/worksheet_analyses.h"
#include "cashflow/ui/worksheet_file_commands.h"
#include "cashflow/ui/worksheet_panel.h"
#include "charts/ui/chart_window.h"
#include "datecalc/ui/date_window.h"
#include "dated/ui/dated_window.h"
#include "shell/settings/period_settings.h"
#include "shell/settings/settings_location.h"
#include "shell/startup_values.h"
#include "tape/ui/math_panel.h"
#include "trig/ui/trig_window.h"
#include "tvm/ui/cash_flow_panel.h"
#include "tvm/ui/period_options.h"
#include "tvm/ui/solver_commands.h"
#include "widgets/control_style.h"
#include "widgets/keyboard_map.h"
#include "widgets/platform.h"
#include "widgets/side_window.h"
#include "widgets/twips.h"

namespace quorvex {

namespace {

// The application-wide values, from the build's version and the program's
// place; none depends on the window.
ApplicationValues StartUpValues(const QString& executablePath) {
    ApplicationValues values;
    values.versionText = QStringLiteral("Quorvex v") + QLatin1String(kProgramVersion);
    values.versionDate = QStringLiteral("(18-Apr-97)");
    const ProgramPaths paths = ProgramPathsFor(executablePath.toStdString());
    values.programFolder = paths.programFolder;
    values.helpFile = HelpFileToOpen(paths, QUORVEX_INSTALLED_HELP_FROM_PROGRAM);
    values.iniFile = paths.iniFile;
    values.percentScale = 100;
    return values;
}

}  // namespace

MainWindow::MainWindow(Platform& platform, const QString& executablePath)
    : platform_(platform), values_(StartUpValues(executablePath)) {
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
    wireMenus();
    toolbar_->FollowPointer(*options_->dueFrame(), *worksheetPanel_, {cashFlowPanel_, mathPanel_});
    connect(toolbar_, &Toolbar::commandChosen, this, &MainWindow::runToolbarCommand);
    editCommands_ = WireMainEditMenu(platform_, *this, editMenu_, *cashFlowPanel_, *worksheetPanel_,
                                     *mathPanel_);
    buildCommands();
    startUp();
    wireFileCommands();
    wireOpenFiles();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::noteFocusWindow);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    returningFromOutside_ = true;
            });
}

MainWindow::~MainWindow() {
    // The side windows work on state and panels this window owns; they go
    // with it.
    delete amortization_.data();
    delete scheduleView_.data();
    delete dateWindow_.data();
    delete trigWindow_.data();
    delete datedWindow_.data();
}

void MainWindow::startUp() {
    placeWindow();

    cashFlowPanel_->label(SolverField::Periods)->setText(QStringLiteral("Months"));
    cashFlowPanel_->solveButton(SolverField::Periods)->setText(QStringLiteral("Month&s"));

    // Selecting an option that is already selected changes nothing; the
    // others behave as if the user had chosen them.
    const PeriodSettings settings =
        LoadPeriodSettings(SettingsFileToRead(values_.iniFile, userSettingsFile()));
    options_->SelectStored(settings.due, settings.term, settings.dayBasis);

    worksheetPanel_->SetUpGrid();
    worksheetPanel_->entryLine()->clear();

    const std::array<QWidget*, 6> containers = {options_->dueFrame(),  options_->termsFrame(),
                                                options_->daysFrame(), cashFlowPanel_,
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
    // A frame with nothing selected, which the user cannot bring about, saves
    // its default.
    PeriodSettings settings;
    settings.due = options_->SelectedTiming().value_or(settings.due);
    settings.term = options_->SelectedTerm().value_or(settings.term);
    settings.dayBasis = options_->SelectedDayBasis().value_or(settings.dayBasis);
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
    connect(worksheetPanel_, &WorksheetPanel::fieldFocused, this, noteField);
    connect(mathPanel_, &MathPanel::entryBoxFocused, this, noteField);
    // The payback table makes way for the instructions.
    connect(mathPanel_, &MathPanel::entryBoxFocused, paybackView_, &QWidget::hide);
    // The solve buttons follow the worksheet's rate as they follow their own fields.
    connect(worksheetPanel_->rateField(), &QLineEdit::textChanged, cashFlowPanel_,
            &CashFlowPanel::FollowFieldText);
}

void MainWindow::buildCommands() {
    solverCommands_ = std::make_unique<SolverCommands>(
        platform_, *options_, *cashFlowPanel_, paybackView_, values_.percentScale,
        // Read only so that a rate that is no number stops the solve buttons.
        [this](int periodsPerYear) {
            cashflow::WorksheetRatePerPeriod(worksheetPanel_->session().RateText(), periodsPerYear,
                                             platform_.RegionalForms());
        });
    worksheetAnalyses_ = std::make_unique<WorksheetAnalyses>(
        platform_, *solverCommands_, *options_, *worksheetPanel_, cashFlowPanel_->resultBox(),
        *paybackView_);
    for (SolverField figure : kSolverFields) {
        connect(cashFlowPanel_->solveButton(figure), &QPushButton::clicked, this,
                [this, figure] { solverCommands_->Solve(figure); });
    }
    for (Analysis analysis : kAnalyses) {
        connect(worksheetPanel_->analysisButton(analysis), &QPushButton::clicked, this,
                [this, analysis] { worksheetAnalyses_->Run(analysis); });
    }
}

void MainWindow::ShowHelp() {
    platform_.ShowHelp(QString::fromStdString(values_.helpFile), {});
}

void MainWindow::ShowSupport() {
    ShowSideWindow(support_, [this] { return new SupportWindow(platform_.ScreenSize()); });
}

void MainWindow::ShowAmortization() {
    ShowSideWindow(amortization_, [this] { return buildAmortizationWindow(); });
}

AmortizationWindow* MainWindow::buildAmortizationWindow() {
    return new AmortizationWindow(platform_, loanState_, scheduleView_,
                                  QString::fromStdString(values_.helpFile), y());
}

DateWindow* MainWindow::buildDateWindow() {
    // A day count the calculator closes with goes to the tape's entry box.
    return new DateWindow(platform_, QString::fromStdString(values_.helpFile),
                          [this](const QString& count) { mathPanel_->entryBox()->setText(count); });
}

TrigWindow* MainWindow::buildTrigWindow() {
    return new TrigWindow(platform_, QString::fromStdString(values_.helpFile), y());
}

DatedWindow* MainWindow::buildDatedWindow() {
    return new DatedWindow(platform_, QString::fromStdString(values_.helpFile));
}

void MainWindow::ShowDatedCashFlows() {
    ShowSideWindow(datedWindow_, [this] { return buildDatedWindow(); });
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
            ShowAmortization();
            break;
        case ToolbarCommand::DateCalcs:
            ShowSideWindow(dateWindow_, [this] { return buildDateWindow(); });
            break;
        case ToolbarCommand::Trigonometry:
            ShowSideWindow(trigWindow_, [this] { return buildTrigWindow(); });
            break;
    }
}

void MainWindow::ShowKeyboardMap() {
    ShowSideWindow(keyboardMap_, [this] {
        std::vector<KeyboardSection> sections = {
            ReadKeys(*this, QStringLiteral("Main window (%1)").arg(windowTitle().trimmed()))};
        // Each window is read as it is when open; a window that is not open is
        // built for the reading alone, fitted out as when opened, and never shown.
        auto read = [&sections](QWidget* open, auto build) {
            std::unique_ptr<QWidget> built;
            if (open == nullptr) {
                built.reset(build());
                FitOutSideWindow(*built);
                open = built.get();
            }
            sections.push_back(ReadKeys(*open, open->windowTitle().trimmed()));
        };
        const QString helpFile = QString::fromStdString(values_.helpFile);
        read(amortization_, [this] { return buildAmortizationWindow(); });
        read(scheduleView_,
             [this, helpFile] { return new ScheduleWindow(platform_, helpFile, y()); });
        read(dateWindow_, [this] { return buildDateWindow(); });
        read(trigWindow_, [this] { return buildTrigWindow(); });
        read(datedWindow_, [this] { return buildDatedWindow(); });
        // Both chart windows carry the same commands; one section serves them.
        read(nullptr, [this] {
            return new ChartWindow(platform_, QStringLiteral("Loan Chart and Cash Flow Chart"),
                                   QStringLiteral("ChartKeys"));
        });
        read(nullptr, [] { return new HelpViewer; });
        return new KeyboardMapWindow(KeyboardMapHtml(sections));
    });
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

}  // namespace quorvex
