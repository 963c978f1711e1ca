/*
 * Builds the fixed-size amortization table window, laid out in twips. It holds a read-only grid
 * over a ScheduleTableModel, Close and Chart buttons in a right-hand strip, and an Export, Chart,
 * Close and Help menu bar. The caller fills the model. Every model reset refits the number column
 * and, while the chart window is visible, redraws the chart. Export and Chart both read the lines
 * back through ForEachItem, one into a CSV writer and the other into a chart series. The chart
 * window is made on first use and reused after that.
 */
#include "amortization/ui/schedule_window.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

#include "amortization/schedule_csv.h"
#include "amortization/ui/schedule_table_model.h"
#include "charts/loan_chart.h"
#include "charts/ui/chart_window.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/help_key.h"
#include "widgets/platform.h"
#include "widgets/text_file_save.h"
#include "widgets/twips.h"
#include "widgets/window_keys.h"

namespace quorvex {

namespace {

// The help topic of the loan amortization windows.
const QString kHelpTopic = QStringLiteral("amortization");

// Column widths in twips: No, Date, then the four amounts.
constexpr std::array<int, 6> kColumnTwips = {360, 1080, 1440, 1440, 1440, 1440};
// The strip at the right that holds the Close button.
constexpr int kStripTwips = 1200;

}  // namespace

ScheduleWindow::ScheduleWindow(Platform& platform, const QString& helpFile, int topEdge)
    : platform_(platform), helpFile_(helpFile) {
    setWindowTitle(QStringLiteral("Amortization Table"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFont(SansFont(8.25, true));
    setCentralWidget(new QWidget(this));
    SetBackground(centralWidget(), kLightGrey);
    SetBackground(this, kLightGrey);

    buildTable();
    buildMenus();
    nameControls();
    // F1 runs the same showHelp as the Online Help item.
    new HelpKey(*this, [this] { showHelp(); });

    // A fixed border: the grid scrolls, the window does not resize.
    setFixedSize(TwipsToPixels(kWidthTwips),
                 TwipsToPixels(kHeightTwips) + menuBar()->sizeHint().height());
    // The window is centred horizontally: a 1920-pixel screen and a 1000-pixel window give x =
    // 460.
    const int screenWidth = platform_.ScreenSize().width();
    move((screenWidth - width()) / 2, topEdge);
}

void ScheduleWindow::buildTable() {
    // The model writes its cells in the user's regional forms, the same forms that export and the
    // chart use.
    model_ = new ScheduleTableModel(this, platform_.RegionalForms());
    table_ = new QTableView(centralWidget());
    table_->setModel(model_);
    table_->setAccessibleName(QStringLiteral("Amortization table"));
    // The grid fills the client area left of the strip: 9240 - 1200 = 8040 twips wide and the full
    // 5400 high.
    PlaceTwips(table_, 0, 0, kWidthTwips - kStripTwips, kHeightTwips);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid for the buttons instead of stepping between cells.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->setFont(SansFont(8.25, false));
    SetBackground(table_, kWhite);

    QHeaderView* rows = table_->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // Every line is as high as the others, so the view never measures the
    // texts of a long schedule. The minimum goes first: the default is held
    // to it.
    rows->setMinimumSectionSize(TwipsToPixels(240));
    rows->setDefaultSectionSize(TwipsToPixels(240));
    QHeaderView* headings = table_->horizontalHeader();
    headings->setSectionResizeMode(QHeaderView::Fixed);
    headings->setHighlightSections(false);
    for (int column = 0; column < ScheduleTableModel::kColumns; ++column)
        table_->setColumnWidth(column, TwipsToPixels(kColumnTwips[std::size_t(column)]));
    FitHeadingRow(table_, 240);

    // modelReset comes from EndFill and from the first Append into the blank line, so the column
    // is refitted after each filling.
    connect(model_, &QAbstractItemModel::modelReset, this, &ScheduleWindow::fitNumberColumn);
    // A click highlights the whole payment line.
    connect(table_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { HighlightLine(index.row()); });

    closeButton_ = new QPushButton(QStringLiteral("&Close"), centralWidget());
    // The button is inset 120 twips inside the strip: x = 8040 + 120 = 8160, width 1200 - 240 =
    // 960.
    PlaceTwips(closeButton_, kWidthTwips - kStripTwips + 120, 120, kStripTwips - 240, 360);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    // Chart: the same schedule as a picture, in a window of its own that
    // follows each new View.
    chartButton_ = new QPushButton(QStringLiteral("Ch&art"), centralWidget());
    // Chart sits below Close: 120 + 360 for Close, then a 120-twip gap, gives y = 600.
    PlaceTwips(chartButton_, kWidthTwips - kStripTwips + 120, 600, kStripTwips - 240, 360);
    connect(chartButton_, &QPushButton::clicked, this, &ScheduleWindow::showChart);
    // A chart window that has been opened and then hidden is not redrawn until Chart shows it
    // again.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (chartWindow_ != nullptr && chartWindow_->isVisible())
            drawChart();
    });
}

void ScheduleWindow::buildMenus() {
    exportItem_ = menuBar()->addAction(QStringLiteral("&Export\u2026"));
    connect(exportItem_, &QAction::triggered, this, &ScheduleWindow::exportSchedule);
    chartItem_ = menuBar()->addAction(QStringLiteral("Ch&art\u2026"));
    chartItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The shortcut acts anywhere in this window, not only while the menu bar has the focus.
    chartItem_->setShortcutContext(Qt::WindowShortcut);
    connect(chartItem_, &QAction::triggered, this, &ScheduleWindow::showChart);
    // "Close" stands on the menu bar itself and acts when chosen.
    closeItem_ = menuBar()->addAction(QStringLiteral("&Close"));
    connect(closeItem_, &QAction::triggered, this, &QWidget::close);
    helpMenu_ = menuBar()->addMenu(QStringLiteral("&Help"));
    onlineHelpItem_ = helpMenu_->addAction(QStringLiteral("Online &Help"));
    connect(onlineHelpItem_, &QAction::triggered, this, &ScheduleWindow::showHelp);
}

void ScheduleWindow::nameControls() {
    NameControl(this, QStringLiteral("Viewform"));
    NameControl(table_, QStringLiteral("Thegrid"));
    NameControl(closeButton_, QStringLiteral("Closebutton"));
    exportItem_->setObjectName(QStringLiteral("mnuExport"));
    NameControl(chartButton_, QStringLiteral("ChartButton"));
    chartButton_->setAccessibleName(QStringLiteral("Chart of the loan"));
    chartItem_->setObjectName(QStringLiteral("mnuChart"));
    closeItem_->setObjectName(QStringLiteral("mnuClose"));
    helpMenu_->setObjectName(QStringLiteral("mnuHelp"));
    onlineHelpItem_->setObjectName(QStringLiteral("mnuOnlineHelp"));
}

void ScheduleWindow::HighlightLine(int row) {
    // Rows outside the model are ignored. Before the first filling row 0 is the blank line and can
    // still be selected.
    if (row < 0 || row >= model_->rowCount())
        return;
    // The selection covers columns 1 to 5, Date through Balance, and leaves out the grey number
    // column. ClearAndSelect drops any earlier selection.
    const QItemSelection line(model_->index(row, 1), model_->index(row, 5));
    table_->selectionModel()->select(line, QItemSelectionModel::ClearAndSelect);
}

void ScheduleWindow::fitNumberColumn() {
    // Schedules run to six-digit payment numbers, which the column's usual
    // width would cut off; the last line's number is the longest.
    int widest = TwipsToPixels(kColumnTwips[0]);
    // At most the last three rows are measured: with 120 rows that is rows 119, 118 and 117, and
    // with one row only row 0.
    for (int row = model_->rowCount() - 1; row >= 0 && row >= model_->rowCount() - 3; --row) {
        const QString number = model_->data(model_->index(row, 0)).toString();
        // The 8 pixels give room beside the text. The width never falls below the 360-twip
        // default.
        widest = std::max(widest, table_->fontMetrics().horizontalAdvance(number) + 8);
    }
    table_->setColumnWidth(0, widest);
}

void ScheduleWindow::exportSchedule() {
    const std::optional<QString> chosen = platform_.ChooseFileToSave({{}, kCsvFileFilter});
    // Cancelling the dialog returns before anything is written.
    if (!chosen)
        return;
    std::string text;
    try {
        // The file keeps the plain forms; only the rate texts as typed need
        // rewriting from the user's.
        amortization::ScheduleCsvWriter csv(platform_.RegionalForms());
        model_->ForEachItem([&csv](const amortization::ScheduleItem& item) { csv.Add(item); });
        text = csv.Text();
    } catch (const std::exception& error) {
        platform_.ShowMessage(QString::fromStdString(error.what()), {}, MessageIcon::Exclamation,
                              MessageButtons::Ok);
        return;
    }
    // The chosen name gets "csv" as its default extension before the text is saved.
    SaveTextFile(platform_, WithDefaultExtension(*chosen, QStringLiteral("csv")), text,
                 QStringLiteral("The table"));
}

void ScheduleWindow::showChart() {
    // The window is created on the first Chart and reused on every later one.
    if (chartWindow_ == nullptr) {
        chartWindow_ = new ChartWindow(platform_, QStringLiteral("Loan Chart"),
                                       QStringLiteral("LoanChartWindow"), this);
        CloseOnEscape(*chartWindow_);
    }
    // A failed drawing leaves the window unshown. It stays created for the next try.
    if (!drawChart())
        return;
    // Raising and activating bring an already open chart to the front as well.
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

bool ScheduleWindow::drawChart() {
    // The series is rebuilt from the model on each call, so the chart follows the latest filling.
    charts::LoanSeriesBuilder series;
    model_->ForEachItem([&series](const amortization::ScheduleItem& item) { series.Add(item); });
    std::vector<ChartWindow::View> views;
    // The model's lines feed one view, the balance chart.
    views.push_back({QStringLiteral("&Balance"), QStringLiteral("LoanChartView"),
                     charts::LoanChart(series.Take(), platform_.RegionalForms())});
    return chartWindow_->ShowViews(std::move(views));
}

void ScheduleWindow::showHelp() {
    platform_.ShowHelp(helpFile_, kHelpTopic);
}

}  // namespace quorvex
