#pragma once
// F1 in a side window opens the help at the window's own topic. The main
// window's F1 reaches every window of the program; inside these windows the
// key is taken first, so it opens their topic instead (and two shortcuts on
// one key never cancel each other out, which would leave F1 doing nothing).

#include <QObject>
#include <functional>

class QWidget;

namespace quorvex {

class HelpKey : public QObject {
    Q_OBJECT

public:
    // Watches the keys of `window` and of everything inside it.
    HelpKey(QWidget& window, std::function<void()> showHelp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> showHelp_;
};

}  // namespace quorvex
