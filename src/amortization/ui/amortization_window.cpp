#include "amortization/ui/amortization_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "amortization/ui/help_key.h"
#include "amortization/ui/loan_field_rules.h"
#include "amortization/ui/schedule_window.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/menu_shortcuts.h"
#include "widgets/option_focus.h"
#include "widgets/platform.h"
#include "widgets/twips.h"

namespace quorvex {

using amortization::CalcButton;
using amortization::LoanField;
using amortization::TermKind;
using amortization::Timing;

namespace {

// The Calc buttons in the order of the window's array of them.
constexpr std::array<CalcButton, 5> kCalcButtons = {CalcButton::InterestOnly, CalcButton::Rate,
                                                    CalcButton::NumberOfPayments,
                                                    CalcButton::Payment, CalcButton::Residual};

std::size_t CalcSlot(CalcButton button) {
    for (std::size_t i = 0; i < kCalcButtons.size(); ++i) {
        if (kCalcButtons[i] == button)
            return i;
    }
    return 0;
}

// Regular black text placed in twips: the captions and the option buttons.
template <typename Control>
Control* MakeRegular(QWidget* parent, const QString& text, const QRect& placeTwips) {
    auto* control = new Control(text, parent);
    PlaceTwips(control, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    control->setFont(SansFont(8.25, false));
    SetTextColour(control, kBlack);
    return control;
}

QGroupBox* MakeGroup(QWidget* parent, const QString& caption, const QRect& placeTwips) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceTwips(frame, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    SetBackground(frame, kLightGrey);
    SetTextColour(frame, kBlack);
    return frame;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& placeTwips) {
    auto* button = new QPushButton(caption, parent);
    PlaceTwips(button, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    button->setAutoDefault(false);
    return button;
}

// The initial term's fields top to bottom, with their captions and the Calc
// button beside the figures that can be solved for.
struct FieldPlace {
    LoanField figure;
    const char* caption;
    std::optional<CalcButton> calc;
};
constexpr std::array<FieldPlace, 5> kFieldColumn = {{
    {LoanField::Rate, "Interest rate (annual)", CalcButton::Rate},
    {LoanField::Principal, "Principal", std::nullopt},
    {LoanField::Payments, "Months", CalcButton::NumberOfPayments},
    {LoanField::Payment, "Payment amount", CalcButton::Payment},
    {LoanField::FirstPaymentDate, "First payment date", std::nullopt},
}};

// The caption of the number-of-payments field for each term kind.
constexpr std::array<const char*, 4> kPeriodCaptions = {"Months", "Quarters", "Years", "Bi-Weeks"};

// Columns of the subsequent-terms table: heading and width in twips.
struct TermColumn {
    const char* heading;
    int widthTwips;
};
constexpr std::array<TermColumn, 3> kTermColumns = {
    {{"No of Payments", 1440}, {"Interest Rate", 1200}, {"Payment Amount", 1440}}};

}  // namespace

AmortizationWindow::AmortizationWindow(Platform& platform, amortization::LoanState& loanState,
                                       QPointer<ScheduleWindow>& tableView, const QString& helpFile,
                                       int topEdge)
    : platform_(platform),
      loanState_(loanState),
      tableView_(tableView),
      helpFile_(helpFile),
      topEdge_(topEdge) {
    setWindowTitle(QStringLiteral("Amortization Tables"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(SansFont(8.25, true));
    setCentralWidget(new QWidget(this));
    SetBackground(centralWidget(), kLightGrey);

    buildOptionRow();
    buildCommandButtons();
    buildHeader();
    buildInitialTerm();
    buildSubsequentTerms();
    buildBottomLine();
    buildMenus();
    nameControls();
    setFocusOrder();
    wireEntryRules();
    wireCommands();
    wireTips();

    setFixedSize(TwipsToPixels(kWidthTwips),
                 TwipsToPixels(kHeightTwips) + menuBar()->sizeHint().height());
    move((platform_.ScreenSize().width() - width()) / 2, topEdge_);
    fields_[slot(LoanField::Rate)]->setFocus(Qt::OtherFocusReason);
}

AmortizationWindow::~AmortizationWindow() = default;

void AmortizationWindow::buildOptionRow() {
    QWidget* client = centralWidget();
    dueFrame_ = MakeGroup(client, QStringLiteral("Due"), {120, 60, 2160, 870});
    timingOptions_[std::size_t(Timing::BeginningOfPeriod)] = MakeRegular<QRadioButton>(
        dueFrame_, QStringLiteral("Beginning of Period"), {120, 255, 1920, 255});
    timingOptions_[std::size_t(Timing::EndOfPeriod)] = MakeRegular<QRadioButton>(
        dueFrame_, QStringLiteral("End of Period"), {120, 540, 1920, 255});
    timingOptions_[std::size_t(Timing::EndOfPeriod)]->setChecked(true);

    termFrame_ = MakeGroup(client, QStringLiteral("Term"), {2400, 60, 2760, 870});
    const std::array<QRect, 4> places = {QRect{120, 255, 1260, 255}, QRect{120, 540, 1260, 255},
                                         QRect{1440, 255, 1200, 255}, QRect{1440, 540, 1200, 255}};
    const std::array<const char*, 4> captions = {"Monthly", "Quarterly", "Annual", "Bi-weekly"};
    termGroup_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < termOptions_.size(); ++i) {
        termOptions_[i] =
            MakeRegular<QRadioButton>(termFrame_, QString::fromLatin1(captions[i]), places[i]);
        termGroup_->addButton(termOptions_[i], int(i));
    }
    termOptions_[std::size_t(TermKind::Monthly)]->setChecked(true);
}

void AmortizationWindow::buildCommandButtons() {
    QWidget* client = centralWidget();
    printButton_ = MakeButton(client, QStringLiteral("&Print"), {5400, 150, 1620, 330});
    viewButton_ = MakeButton(client, QStringLiteral("&View"), {7140, 150, 1620, 330});
    clearButton_ = MakeButton(client, QStringLiteral("Clea&r"), {5400, 555, 1620, 330});
    closeButton_ = MakeButton(client, QStringLiteral("&Close"), {7140, 555, 1620, 330});
}

void AmortizationWindow::buildHeader() {
    QWidget* client = centralWidget();
    headerCaption_ = MakeRegular<QLabel>(client, QStringLiteral("Header"), {120, 1005, 1200, 225});
    headerBox_ = new QPlainTextEdit(client);
    PlaceTwips(headerBox_, 120, 1230, 8640, 585);
    // Tab moves on to the next control; Enter starts a new header line.
    headerBox_->setTabChangesFocus(true);
}

void AmortizationWindow::buildInitialTerm() {
    initialFrame_ =
        MakeGroup(centralWidget(), QStringLiteral("Initial Term"), {120, 1920, 4140, 2550});
    int top = 270;
    for (const FieldPlace& place : kFieldColumn) {
        QLabel* caption = MakeRegular<QLabel>(initialFrame_, QString::fromLatin1(place.caption),
                                              {60, top + 30, 1800, 255});
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* entry = new QLineEdit(initialFrame_);
        PlaceTwips(entry, 1920, top, 1320, 300);
        captions_[slot(place.figure)] = caption;
        fields_[slot(place.figure)] = entry;
        if (place.calc) {
            calcButtons_[CalcSlot(*place.calc)] =
                MakeButton(initialFrame_, QStringLiteral("Calc"), {3300, top, 720, 300});
        }
        top += 360;
    }
    calcButtons_[CalcSlot(CalcButton::InterestOnly)] =
        MakeButton(initialFrame_, QStringLiteral("Interest only"), {1920, 2100, 1320, 330});
}

void AmortizationWindow::buildSubsequentTerms() {
    termsFrame_ =
        MakeGroup(centralWidget(), QStringLiteral("Subsequent Terms"), {4380, 1920, 4380, 2550});
    termEntryBox_ = new QLineEdit(termsFrame_);
    PlaceTwips(termEntryBox_, 120, 270, 1440, 300);
    SetBackground(termEntryBox_, kWhite);

    termsTable_ = new QTableWidget(amortization::kSubsequentTermRows, 3, termsFrame_);
    PlaceTwips(termsTable_, 120, 660, 4140, 1740);
    SetGridRowHeight(termsTable_, 240);
    // Cells are edited only through the entry box above the table.
    termsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    termsTable_->setTabKeyNavigation(false);
    termsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    termsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    termsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    termsTable_->setFont(SansFont(8.25, false));
    termsTable_->horizontalHeader()->setHighlightSections(false);
    SetBackground(termsTable_, kWhite);
    for (int column = 0; column < 3; ++column) {
        const TermColumn& termColumn = kTermColumns[std::size_t(column)];
        termsTable_->setColumnWidth(column, TwipsToPixels(termColumn.widthTwips));
        termsTable_->setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromLatin1(termColumn.heading)));
        for (int row = 0; row < amortization::kSubsequentTermRows; ++row) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            termsTable_->setItem(row, column, cell);
        }
    }
    termsTable_->setCurrentCell(0, 0);
}

void AmortizationWindow::buildBottomLine() {
    QWidget* client = centralWidget();
    tipLine_ = MakeRegular<QLabel>(client, QString(), {120, 4545, 5280, 480});
    tipLine_->setWordWrap(true);
    tipLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    residualCaption_ =
        MakeRegular<QLabel>(client, QStringLiteral("Residual"), {5460, 4620, 840, 255});
    residualCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    residualBox_ = new QLabel(client);
    PlaceTwips(residualBox_, 6360, 4575, 1440, 300);
    residualBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    residualBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    residualBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    calcButtons_[CalcSlot(CalcButton::Residual)] =
        MakeButton(client, QStringLiteral("Calc"), {7920, 4560, 840, 330});
}

void AmortizationWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    fileMenu_.menu = bar->addMenu(QStringLiteral("&File"));
    fileMenu_.print = fileMenu_.menu->addAction(QStringLiteral("&Print Table"));
    fileMenu_.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    fileMenu_.view = fileMenu_.menu->addAction(QStringLiteral("Vie&w Table"));
    fileMenu_.view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    fileMenu_.menu->addSeparator();
    fileMenu_.exit = fileMenu_.menu->addAction(QStringLiteral("E&xit"));

