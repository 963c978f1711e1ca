#pragma once
// Files dropped on a window: a drag that carries local files is taken by the
// window wherever it is dropped, its text fields included (which would
// otherwise take the dragged paths as text), and each file is handed on to be
// opened. Other drags are left to the controls as before.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace quorvex {

class FileDropTarget : public QObject {
    Q_OBJECT

public:
    // Watches `window` and every control in it that takes drops.
    FileDropTarget(QWidget& window, std::function<void(const QString&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> open_;
};

}  // namespace quorvex
