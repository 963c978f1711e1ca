/*
 * Builds a chart window of tabbed views with a cursor line below them, and Copy, Save As, Print
 * and Close both as buttons and as Chart menu items wired to the same slots. ShowViews makes one
 * page per view and loads a drawing into each through the chart module. It rebuilds them only when
 * the number of views changes, and otherwise reuses the drawings and just redraws them. Copy,
 * SaveAs and Print each act on the current tab's drawing and picture, found by the same index.
 * They lay it out at pictureSize, so a small window still gives a readable picture.
 */
#include "charts/ui/chart_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "charts/chart_file.h"
#include "charts/ui/chart_bytes.h"
#include "charts/ui/chart_drawing.h"
#include "charts/ui/chart_loader.h"
#include "widgets/platform.h"
#include "widgets/qt_print_surface.h"
#include "widgets/text_file_save.h"

namespace quorvex {

namespace {

// The save dialog's filter. SaveAs still takes the format from the path's extension, not from the
// filter chosen.
const QString kChartFileFilter = QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg)");
// Paper margins, in twips.
constexpr int kMargin = 1440;
// The least size a chart is laid out at for a picture, in pixels.
constexpr int kLeastWidth = 640;
// pictureSize raises each side of the view's size to at least these, so a chart copied from a
// small window stays readable.
constexpr int kLeastHeight = 420;

// The chart on show, for the printer's surface.
class PrintedChart final : public PaintedPicture {
public:
    // Holds the drawing by reference, so it must not outlive the window's drawing. Print keeps it
    // local to one call.
    PrintedChart(charts::ChartDrawing& drawing, QSize layout, std::string title)
        : drawing_(drawing), layout_(layout), title_(std::move(title)) {}
    // Lays the chart out at the stored layout rather than the view's current size, then scales it
    // into whatever target the surface gives.
    void Paint(QPainter& painter, const QRectF& target) const override {
        drawing_.Paint(painter, target, layout_);
    }
    std::string Description() const override { return title_; }

private:
    charts::ChartDrawing& drawing_;
    QSize layout_;
    std::string title_;
};

// The button is made without a parent; the row layout gives it one once the row is added to the
// central widget's column.
QPushButton* AddButton(QHBoxLayout* row, const QString& caption, const QString& name,
                       const QString& accessible) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    row->addWidget(button);
    return button;
}

}  // namespace

// Qt::Window makes this a top-level window even when it has a parent. The controls are built
// before the menu, and 820 by 620 is only a starting size.
ChartWindow::ChartWindow(Platform& platform, const QString& title, const QString& name,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window), platform_(platform) {
    setObjectName(name);
    setWindowTitle(title);
    setAccessibleName(title);
    buildControls();
    buildMenu();
    resize(820, 620);
}

