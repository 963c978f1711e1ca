#pragma once
// The help viewer: one window that shows the program's help file, an HTML
// guide, beside a contents list built from the guide's section headings.
// Back and Forward retrace the links followed; Contents returns to the start
// of the guide. A help file that is missing or cannot be read is named on a
// page of its own, so the user learns which file to restore.

#include <QSet>
#include <QString>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvex {

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the help file at `path`, at the section whose id is `topic` (the
    // start of the file when `topic` is empty or names no section). A file
    // already shown is not read again. Call show() and raise() to bring the
    // window up.
    void ShowFile(const QString& path, const QString& topic = {});

    // Whether a help file is shown (false while the missing-file page is up).
    bool HasFile() const { return !fileUrl_.isEmpty(); }

    QTextBrowser* pageView() const { return pageView_; }
    QTreeWidget* contentsList() const { return contentsList_; }
    QPushButton* backButton() const { return backButton_; }
    QPushButton* forwardButton() const { return forwardButton_; }
    QPushButton* homeButton() const { return homeButton_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildButtons();
    void buildPanes();
    void loadFile(const QString& path);
    void showProblem(const QString& text);
    // The contents list from the guide's second- and third-level headings that
    // carry an id.
    void buildContents();
    void openTopic(const QString& topic);
    void goHome();
    void selectContentsEntry(const QUrl& source);

    QTextBrowser* pageView_ = nullptr;
    QTreeWidget* contentsList_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* homeButton_ = nullptr;
    // The file shown, without a section; empty while no file is shown.
    QUrl fileUrl_;
    // The section ids the file holds.
    QSet<QString> anchors_;
};

}  // namespace quorvex
