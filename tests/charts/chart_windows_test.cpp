// The chart windows, offscreen: the loan chart from the amortization table
// view, following each View, and the cash-flow chart from the main window's
// File menu; Copy, Save As (PNG and SVG, read back with Qt's readers) and
// Print through the platform.

#include <QAbstractScrollArea>
#include <QAction>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>

#include "amortization_window_fixture.h"
#include "app/main_window.h"
#include "cashflow/ui/worksheet_panel.h"
#include "charts/ui/chart_drawing.h"
#include "charts/ui/chart_window.h"
#include "temp_folder.h"
#include "widgets/qt_print_surface.h"

namespace quorvex::testing {
namespace {

// Fixture for the loan chart: it fills the loan form, opens the amortization table view and then
// the chart, and keeps a temporary folder for the files the save and print tests write.
class LoanChartTest : public AmortizationWindowTest {
protected:
    // Fills the loan form with fixed values and the given payment count, then presses View; a
    // table view must exist before any chart can be opened from it.
    void ViewLoan(const char* payments) {
        FillLoan("1/31/1997", "1000", "12", payments, "88.85");
        Click(window->viewButton());
        ASSERT_FALSE(tableView.isNull());
    }
    // Triggers the table view's chart item and returns the window it opened, expecting no message
    // to the user. EXPECT is used here because googletest's ASSERT macros need a void function, so
    // each caller asserts that the result is not null itself.
    ChartWindow* OpenChart() {
        tableView->chartItem()->trigger();
        ChartWindow* chart = tableView->chartWindow();
        EXPECT_NE(chart, nullptr);
        EXPECT_TRUE(platform.messages.empty());
        return chart;
    }