void ChartWindow::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);
    // Stretch 1 gives the tabs all spare height, while the cursor line and the button row keep
    // their natural height.
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("ChartViews"));
    tabs_->setAccessibleName(QStringLiteral("Chart views"));
    column->addWidget(tabs_, 1);
    cursorLine_ = new QLabel(central);
    cursorLine_->setObjectName(QStringLiteral("ChartCursorLine"));
    cursorLine_->setAccessibleName(QStringLiteral("Point at the cursor"));
    // Selectable so the user can copy the point's text from it.
    cursorLine_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(cursorLine_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // The buttons' access keys stay clear of the menu bar's "&Chart".
    copyButton_ = AddButton(row, QStringLiteral("C&opy"), QStringLiteral("ChartCopyButton"),
                            QStringLiteral("Copy the chart"));
    saveButton_ = AddButton(row, QStringLiteral("Save &As\u2026"),
                            QStringLiteral("ChartSaveButton"), QStringLiteral("Save the chart"));
    printButton_ = AddButton(row, QStringLiteral("&Print\u2026"),
                             QStringLiteral("ChartPrintButton"), QStringLiteral("Print the chart"));
    closeButton_ = AddButton(row, QStringLiteral("C&lose"), QStringLiteral("ChartCloseButton"),
                             QStringLiteral("Close the chart"));
    column->addLayout(row);
    // Buttons and menu items reach the same slots, so both paths act alike.
    connect(copyButton_, &QPushButton::clicked, this, &ChartWindow::Copy);
    connect(saveButton_, &QPushButton::clicked, this, &ChartWindow::SaveAs);
    connect(printButton_, &QPushButton::clicked, this, &ChartWindow::Print);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void ChartWindow::buildMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&Chart"));
    menu->setObjectName(QStringLiteral("mnuChart"));
    // WindowShortcut lets Ctrl+C, S, P and W work anywhere in this window, but not in other
    // windows.
    const auto add = [&](const QString& caption, const QString& name, const QKeySequence& keys) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(keys);
        item->setShortcutContext(Qt::WindowShortcut);
        return item;
    };
    copyItem_ = add(QStringLiteral("&Copy"), QStringLiteral("mnuChartCopy"),
                    QKeySequence(Qt::CTRL | Qt::Key_C));
    saveItem_ = add(QStringLiteral("Save &As\u2026"), QStringLiteral("mnuChartSaveAs"),
                    QKeySequence(Qt::CTRL | Qt::Key_S));
    printItem_ = add(QStringLiteral("&Print\u2026"), QStringLiteral("mnuChartPrint"),
                     QKeySequence(Qt::CTRL | Qt::Key_P));
    menu->addSeparator();
    closeItem_ = add(QStringLiteral("C&lose"), QStringLiteral("mnuChartClose"),
                     QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(copyItem_, &QAction::triggered, this, &ChartWindow::Copy);
    connect(saveItem_, &QAction::triggered, this, &ChartWindow::SaveAs);
    connect(printItem_, &QAction::triggered, this, &ChartWindow::Print);
    connect(closeItem_, &QAction::triggered, this, &QWidget::close);
}

// Example: a window showing two views, given two new views, keeps its pages, drawings and current
// tab and only redraws them. Given three views, it deletes every page and builds three new ones.
bool ChartWindow::ShowViews(std::vector<View> views) {
    if (drawings_.size() != views.size()) {
        tabs_->clear();
        // findChildren searches all descendants, so the pages that clear removed from the tabs are
        // still found here. Deleting them deletes their drawings too, since each drawing belongs
        // to its page.
        qDeleteAll(tabs_->findChildren<QWidget*>(QStringLiteral("ChartPage")));
        drawings_.clear();
        for (const View& view : views) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("ChartPage"));
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            // The drawing's view becomes a child of this page, so deleting the page later deletes
            // the drawing.
            const charts::LoadedDrawing loaded = charts::LoadChartDrawing(page);
            // After a failure no tab and no drawing remain, so Copy, SaveAs and Print find nothing
            // and return. views_ keeps what it held before.
            if (loaded.drawing == nullptr) {
                delete page;
                drawings_.clear();
                tabs_->clear();
                platform_.ShowMessage(loaded.failure, {}, MessageIcon::Exclamation,
                                      MessageButtons::Ok);
                return false;
            }
            QWidget* chart = loaded.drawing->View();
            chart->setObjectName(view.name);
            // The copy is needed because remove changes its string. "&Line" gives the accessible
            // name "Line".
            chart->setAccessibleName(QString(view.caption).remove(QLatin1Char('&')));
            layout->addWidget(chart);
            // Every view reports to the one cursor line, so it shows whichever view's cursor moved
            // last.
            loaded.drawing->OnCursorMoved(
                [this](const QString& text) { cursorLine_->setText(text); });
            drawings_.push_back(loaded.drawing);
            tabs_->addTab(page, view.caption);
        }
    }
    // drawings_ now has one entry per view, whether reused or rebuilt, so the loop below can index
    // both vectors together.
    views_ = std::move(views);
    for (std::size_t i = 0; i < views_.size(); ++i)
        drawings_[i]->Show(views_[i].picture);
    // One view needs no tab to choose it.
    tabs_->tabBar()->setVisible(views_.size() > 1);
    // Each ShowViews resets the line to this prompt, even when the views are reused.
    cursorLine_->setText(QStringLiteral("Move the pointer over the line, or use the arrow keys."));
    return true;
}

