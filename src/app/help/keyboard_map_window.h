#pragma once
// The Keyboard Map window: the page of every key of every window (see
// widgets/keyboard_map.h) and a Close button. The page takes the focus, so
// the arrow and page keys scroll it at once.

#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace quorvex {

class KeyboardMapWindow : public QWidget {
    Q_OBJECT

public:
    // `page` is the map as HTML.
    explicit KeyboardMapWindow(const QString& page, QWidget* parent = nullptr);

    QTextBrowser* pageView() const { return pageView_; }
    QPushButton* closeButton() const { return closeButton_; }

private:
    QTextBrowser* pageView_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace quorvex