    // Receives the PNG, SVG and PDF files that the save and print tests write.
    TempFolder files;
};

TEST_F(LoanChartTest, OpensFromTheTableViewAndFollowsEachView) {
    ViewLoan("12");
    // The chart item answers Ctrl+H and the button has an accessible name; no chart window exists
    // until one is asked for.
    EXPECT_EQ(tableView->chartItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_FALSE(tableView->chartButton()->accessibleName().isEmpty());
    EXPECT_EQ(tableView->chartWindow(), nullptr);

    Click(tableView->chartButton());
    ChartWindow* chart = tableView->chartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->objectName(), QStringLiteral("LoanChartWindow"));
    ASSERT_NE(chart->picture(0), nullptr);
    // One balance point per payment: 12 payments give 12 points on the first panel's first line.
    EXPECT_EQ(chart->picture(0)->panels.at(0).lines.at(0).points.size(), 12u);
    // One view: no tabs to choose from.
    EXPECT_FALSE(chart->viewTabs()->tabBar()->isVisible());

    // A new View with two years of payments redraws the open chart.
    Field(amortization::LoanField::Payments)->setText(QStringLiteral("24"));
    // 24 payments of $47.07 replace 12 of $88.85; pressing View again must redraw the chart window
    // already open rather than open another.
    Field(amortization::LoanField::Payment)->setText(QStringLiteral("47.07"));
    Click(window->viewButton());
    EXPECT_EQ(tableView->chartWindow(), chart);
    EXPECT_EQ(chart->picture(0)->panels.at(0).lines.at(0).points.size(), 24u);
    // The 24 monthly payments from January 1997 run to December 1998, so the yearly bars hold two
    // values in the first series.
    EXPECT_EQ(chart->picture(0)->panels.at(1).bars->values.at(0).size(), 2u);

    // Its buttons and its menu answer each to an access key of their own.
    QSet<QChar> keys;
    // The first menu's title and the four buttons' captions each mark their access key with '&'.
    QStringList captions = {chart->menuBar()->actions().at(0)->text()};
    for (QPushButton* button :
         {chart->copyButton(), chart->saveButton(), chart->printButton(), chart->closeButton()})
        captions << button->text();
    for (const QString& caption : captions) {
        // The letter after '&' is upper-cased before it is compared, so "&c" in one caption and
        // "&C" in another count as a clash.
        const qsizetype at = caption.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << caption.toStdString();
        EXPECT_FALSE(keys.contains(caption[at + 1].toUpper())) << caption.toStdString();
        keys.insert(caption[at + 1].toUpper());
    }

    // It resizes freely.
    chart->resize(400, 300);
    // Shrinking to 400 by 300 and then growing to 1100 by 800 must both take; the exact final size
    // shows that no fixed limit holds the window back.
    chart->resize(1100, 800);
    EXPECT_EQ(chart->size(), QSize(1100, 800));

    // Escape closes it, as it closes every side window.
    chart->activateWindow();
    // The chart is made the active window before Escape is sent, and the key goes to the tab
    // widget inside it, so Escape must close the window even when it arrives at a child widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
    QTest::keyClick(chart->viewTabs(), Qt::Key_Escape);
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(LoanChartTest, KeyboardCursorTellsThePayment) {
    ViewLoan("12");
    ChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // The chart's view is found by its object name; Home, Right and End move the keyboard cursor
    // to the first, the next and the last payment.
    QWidget* view = chart->findChild<QWidget*>(QStringLiteral("LoanChartView"));
    ASSERT_NE(view, nullptr);
    QTest::keyClick(view, Qt::Key_Home);
    // Payment 1 on the $1,000 loan: interest $10.00 is 1% of the balance, principal $88.85 -
    // $10.00 = $78.85, and the balance is $1,000 - $78.85 = $921.15.
    EXPECT_EQ(chart->cursorLine()->text(),
              QStringLiteral("Payment 1, 31-Jan-1997: interest $10.00, principal $78.85, balance "
                             "$921.15"));
    QTest::keyClick(view, Qt::Key_Right);
    // After a January 31 start the second payment falls on February 28, the last day of February
    // 1997.
    EXPECT_TRUE(chart->cursorLine()->text().startsWith(QStringLiteral("Payment 2, 28-Feb-1997")));
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_TRUE(chart->cursorLine()->text().startsWith(QStringLiteral("Payment 12, 31-Dec-1997")));
    EXPECT_EQ(view->accessibleDescription(), chart->cursorLine()->text());

    // The pointer over the middle of the balance line picks a payment there.
    auto* area = static_cast<QAbstractScrollArea*>(view)->viewport();
    // Mouse events go to the scroll area's viewport, not to the view itself, and the static_cast
    // takes the view to be a QAbstractScrollArea; the point lies halfway across and a quarter of
    // the way down.
    const QPointF middle(area->width() / 2.0, area->height() / 4.0);
    QMouseEvent move(QEvent::MouseMove, middle, area->mapToGlobal(middle), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move at once, so the cursor line has changed by the time it is read;
    // with no button pressed the move is a hover.
    QCoreApplication::sendEvent(area, &move);
    const QString hovered = chart->cursorLine()->text();
    EXPECT_TRUE(hovered.startsWith(QStringLiteral("Payment ")));
    // The keyboard cursor was left on payment 12, so a payment other than the first or the last
    // shows that the pointer's position was used.
    EXPECT_FALSE(hovered.startsWith(QStringLiteral("Payment 12,")));
    EXPECT_FALSE(hovered.startsWith(QStringLiteral("Payment 1,")));
}

// The saved files open with Qt's own readers and carry the axis titles.
TEST_F(LoanChartTest, SavesPngAndSvgThatReadBackWithTheAxisTitles) {
    ViewLoan("12");
    ChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);

    // Each entry queued in saveAnswers is the name the fake Save As dialog returns next; "loan"
    // has no extension and is saved as loan.png.
    platform.saveAnswers.push_back(QString::fromStdString(files / "loan"));
    chart->saveItem()->trigger();
    ASSERT_TRUE(platform.messages.empty());
    QImageReader png(QString::fromStdString(files / "loan.png"));
    EXPECT_EQ(png.format(), "png");
    // The PNG's Description text chunk lists the axis titles of both panels, joined by "; ".
    EXPECT_EQ(png.text(QStringLiteral("Description")),
              QStringLiteral("Payment date; Balance; Year; Paid in the year"));
    const QImage picture = png.read();
    EXPECT_FALSE(picture.isNull()) << png.errorString().toStdString();
    EXPECT_GE(picture.width(), 640);

    platform.saveAnswers.push_back(QString::fromStdString(files / "loan.svg"));
    chart->saveItem()->trigger();
    // SVG is text, so the axis titles and the $1,000 tick label can be found in it as written.
    const std::string svg = FileText(files / "loan.svg");
    for (const char* title : {"Payment date", "Balance", "Paid in the year", "$1,000"})
        EXPECT_NE(svg.find(title), std::string::npos) << title;
    QImageReader svgReader(QString::fromStdString(files / "loan.svg"));
    // The SVG is decoded only where Qt has an SVG image plugin; without one, the text checks above
    // stand alone.
    if (QImageReader::supportedImageFormats().contains("svg")) {
        EXPECT_FALSE(svgReader.read().isNull()) << svgReader.errorString().toStdString();
    }
    // The folder holds exactly the two saved files, so neither save left any other file behind.
    EXPECT_EQ(files.Names(), std::vector<std::string>({"loan.png", "loan.svg"}));

    // Neither kind of name: the user is told, nothing is written.
    platform.saveAnswers.push_back(QString::fromStdString(files / "loan.txt"));
    chart->saveItem()->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(files.Names().size(), 2u);
}

TEST_F(LoanChartTest, CopiesAndPrintsThePicture) {
    ViewLoan("12");
    ChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // Copy puts the picture on the fake platform's clipboard as an image at least 640 pixels wide.
    chart->copyItem()->trigger();
    EXPECT_FALSE(platform.clipboardImage.isNull());
    EXPECT_GE(platform.clipboardImage.width(), 640);

    // Queues the fake platform's answer to the print request before Print is chosen; each print
    // job is then kept in printed.
    platform.printAnswers.push_back(1);
    chart->printItem()->trigger();
    ASSERT_EQ(platform.printed.size(), 1u);
    // Document(0) gives the first page as one string per printed item, each led by two
    // coordinates.
    const std::vector<std::string> page = platform.printed[0]->Document(0);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0], "0,0 Loan balance and yearly payments");
    // rfind with a start of 0 tests for a prefix, so the picture's position and width are fixed
    // and its height is left open.
    EXPECT_EQ(page[1].rfind("0,576 picture 9360x", 0), 0u) << page[1];
}

// On the program's own printer surface, printing to a PDF file: the picture
// is painted into its place on the page.
TEST_F(LoanChartTest, PrintsOnTheQtSurfaceToPdf) {
    ViewLoan("12");
    ChartWindow* chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    // Paints the chart's first drawing into whatever rectangle the surface gives it and records
    // that rectangle; the field is mutable because Paint is const.
    class Painted final : public PaintedPicture {
    public:
        explicit Painted(charts::ChartDrawing& drawing) : drawing_(drawing) {}
        void Paint(QPainter& painter, const QRectF& target) const override {
            painted = target;
            // 800 by 560 has the same 10:7 ratio as the 6 by 4.2 inch place the picture is printed
            // in.
            drawing_.Paint(painter, target, QSize(800, 560));
        }
        std::string Description() const override { return "loan"; }
        mutable QRectF painted;

    private:
        charts::ChartDrawing& drawing_;
    };
    const std::string pdf = files / "loan.pdf";
    // High resolution makes resolution() the printer's own dots per inch, and the expected
    // rectangle is measured in those dots.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    // The resolution is read before the move below, which leaves printer empty.
    const int dpi = printer->resolution();
    QtPrintSurface surface(std::move(printer));
    const Painted picture(*chart->drawing(0));
    // Positions are in 1/1440 inch, as 8640 by 6048 gives 6 by 4.2 inches, so this origin lies one
    // inch right of and below the printable area's corner.
    surface.SetOrigin(1440, 1440);
    surface.PrintLine("Loan");
    surface.PrintPicture(picture, 8640, 6048);
    // Ends the PDF document so that the file is complete before it is read below.
    surface.EndDocument();
    // 6 by 4.2 inches, an inch in from the printable area's corner, below the line.
    EXPECT_NEAR(picture.painted.width(), 6.0 * dpi, 1);
    EXPECT_NEAR(picture.painted.height(), 4.2 * dpi, 1);
    // The left edge is one inch in from the corner; the top is more than an inch down because the
    // "Loan" line is printed above the picture.
    EXPECT_NEAR(picture.painted.left(), dpi, 1);
    EXPECT_GT(picture.painted.top(), dpi);
    const std::string text = FileText(pdf);
    EXPECT_TRUE(text.starts_with("%PDF"));
    EXPECT_GT(text.size(), 10'000u);
}

// Builds a real main window on a fake platform, with a temporary program folder, for the cash-flow
// chart.
class CashFlowChartTest : public ::testing::Test {
protected:
    // The window is shown and must become active before the test types into its worksheet.
    void SetUp() override {
        window = std::make_unique<MainWindow>(platform,
                                              QString::fromStdString(programFolder / "quorvex"));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    WorksheetPanel& Sheet() const { return *window->worksheetPanel(); }

    // These members are declared before window, so they are destroyed after it, since members are
    // destroyed in reverse order.
    TempFolder programFolder;
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;
};

TEST_F(CashFlowChartTest, OpensFromTheFileMenuWithBothViews) {
    QAction* item = window->fileMenu().cashFlowChart;
    ASSERT_NE(item, nullptr);
    // The caption keeps '&' for its access key and ends with an ellipsis.
    EXPECT_EQ(item->text(), QStringLiteral("Cash Flow &Chart\u2026"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    const QList<QAction*> items = window->fileMenu().menu->actions();
    // The item sits directly after the payback export item in the File menu.
    EXPECT_EQ(items.indexOf(item), items.indexOf(window->fileMenu().exportPayback) + 1);

    // An empty worksheet has nothing to chart.
    item->trigger();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(window->cashFlowChart(), nullptr);

    // -1000, 2300 and -1320 go into three cells in a row; focus moves to the rate field before 12
    // is typed into it.
    Sheet().SetCellText(1, 0, QStringLiteral("-1000"));
    Sheet().SetCellText(2, 0, QStringLiteral("2300"));
    Sheet().SetCellText(3, 0, QStringLiteral("-1320"));
    Sheet().rateField()->setFocus();
    QTest::keyClicks(Sheet().rateField(), QStringLiteral("12"));
    item->trigger();
    ChartWindow* chart = window->cashFlowChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    // Two views give two tabs, and the tab bar shows, unlike the single-view loan chart.
    ASSERT_EQ(chart->viewTabs()->count(), 2);
    EXPECT_TRUE(chart->viewTabs()->tabBar()->isVisible());
    EXPECT_NE(chart->findChild<QWidget*>(QStringLiteral("NpvProfileView")), nullptr);
    EXPECT_NE(chart->findChild<QWidget*>(QStringLiteral("PaybackChartView")), nullptr);
    // Monthly flows: both rates of return (10 % and 20 % a month) marked.
    const charts::Panel& profile = chart->picture(0)->panels.at(0);
    // With x = 1 + r a month, -1000x² + 2300x - 1320 = 0 gives x = 1.1 or 1.2; over 12 months, 10%
    // and 20% a month are labelled 120% and 240% a year.
    ASSERT_EQ(profile.points.size(), 2u);
    EXPECT_EQ(profile.points[0].label, "IRR 120.00%");
    EXPECT_EQ(profile.points[1].label, "IRR 240.00%");
    ASSERT_EQ(profile.crossings.size(), 1u);
    // A single crossing marks the rate that was typed in.
    EXPECT_EQ(profile.crossings[0].label, "Rate 12.00%");

    // The second tab is chosen before Save As, and the PNG's Title is the payback chart's, so
    // saving writes the picture on show.
    chart->viewTabs()->setCurrentIndex(1);
    platform.saveAnswers.push_back(QString::fromStdString(programFolder / "payback.png"));
    chart->saveItem()->trigger();
    QImageReader png(QString::fromStdString(programFolder / "payback.png"));
    EXPECT_EQ(png.text(QStringLiteral("Title")), QStringLiteral("Discounted payback"));
    EXPECT_FALSE(png.read().isNull());
}

}  // namespace
}  // namespace quorvex::testing