// Any index outside the drawings gives nullptr; for example -1, or 0 before the first successful
// ShowViews.
charts::ChartDrawing* ChartWindow::drawing(int view) const {
    return view >= 0 && view < int(drawings_.size()) ? drawings_[std::size_t(view)] : nullptr;
}

const charts::Picture* ChartWindow::picture(int view) const {
    return view >= 0 && view < int(views_.size()) ? &views_[std::size_t(view)].picture : nullptr;
}

int ChartWindow::current() const {
    // currentIndex is -1 when there are no tabs. Taking 0 instead lets drawing() answer nullptr
    // for that case.
    return std::max(0, tabs_->currentIndex());
}

// Example: a view of 500 by 300 gives 640 by 420, and one of 900 by 300 gives 900 by 420. With no
// drawing the size is 640 by 420. const_cast is needed because View() is not const.
QSize ChartWindow::pictureSize() const {
    const charts::ChartDrawing* shown = drawing(current());
    const QSize size =
        shown != nullptr ? const_cast<charts::ChartDrawing*>(shown)->View()->size() : QSize();
    return {std::max(size.width(), kLeastWidth), std::max(size.height(), kLeastHeight)};
}

void ChartWindow::Copy() {
    charts::ChartDrawing* shown = drawing(current());
    if (shown != nullptr)
        platform_.SetClipboardImage(charts::ChartImage(*shown, pictureSize()));
}

void ChartWindow::SaveAs() {
    charts::ChartDrawing* shown = drawing(current());
    if (shown == nullptr)
        return;
    const std::optional<QString> chosen = platform_.ChooseFileToSave({{}, kChartFileFilter});
    if (!chosen)
        return;
    // png is the default extension, and the format is then read from the resulting path's
    // extension.
    const QString path = WithDefaultExtension(*chosen, QStringLiteral("png"));
    const std::optional<charts::ChartFileFormat> format = charts::ChartFormatOf(path.toStdString());
    // An extension that is neither PNG nor SVG shows the chart library's own message and writes
    // nothing.
    if (!format) {
        platform_.ShowMessage(QString::fromUtf8(charts::kChartExtensionText.data(),
                                                qsizetype(charts::kChartExtensionText.size())),
                              {}, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    // A drawing on show means the last ShowViews succeeded, so views_ has a picture at this index
    // and this pointer is not null.
    const charts::Picture& shownPicture = *picture(current());
    const QByteArray bytes = charts::ChartBytes(*shown, *format, pictureSize(),
                                                QString::fromStdString(shownPicture.title),
                                                charts::AxisTitles(shownPicture));
    SaveTextFile(platform_, path, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                 QStringLiteral("The chart"));
}

void ChartWindow::Print() {
    charts::ChartDrawing* shown = drawing(current());
    if (shown == nullptr)
        return;
    std::optional<PrintJob> job = platform_.ChoosePrinter(1);
    if (!job)
        return;
    PrintSurface& surface = *job->surface;
    const QSize layout = pictureSize();
    const std::string title = picture(current())->title;
    const PrintedChart chart(*shown, layout, title);
    // Each copy sets the font and origin afresh and ends its own document, so each copy is printed
    // as a whole.
    for (int copy = 0; copy < job->copies; ++copy) {
        surface.SetFont({"Arial", 12, true, false});
        surface.SetOrigin(kMargin, kMargin);
        surface.MoveTo(0, 0);
        surface.PrintLine(title);
        surface.EndLine();
        // The chart fills the width between the margins. Its height follows the layout's
        // proportion but is cut to the room left below the title. Example: width 9000 with a
        // layout of 820 by 600 gives 6585. layout.width() is at least 640, so there is no division
        // by zero.
        const int width = surface.PageWidth() - 2 * kMargin;
        const int height = std::min(width * layout.height() / layout.width(),
                                    surface.PageHeight() - 2 * kMargin - surface.Y());
        surface.PrintPicture(chart, width, height);
        surface.EndDocument();
    }
}

}  // namespace quorvex
