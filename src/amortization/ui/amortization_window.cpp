/*
 * Builds and wires the Amortization Tables window. The constructor lays out the controls in twips,
 * then adds menus, control names, tab order, key rules, signal connections and tips, in that
 * order. The later steps look controls up through fields_, captions_, calcButtons_ and the menu
 * members, so every build step must run first. After construction the window works through signal
 * connections and its event filter. Buttons and menu items call the loan commands, the term
 * options change the count caption and the rate Calc button, and the pointer entering a control
 * shows that control's tip.
 */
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
#include <QTableView>
#include <utility>

#include "amortization/ui/schedule_window.h"
#include "amortization/ui/subsequent_terms_model.h"
#include "core/format_value.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/edit_controller.h"
#include "widgets/field_rules.h"
#include "widgets/grid_cell_entry.h"
#include "widgets/grid_keys.h"
#include "widgets/help_key.h"
#include "widgets/menu_shortcuts.h"
#include "widgets/option_focus.h"
#include "widgets/platform.h"
#include "widgets/recent_files_menu.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex {

using amortization::CalcButton;
using amortization::LoanField;
using amortization::TermKind;
using amortization::Timing;

namespace {

// The control-name table: each loan field is Entry(i) with its caption
// Thelabel(i), each Calc button Calcbutton(i).
constexpr std::array<std::pair<LoanField, int>, 5> kFieldNames = {{
    {LoanField::FirstPaymentDate, 1},
    {LoanField::Principal, 2},
    {LoanField::Rate, 3},
    {LoanField::Payments, 4},
    {LoanField::Payment, 5},
}};
constexpr std::array<std::pair<CalcButton, int>, 5> kCalcNames = {{
    {CalcButton::InterestOnly, 0},
    {CalcButton::Rate, 3},
    {CalcButton::NumberOfPayments, 4},
    {CalcButton::Payment, 5},
    {CalcButton::Residual, 10},
}};

// The name "Array(i)" of `key` in a control-name table.
template <typename Key, std::size_t N>
QString ControlName(const char* arrayName, const std::array<std::pair<Key, int>, N>& table,
                    Key key) {
    // A linear search; a key missing from the table gives an empty name.
    for (const auto& [entry, index] : table) {
        if (entry == key)
            return IndexedName(QString::fromLatin1(arrayName), index);
    }
    return {};
}

// The initial term's fields top to bottom, with their captions and the Calc
// button beside the figures that can be solved for.
struct FieldPlace {
    // The loan figure whose line this is; its integer value indexes fields_ and captions_.
    LoanField figure;
    const char* caption;
    // The Calc button beside the figure, if it can be solved for.
    std::optional<CalcButton> calc;
};
// Listed top to bottom. "Months" matches the Monthly term, which is checked at start.
constexpr std::array<FieldPlace, 5> kFieldColumn = {{
    {LoanField::Rate, "Interest rate (annual)", CalcButton::Rate},
    {LoanField::Principal, "Principal", std::nullopt},
    {LoanField::Payments, "Months", CalcButton::NumberOfPayments},
    {LoanField::Payment, "Payment amount", CalcButton::Payment},
    {LoanField::FirstPaymentDate, "First payment date", std::nullopt},
}};

// The caption of the number-of-payments field for each term kind.
constexpr std::array<const char*, 4> kPeriodCaptions = {"Months", "Quarters", "Years", "Bi-Weeks"};

// Widths in twips of the subsequent-terms table's columns: number of
// payments, interest rate, payment amount.
constexpr std::array<int, SubsequentTermsModel::kColumns> kTermColumnWidths = {1440, 1200, 1440};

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

    // The build steps create the widgets that every later step looks up.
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

    // The menu bar sits above the central widget, so its height is added to the client size.
    setFixedSize(TwipsToPixels(kWidthTwips),
                 TwipsToPixels(kHeightTwips) + menuBar()->sizeHint().height());
    // Centred horizontally on the screen, at the given top edge.
    move((platform_.ScreenSize().width() - width()) / 2, topEdge_);
    // Focus starts on the rate field, the first stop of the tab order.
    field(LoanField::Rate)->setFocus(Qt::OtherFocusReason);
}