    editMenu_.menu = bar->addMenu(QStringLiteral("&Edit"));
    editMenu_.undo = editMenu_.menu->addAction(QStringLiteral("&Undo"));
    editMenu_.undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    editMenu_.menu->addSeparator();
    editMenu_.cut = editMenu_.menu->addAction(QStringLiteral("Cu&t"));
    editMenu_.cut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    editMenu_.copy = editMenu_.menu->addAction(QStringLiteral("&Copy"));
    editMenu_.copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    editMenu_.paste = editMenu_.menu->addAction(QStringLiteral("&Paste"));
    editMenu_.paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));

    helpMenu_ = bar->addMenu(QStringLiteral("&Help"));
    onlineHelpItem_ = helpMenu_->addAction(QStringLiteral("Online &Help "));

    // Enabled menu items take their keys before the text fields' own editing.
    new MenuShortcutsFirst(*bar, *centralWidget(), this);
    new HelpKey(*this, [this] { showHelp(); });
}

void AmortizationWindow::nameControls() {
    NameControl(this, QStringLiteral("Amortization"));
    NameControl(dueFrame_, QStringLiteral("Dueframe"));
    NameControl(timingOptions_[std::size_t(Timing::BeginningOfPeriod)], QStringLiteral("Duebutton"),
                0);
    NameControl(timingOptions_[std::size_t(Timing::EndOfPeriod)], QStringLiteral("Duebutton"), 1);
    NameControl(termFrame_, QStringLiteral("Frame1"));
    for (std::size_t i = 0; i < termOptions_.size(); ++i)
        NameControl(termOptions_[i], QStringLiteral("Periodbutton"), int(i));
    NameControl(printButton_, QStringLiteral("Executebutton"));
    NameControl(viewButton_, QStringLiteral("Viewbutton"));
    NameControl(clearButton_, QStringLiteral("Clearbutton"));
    NameControl(closeButton_, QStringLiteral("Quitbutton"));
    NameControl(headerCaption_, QStringLiteral("Label1"));
    NameControl(headerBox_, QStringLiteral("Header"));
    NameControl(initialFrame_, QStringLiteral("Frame2"));
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        NameControl(captions_[i], QStringLiteral("Thelabel"), int(i) + 1);
        NameControl(fields_[i], QStringLiteral("Entry"), int(i) + 1);
    }
    for (std::size_t i = 0; i < calcButtons_.size(); ++i)
        NameControl(calcButtons_[i], QStringLiteral("Calcbutton"), int(kCalcButtons[i]));
    NameControl(termsFrame_, QStringLiteral("Frame3"));
    NameControl(termEntryBox_, QStringLiteral("Entrybox"));
    NameControl(termsTable_, QStringLiteral("Thegrid"));
    NameControl(tipLine_, QStringLiteral("Commentbox"));
    NameControl(residualCaption_, QStringLiteral("Thelabel"), 0);
    NameControl(residualBox_, QStringLiteral("Residualbox"));

    fileMenu_.menu->setObjectName(QStringLiteral("Printingmenu"));
    fileMenu_.print->setObjectName(QStringLiteral("Printmenu"));
    fileMenu_.view->setObjectName(QStringLiteral("viewmenu"));
    fileMenu_.exit->setObjectName(QStringLiteral("exitsubmenu"));
    editMenu_.menu->setObjectName(QStringLiteral("Editmenu"));
    editMenu_.undo->setObjectName(QStringLiteral("editundo"));
    editMenu_.cut->setObjectName(QStringLiteral("Editcut"));
    editMenu_.copy->setObjectName(QStringLiteral("Editcopy"));
    editMenu_.paste->setObjectName(QStringLiteral("Editpaste"));
    helpMenu_->setObjectName(QStringLiteral("Helpmenu"));
    onlineHelpItem_->setObjectName(QStringLiteral("helpsubmenu"));
}

