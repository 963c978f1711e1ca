#include "widgets/help_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorvex {

namespace {

bool IsHelpKey(const QEvent& event) {
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::NoModifier;
}

}  // namespace

HelpKey::HelpKey(QWidget& window, std::function<void()> showHelp)
    : QObject(&window), showHelp_(std::move(showHelp)) {
    // Keys the focused control leaves alone travel up to the window, so one
    // filter on the window sees them.
    window.installEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && IsHelpKey(*event)) {
        // Taking the override keeps application-wide shortcuts from firing:
        // the key comes to this window as a key press instead.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsHelpKey(*event)) {
        showHelp_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