AmortizationWindow::~AmortizationWindow() = default;

void AmortizationWindow::buildOptionRow() {
    QWidget* client = centralWidget();
    dueFrame_ = MakeFrame(client, QStringLiteral("Dueframe"), QStringLiteral("Due"), kBlack,
                          {120, 60, 2160, 870});
    // Options are stored at the index of their Timing value; End of Period is the default.
    timingOptions_[std::size_t(Timing::BeginningOfPeriod)] =
        MakeOption(dueFrame_, QStringLiteral("Beginning of Period"),
                   IndexedName(QStringLiteral("Duebutton"), 0), {120, 255, 1920, 255});
    timingOptions_[std::size_t(Timing::EndOfPeriod)] =
        MakeOption(dueFrame_, QStringLiteral("End of Period"),
                   IndexedName(QStringLiteral("Duebutton"), 1), {120, 540, 1920, 255});
    timingOptions_[std::size_t(Timing::EndOfPeriod)]->setChecked(true);

    termFrame_ = MakeFrame(client, QStringLiteral("Frame1"), QStringLiteral("Term"), kBlack,
                           {2400, 60, 2760, 870});
    // Two columns of two options each.
    const std::array<QRect, 4> places = {QRect{120, 255, 1260, 255}, QRect{120, 540, 1260, 255},
                                         QRect{1440, 255, 1200, 255}, QRect{1440, 540, 1200, 255}};
    const std::array<const char*, 4> captions = {"Monthly", "Quarterly", "Annual", "Bi-weekly"};
    termGroup_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < termOptions_.size(); ++i) {
        termOptions_[i] =
            MakeOption(termFrame_, QString::fromLatin1(captions[i]),
                       IndexedName(QStringLiteral("Periodbutton"), int(i)), places[i]);
        // The button id is the option's index, which onTermChosen later reads as a TermKind.
        termGroup_->addButton(termOptions_[i], int(i));
    }
    // Checked before wireCommands connects idToggled, so onTermChosen does not run for this
    // default. The caption from kFieldColumn already fits it.
    termOptions_[std::size_t(TermKind::Monthly)]->setChecked(true);
}

void AmortizationWindow::buildCommandButtons() {
    QWidget* client = centralWidget();
    printButton_ = MakeButton(client, QStringLiteral("&Print"), QStringLiteral("Executebutton"),
                              {5400, 150, 1620, 330});
    viewButton_ = MakeButton(client, QStringLiteral("&View"), QStringLiteral("Viewbutton"),
                             {7140, 150, 1620, 330});
    clearButton_ = MakeButton(client, QStringLiteral("Clea&r"), QStringLiteral("Clearbutton"),
                              {5400, 555, 1620, 330});
    closeButton_ = MakeButton(client, QStringLiteral("&Close"), QStringLiteral("Quitbutton"),
                              {7140, 555, 1620, 330});
}

void AmortizationWindow::buildHeader() {
    QWidget* client = centralWidget();
    headerCaption_ = MakeCaption(client, QStringLiteral("Header"), QStringLiteral("Label1"),
                                 {120, 1005, 1200, 225});
    headerBox_ = new QPlainTextEdit(client);
    PlaceTwips(headerBox_, 120, 1230, 8640, 585);
    // Ties the caption to the box it names.
    headerCaption_->setBuddy(headerBox_);
    // Tab moves on to the next control; Enter starts a new header line.
    headerBox_->setTabChangesFocus(true);
    // The header holds the words of the report's header: Paste takes any text.
    SetEditTag(headerBox_, EditTag::Words);
}