void AmortizationWindow::setFocusOrder() {
    auto figure = [this](LoanField f) -> QWidget* { return fields_[slot(f)]; };
    auto calc = [this](CalcButton b) -> QWidget* { return calcButtons_[CalcSlot(b)]; };
    const std::array<QWidget*, 23> order = {
        figure(LoanField::Rate),
        figure(LoanField::Principal),
        figure(LoanField::Payments),
        figure(LoanField::Payment),
        figure(LoanField::FirstPaymentDate),
        headerBox_,
        termsTable_,
        calc(CalcButton::Rate),
        calc(CalcButton::Payment),
        calc(CalcButton::NumberOfPayments),
        calc(CalcButton::InterestOnly),
        calc(CalcButton::Residual),
        printButton_,
        viewButton_,
        clearButton_,
        closeButton_,
        timingOptions_[0],
        timingOptions_[1],
        termOptions_[std::size_t(TermKind::Monthly)],
        termOptions_[std::size_t(TermKind::Quarterly)],
        termOptions_[std::size_t(TermKind::Annual)],
        termEntryBox_,
        termOptions_[std::size_t(TermKind::BiWeekly)],
    };
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab moves from option group to option group, through the chosen option.
    TabStopOnSelectedOptionOnly({timingOptions_[0], timingOptions_[1]});
    TabStopOnSelectedOptionOnly(
        {termOptions_[0], termOptions_[1], termOptions_[2], termOptions_[3]});
}

