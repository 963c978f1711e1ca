#pragma once
// A chart window: one or more views of a chart (tabs when there are several),
// a line telling the cursor's point, and Copy, Save As, Print and Close as
// buttons and in its Chart menu. The drawing comes from the chart module,
// loaded when the first chart window shows (chart_loader.h). It resizes
// freely, and its charts follow the desktop's palette, light or dark.

#include <QMainWindow>
#include <QString>
#include <vector>

#include "charts/chart_picture.h"

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;

namespace quorvex {

class Platform;

namespace charts {
class ChartDrawing;
}

class ChartWindow : public QMainWindow {
    Q_OBJECT

public:
    struct View {
        QString caption;  // the tab's text, with its access key
        QString name;     // the view's object name
        charts::Picture picture;
    };

    // `name` is the window's object name; the views' drawings are made at the
    // first ShowViews.
    ChartWindow(Platform& platform, const QString& title, const QString& name,
                QWidget* parent = nullptr);

    // Shows the views, keeping the one on show. Returns false, after telling
    // the user why, when the charts could not be loaded.
    bool ShowViews(std::vector<View> views);

    QTabWidget* viewTabs() const { return tabs_; }
    QLabel* cursorLine() const { return cursorLine_; }
    QPushButton* copyButton() const { return copyButton_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QAction* copyItem() const { return copyItem_; }
    QAction* saveItem() const { return saveItem_; }
    QAction* printItem() const { return printItem_; }
    // The drawing of a view; nullptr before the first ShowViews.
    charts::ChartDrawing* drawing(int view) const;
    const charts::Picture* picture(int view) const;

    // The chart on show as a picture on the clipboard, as a PNG or SVG file
    // the user chooses, and on the printer the user chooses (PDF included).
    void Copy();
    void SaveAs();
    void Print();

private:
    void buildControls();
    void buildMenu();
    int current() const;
    // The size the chart on show is laid out at for the clipboard, a file and
    // paper: the view's own, and at least a readable size.
    QSize pictureSize() const;

    Platform& platform_;
    std::vector<View> views_;
    std::vector<charts::ChartDrawing*> drawings_;
    QTabWidget* tabs_ = nullptr;
    QLabel* cursorLine_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* saveItem_ = nullptr;
    QAction* printItem_ = nullptr;
    QAction* closeItem_ = nullptr;
};

}  // namespace quorvex