void AmortizationWindow::buildInitialTerm() {
    initialFrame_ = MakeFrame(centralWidget(), QStringLiteral("Frame2"),
                              QStringLiteral("Initial Term"), kBlack, {120, 1920, 4140, 2550});
    // Lines are 360 twips apart. Captions sit 30 twips lower so their 255-twip height centres on
    // the 300-twip field.
    int top = 270;
    for (const FieldPlace& place : kFieldColumn) {
        const auto slot = static_cast<std::size_t>(place.figure);
        captions_[slot] = MakeCaption(initialFrame_, QString::fromLatin1(place.caption),
                                      ControlName("Thelabel", kFieldNames, place.figure),
                                      {60, top + 30, 1800, 255});
        captions_[slot]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        fields_[slot] = new QLineEdit(initialFrame_);
        NameControl(fields_[slot], ControlName("Entry", kFieldNames, place.figure));
        PlaceTwips(fields_[slot], 1920, top, 1320, 300);
        // The field is called by its caption, which follows the term chosen.
        captions_[slot]->setBuddy(fields_[slot]);
        if (place.calc) {
            // Only the figures that can be solved for get a Calc button, at the column's right.
            calcButtons_[static_cast<std::size_t>(*place.calc)] = MakeButton(
                initialFrame_, QStringLiteral("Calc"),
                ControlName("Calcbutton", kCalcNames, *place.calc), {3300, top, 720, 300});
        }
        top += 360;
    }
    // The Interest only button sits below the field column.
    calcButtons_[static_cast<std::size_t>(CalcButton::InterestOnly)] = MakeButton(
        initialFrame_, QStringLiteral("Interest only"),
        ControlName("Calcbutton", kCalcNames, CalcButton::InterestOnly), {1920, 2100, 1320, 330});
}

void AmortizationWindow::buildSubsequentTerms() {
    termsFrame_ = MakeFrame(centralWidget(), QStringLiteral("Frame3"),
                            QStringLiteral("Subsequent Terms"), kBlack, {4380, 1920, 4380, 2550});
    termEntryBox_ = new QLineEdit(termsFrame_);
    PlaceTwips(termEntryBox_, 120, 270, 1440, 300);
    SetBackground(termEntryBox_, kWhite);

    termsTable_ = new QTableView(termsFrame_);
    termsModel_ = new SubsequentTermsModel(this);
    termsTable_->setModel(termsModel_);
    termEntryBox_->setAccessibleName(QStringLiteral("Subsequent term cell"));
    termsTable_->setAccessibleName(QStringLiteral("Subsequent terms"));
    PlaceTwips(termsTable_, 120, 660, 4140, 1740);
    SetGridRowHeight(termsTable_, 240);
    // Cells are edited only through the entry box above the table.
    termsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    termsTable_->setTabKeyNavigation(false);
    termsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    termsTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    termsTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    termsTable_->setFont(SansFont(8.25, false));
    FitHeadingRow(termsTable_, 240);
    termsTable_->horizontalHeader()->setHighlightSections(false);
    SetBackground(termsTable_, kWhite);
    for (int column = 0; column < SubsequentTermsModel::kColumns; ++column)
        termsTable_->setColumnWidth(column, TwipsToPixels(kTermColumnWidths[std::size_t(column)]));
    // The table starts with a current cell, so the entry box has a cell to edit from the start.
    termsTable_->setCurrentIndex(termsModel_->index(0, 0));
    termEntry_ = new GridCellEntry(termEntryBox_, termsTable_);
    // The table by keyboard: F2, Enter or typing edits the current cell in
    // the entry box, whose arrows then move on from cell to cell.
    new GridKeys(termsTable_, termEntryBox_, GridKeys::EntryMoves::AltArrowsAndUpDown);
}

