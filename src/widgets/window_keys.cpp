/*
 * Adds an Escape action, owned by the window, that closes a non-dialog window. A dialog gets
 * nullptr, since it already closes on Escape.
 */
#include "widgets/window_keys.h"

#include <QAction>
#include <QDialog>

namespace quorvex {

QAction* CloseOnEscape(QWidget& window) {
    if (qobject_cast<QDialog*>(&window) != nullptr)
        return nullptr;
    auto* close = new QAction(QStringLiteral("Close Window"), &window);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(close, &QAction::triggered, &window, &QWidget::close);
    return close;
}

}  // namespace quorvex