void AmortizationWindow::wireEntryRules() {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const bool isDate = i == slot(LoanField::FirstPaymentDate);
        new LoanFieldRules(fields_[i], captions_[i],
                           isDate ? FieldKeys::Any : FieldKeys::FiguresOnly, true, true);
    }
    new LoanFieldRules(headerBox_, nullptr, FieldKeys::FreeText, false, true);
    new LoanFieldRules(termEntryBox_, nullptr, FieldKeys::FiguresNoTab, false, false);
}

void AmortizationWindow::wireCommands() {
    for (std::size_t i = 0; i < calcButtons_.size(); ++i) {
        const CalcButton button = kCalcButtons[i];
        connect(calcButtons_[i], &QPushButton::clicked, this, [this, button] { RunCalc(button); });
    }
    connect(viewButton_, &QPushButton::clicked, this, &AmortizationWindow::BuildSchedule);
    connect(printButton_, &QPushButton::clicked, this, &AmortizationWindow::PrintSchedule);
    connect(fileMenu_.print, &QAction::triggered, this, &AmortizationWindow::PrintSchedule);
    connect(fileMenu_.view, &QAction::triggered, this, &AmortizationWindow::BuildSchedule);
    connect(clearButton_, &QPushButton::clicked, this, &AmortizationWindow::Clear);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(fileMenu_.exit, &QAction::triggered, this, &QWidget::close);
    connect(onlineHelpItem_, &QAction::triggered, this, &AmortizationWindow::showHelp);
    connect(termGroup_, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        if (checked)
            onTermChosen(kind);
    });

    connect(termsTable_, &QTableWidget::currentCellChanged, this,
            &AmortizationWindow::showTermCell);
    connect(termsTable_, &QTableWidget::cellClicked, this, [this] {
        showTermCell();
        termEntryBox_->setFocus(Qt::MouseFocusReason);
    });
    connect(termEntryBox_, &QLineEdit::textChanged, this, &AmortizationWindow::onTermEntryChanged);

    connect(editMenu_.menu, &QMenu::aboutToShow, this, &AmortizationWindow::updateEditMenu);
    connect(editMenu_.undo, &QAction::triggered, this, &AmortizationWindow::editUndo);
    connect(editMenu_.cut, &QAction::triggered, this, [this] { editCopy(true); });
    connect(editMenu_.copy, &QAction::triggered, this, [this] { editCopy(false); });
    connect(editMenu_.paste, &QAction::triggered, this, &AmortizationWindow::editPaste);
    // The shortcuts act on the states of the menu's last opening; before the
    // first opening they are those of a window with nothing selected.
    updateEditMenu();
}