void AmortizationWindow::buildBottomLine() {
    QWidget* client = centralWidget();
    // The tip line stays empty until the pointer enters a control that has a tip.
    tipLine_ = MakeCaption(client, QString(), QStringLiteral("Commentbox"), {120, 4545, 5280, 480});
    tipLine_->setWordWrap(true);
    tipLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    residualCaption_ =
        MakeCaption(client, QStringLiteral("Residual"), IndexedName(QStringLiteral("Thelabel"), 0),
                    {5460, 4620, 840, 255});
    residualCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The residual is a label, so it can be selected with the mouse but not typed into.
    residualBox_ = new QLabel(client);
    PlaceTwips(residualBox_, 6360, 4575, 1440, 300);
    residualBox_->setFrameStyle(QFrame::Box | QFrame::Plain);
    residualBox_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    residualBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    calcButtons_[static_cast<std::size_t>(CalcButton::Residual)] = MakeButton(
        client, QStringLiteral("Calc"), ControlName("Calcbutton", kCalcNames, CalcButton::Residual),
        {7920, 4560, 840, 330});
}

void AmortizationWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    fileMenu_.menu = bar->addMenu(QStringLiteral("&File"));
    fileMenu_.print = fileMenu_.menu->addAction(QStringLiteral("&Print Table"));
    // Ctrl+W is used for View Table here.
    fileMenu_.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    fileMenu_.view = fileMenu_.menu->addAction(QStringLiteral("Vie&w Table"));
    fileMenu_.view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    fileMenu_.menu->addSeparator();
    fileMenu_.openLoan = fileMenu_.menu->addAction(QStringLiteral("&Open Loan\u2026"));
    fileMenu_.openLoan->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    fileMenu_.saveLoanAs = fileMenu_.menu->addAction(QStringLiteral("Save Loan &As\u2026"));
    fileMenu_.saveLoanAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    fileMenu_.recentLoans = fileMenu_.menu->addMenu(QStringLiteral("Recent &Loans"));
    // Choosing a recent path opens it through OpenLoanFile.
    recentLoans_ =
        new RecentFilesMenu(platform_, *fileMenu_.recentLoans, QStringLiteral("recent-loans"),
                            [this](const QString& path) { OpenLoanFile(path); });
    fileMenu_.menu->addSeparator();
    fileMenu_.exit = fileMenu_.menu->addAction(QStringLiteral("E&xit"));

    editMenu_ = AddEditMenu(
        *bar, {QStringLiteral("Editmenu"), QStringLiteral("editundo"), QStringLiteral("Editcut"),
               QStringLiteral("Editcopy"), QStringLiteral("Editpaste")});

    helpMenu_ = bar->addMenu(QStringLiteral("&Help"));
    onlineHelpItem_ = helpMenu_->addAction(QStringLiteral("Online &Help "));
    new HelpKey(*this, [this] { showHelp(); });
}

void AmortizationWindow::nameControls() {
    // The frames, options, buttons, captions and loan fields are named where
    // they are built; these are the rest.
    NameControl(this, QStringLiteral("Amortization"));
    NameControl(headerBox_, QStringLiteral("Header"));
    NameControl(termEntryBox_, QStringLiteral("Entrybox"));
    NameControl(termsTable_, QStringLiteral("Thegrid"));
    NameControl(residualBox_, QStringLiteral("Residualbox"));
    // Four buttons share the caption "Calc"; a screen reader says what each
    // one works out.
    const std::array<std::pair<CalcButton, const char*>, 4> spokenCalcNames = {{
        {CalcButton::Rate, "Calc interest rate"},
        {CalcButton::NumberOfPayments, "Calc number of payments"},
        {CalcButton::Payment, "Calc payment"},
        {CalcButton::Residual, "Calc residual"},
    }};
    for (const auto& [button, spokenName] : spokenCalcNames)
        calcButton(button)->setAccessibleName(QString::fromLatin1(spokenName));

    fileMenu_.menu->setObjectName(QStringLiteral("Printingmenu"));
    fileMenu_.print->setObjectName(QStringLiteral("Printmenu"));
    fileMenu_.view->setObjectName(QStringLiteral("viewmenu"));
    fileMenu_.exit->setObjectName(QStringLiteral("exitsubmenu"));
    fileMenu_.openLoan->setObjectName(QStringLiteral("mnuOpenLoan"));
    fileMenu_.saveLoanAs->setObjectName(QStringLiteral("mnuSaveLoanAs"));
    fileMenu_.recentLoans->setObjectName(QStringLiteral("mnuRecentLoans"));
    // The submenu and its action carry the same object name.
    fileMenu_.recentLoans->menuAction()->setObjectName(QStringLiteral("mnuRecentLoans"));
    helpMenu_->setObjectName(QStringLiteral("Helpmenu"));
    onlineHelpItem_->setObjectName(QStringLiteral("helpsubmenu"));
}

