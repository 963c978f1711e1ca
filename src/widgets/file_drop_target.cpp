/*
 * Takes drags of local files for a window and its drop-taking controls, and passes every other
 * drag on untouched. A drop hands each file path to the window's open callback once the drop has
 * finished.
 */
#include "widgets/file_drop_target.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace quorvex {

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls())
        return files;
    // Non-local URLs such as web links are skipped, so a drag of only those counts as carrying no
    // files.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

}  // namespace

FileDropTarget::FileDropTarget(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    // A drop goes to the control under the cursor, so each drop-taking child that exists now is
    // watched too. Controls added later are not watched.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->acceptDrops())
            control->installEventFilter(this);
    }
}

bool FileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            // Drags without files go on to the control unchanged, returning false.
            if (LocalFiles(drag->mimeData()).isEmpty())
                return false;
            // Both the enter and every move are accepted, or the drop would not be delivered here.
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = LocalFiles(drop->mimeData());
            if (files.isEmpty())
                return false;
            drop->acceptProposedAction();
            // Opened once the drop has ended: a message box shown inside it
            // would keep the dragging program waiting for its answer.
            QMetaObject::invokeMethod(
                this,
                [this, files] {
                    // The paths are captured by value, since the drop's data is gone by the time
                    // this runs.
                    for (const QString& file : files)
                        open_(file);
                },
                Qt::QueuedConnection);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace quorvex