void AmortizationWindow::wireTips() {
    const QString loanTip = QStringLiteral(
        "Enter the available loan data and press the Calc button to calculate the unknown factor.");
    const QString dueTip = QStringLiteral("Select the interest calculation method.");
    const QString termTip = QStringLiteral("Select a period for the interest compounding.");
    tips_ = {
        {clearButton_, QStringLiteral("Clear the entire screen.")},
        {printButton_, QStringLiteral("Print the amortization table.")},
        {viewButton_, QStringLiteral("View the amortization table.")},
        {closeButton_, QStringLiteral("Close the Amortization Tables screen.")},
        {headerBox_, QStringLiteral("Header lines for the printed report.")},
        {residualBox_, QStringLiteral("Residual amount, often caused by rounding.")},
        {termsTable_, QStringLiteral("For subsequent terms, enter number of payments, interest "
                                     "rate (.e.g. 8.50) and amount of each payment.")},
        {calcButton(CalcButton::InterestOnly),
         QStringLiteral(" Press to calculate a periodic payment for 'Interest Only'.")},
        {calcButton(CalcButton::Rate), QStringLiteral("System calculates the interest rate.")},
        {calcButton(CalcButton::NumberOfPayments),
         QStringLiteral("System calculate number of periods.")},
        {calcButton(CalcButton::Payment),
         QStringLiteral("System calculates periodic payment amount.")},
        {calcButton(CalcButton::Residual),
         QStringLiteral("System calculates the residual balance of the loan.")},
    };
    for (QRadioButton* option : timingOptions_)
        tips_.insert(option, dueTip);
    for (QRadioButton* option : termOptions_)
        tips_.insert(option, termTip);
    for (QLineEdit* entry : fields_)
        tips_.insert(entry, loanTip);
    for (auto tip = tips_.cbegin(); tip != tips_.cend(); ++tip)
        const_cast<QObject*>(tip.key())->installEventFilter(this);
    // Pointer movement over the bare window empties the tip line.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
}

bool AmortizationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (centralWidget()->childAt(move->position().toPoint()) == nullptr)
                tipLine_->clear();
        }
        return false;
    }
    if (event->type() == QEvent::Enter) {
        if (const auto tip = tips_.constFind(watched); tip != tips_.cend())
            tipLine_->setText(*tip);
    }
    return false;
}

QPushButton* AmortizationWindow::calcButton(CalcButton button) const {
    return calcButtons_.at(CalcSlot(button));
}

void AmortizationWindow::onTermChosen(int kind) {
    captions_[slot(LoanField::Payments)]->setText(
        QString::fromLatin1(kPeriodCaptions.at(std::size_t(kind))));
    calcButton(CalcButton::Rate)->setEnabled(amortization::OffersRateSolve(TermKind(kind)));
}

void AmortizationWindow::showHelp() {
    platform_.ShowHelp(helpFile_, QStringLiteral("amortization"));
}

}  // namespace quorvex