void AmortizationWindow::setFocusOrder() {
    auto figure = [this](LoanField f) -> QWidget* { return field(f); };
    auto calc = [this](CalcButton b) -> QWidget* { return calcButton(b); };
    // The chain's order is the Tab order. The terms entry box is placed between the Annual and
    // Bi-weekly options.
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
    // Each widget is chained to the next, pair by pair.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab moves from option group to option group, through the chosen option.
    TabStopOnSelectedOptionOnly({timingOptions_[0], timingOptions_[1]});
    TabStopOnSelectedOptionOnly(
        {termOptions_[0], termOptions_[1], termOptions_[2], termOptions_[3]});
}

void AmortizationWindow::wireEntryRules() {
    // Figures are typed with the decimal sign and grouping separator of the
    // user's forms (the point and the comma in the United States forms).
    const Locale& forms = platform_.RegionalForms();
    // Computed once and shared by every figure field and the entry box.
    const QString figureCharacters = FigureCharacters(forms);
    // The loan fields and the header show light grey while they do not have
    // the focus. A loan field taking the focus while it holds no figure is
    // emptied for a fresh entry, and Enter there moves on as Tab. The amount,
    // rate and count fields take figures only; the date field takes every key,
    // since dates may be typed with month names.
    for (const LoanField figure : amortization::kLoanFields) {
        FieldRuleSet rules;
        // Every field except the date is limited to figure characters.
        if (figure != LoanField::FirstPaymentDate)
            rules.typedCharacters = figureCharacters;
        rules.enter = EnterKey::MovesOn;
        rules.greyWhenIdle = true;
        rules.emptyWithoutFigure = true;
        rules.forms = forms;
        new FieldRules(field(figure), fieldCaption(figure), std::move(rules));
    }
    // In the header every key is typing; Enter starts a new line.
    FieldRuleSet header;
    header.enter = EnterKey::NewLine;
    header.greyWhenIdle = true;
    new FieldRules(headerBox_, nullptr, std::move(header));
    // The table's entry box takes figures only, and discards Enter.
    FieldRuleSet termEntry;
    termEntry.typedCharacters = figureCharacters;
    termEntry.enter = EnterKey::Discarded;
    new FieldRules(termEntryBox_, nullptr, std::move(termEntry));
}

