#pragma once
// The amortization table view: one read-only grid with a line per payment and
// per sub-total of the schedule, and a Close button in a strip at its right.
// Export saves the lines shown as a CSV file.
// The Amortization Tables window opens it with View and refills it at every
// later View; it stays open beside that window without blocking it.

#include <QMainWindow>

class QAction;
class QMenu;
class QPushButton;
class QTableView;

namespace quorvex {

class ChartWindow;
class Platform;
class ScheduleTableModel;

class ScheduleWindow : public QMainWindow {
    Q_OBJECT

public:
    // The window's client area in twips.
    static constexpr int kWidthTwips = 9240;
    static constexpr int kHeightTwips = 5400;

    // Placed centred across the screen, its top edge level with `topEdge`
    // (pixels, the main window's top). F1 and Online Help open `helpFile`.
    ScheduleWindow(Platform& platform, const QString& helpFile, int topEdge);

    QTableView* scheduleTable() const { return table_; }
    ScheduleTableModel& lines() const { return *model_; }
    QPushButton* closeButton() const { return closeButton_; }
    QAction* exportItem() const { return exportItem_; }
    QPushButton* chartButton() const { return chartButton_; }
    QAction* chartItem() const { return chartItem_; }
    // The loan chart, once Chart opened it; nullptr before.
    ChartWindow* chartWindow() const { return chartWindow_; }
    QAction* closeItem() const { return closeItem_; }
    QAction* onlineHelpItem() const { return onlineHelpItem_; }

    // Selects columns Date to Balance of a line, so the whole payment line
    // reads highlighted.
    void HighlightLine(int row);

private:
    void buildTable();
    void buildMenus();
    void nameControls();
    void fitNumberColumn();
    void showHelp();
    void exportSchedule();
    void showChart();
    // Draws the lines on show into the chart window; false when the charts
    // could not be loaded (the user was told).
    bool drawChart();

    Platform& platform_;
    QString helpFile_;
    ScheduleTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QAction* exportItem_ = nullptr;
    QPushButton* chartButton_ = nullptr;
    QAction* chartItem_ = nullptr;
    ChartWindow* chartWindow_ = nullptr;
    QAction* closeItem_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* onlineHelpItem_ = nullptr;
};

}  // namespace quorvex