void AmortizationWindow::wireCommands() {
    // Each button's lambda captures its own CalcButton and passes it to RunCalc.
    for (const CalcButton button : amortization::kCalcButtons)
        connect(calcButton(button), &QPushButton::clicked, this,
                [this, button] { RunCalc(button); });
    connect(viewButton_, &QPushButton::clicked, this, &AmortizationWindow::BuildSchedule);
    connect(printButton_, &QPushButton::clicked, this, &AmortizationWindow::PrintSchedule);
    connect(fileMenu_.print, &QAction::triggered, this, &AmortizationWindow::PrintSchedule);
    connect(fileMenu_.view, &QAction::triggered, this, &AmortizationWindow::BuildSchedule);
    connect(clearButton_, &QPushButton::clicked, this, &AmortizationWindow::Clear);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(fileMenu_.exit, &QAction::triggered, this, &QWidget::close);
    connect(fileMenu_.openLoan, &QAction::triggered, this, &AmortizationWindow::OpenLoan);
    connect(fileMenu_.saveLoanAs, &QAction::triggered, this, &AmortizationWindow::SaveLoanAs);
    connect(onlineHelpItem_, &QAction::triggered, this, &AmortizationWindow::showHelp);
    // idToggled fires for the option being unchecked as well as the one being checked. The filter
    // runs onTermChosen once per choice.
    connect(termGroup_, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        if (checked)
            onTermChosen(kind);
    });

    // Keeps the entry box showing the current cell as the selection moves.
    connect(termsTable_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AmortizationWindow::showTermCell);
    // A click also puts focus in the entry box, so typing goes straight to the clicked cell.
    connect(termsTable_, &QTableView::clicked, this, [this] {
        showTermCell();
        termEntryBox_->setFocus(Qt::MouseFocusReason);
    });

    // Paste takes figures (any text in the header) and replaces the
    // selection only. The shortcuts act on the states of the menu's last
    // opening; before the first opening they are those of a window with
    // nothing focused.
    EditSetup edit;
    edit.pasteTakes = PasteTakes::Number;
    edit.pasteMode = PasteMode::ReplaceSelection;
    edit.statesFromTheStart = true;
    // The controller works on the Edit menu built in buildMenus, so this must run after it.
    new EditController(platform_, *this, editMenu_, std::move(edit));
}

void AmortizationWindow::wireTips() {
    const QString loanTip = QStringLiteral(
        "Enter the available loan data and press the Calc button to calculate the unknown factor.");
    const QString dueTip = QStringLiteral("Select the interest calculation method.");
    const QString termTip = QStringLiteral("Select a period for the interest compounding.");
    // Maps each control to its tip; the loops below add the option and field tips.
    tips_ = {
        {clearButton_, QStringLiteral("Clear the entire screen.")},
        {printButton_, QStringLiteral("Print the amortization table.")},
        {viewButton_, QStringLiteral("View the amortization table.")},
        {closeButton_, QStringLiteral("Close the Amortization Tables screen.")},
        {headerBox_, QStringLiteral("Header lines for the printed report.")},
        {residualBox_, QStringLiteral("Residual amount, often caused by rounding.")},
        {termsTable_,
         QStringLiteral("For subsequent terms, enter number of payments, interest "
                        "rate (.e.g. %1) and amount of each payment.")
             .arg(QString::fromStdString(FormatValue(8.5, "0.00", platform_.RegionalForms())))},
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
    // The map's keys are const pointers, so a cast is needed to install the filter on each
    // control.
    for (auto tip = tips_.cbegin(); tip != tips_.cend(); ++tip)
        const_cast<QObject*>(tip.key())->installEventFilter(this);
    // Pointer movement over the bare window empties the tip line.
    centralWidget()->setMouseTracking(true);
    centralWidget()->installEventFilter(this);
}

// Returns false on every path, so watched controls still receive all their events.
bool AmortizationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // The tip line is cleared only when the pointer is over bare client area, not over a
            // child.
            if (centralWidget()->childAt(move->position().toPoint()) == nullptr)
                tipLine_->clear();
        }
        return false;
    }
    // Entering a control shows its tip. Leaving does not clear it; only moving over the bare
    // window does.
    if (event->type() == QEvent::Enter) {
        if (const auto tip = tips_.constFind(watched); tip != tips_.cend())
            tipLine_->setText(*tip);
    }
    return false;
}

// The kind is the button id. at() throws for an id outside 0..3.
void AmortizationWindow::onTermChosen(int kind) {
    fieldCaption(LoanField::Payments)
        ->setText(QString::fromLatin1(kPeriodCaptions.at(std::size_t(kind))));
    // The rate Calc button is enabled only for term kinds where OffersRateSolve returns true.
    calcButton(CalcButton::Rate)->setEnabled(amortization::OffersRateSolve(TermKind(kind)));
}

void AmortizationWindow::showHelp() {
    platform_.ShowHelp(helpFile_, QStringLiteral("amortization"));
}

}  // namespace quorvex
