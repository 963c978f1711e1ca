/*
 * Keeps a recent-files submenu in step with a list file in the user's configuration folder. reload
 * reads that file into list_ when there is a folder, and fill rebuilds the submenu's actions from
 * list_. The submenu reloads each time it is about to show. Note and choose change list_, save it
 * back and refill the menu. Choosing an item calls the open callback, unless the file has gone, in
 * which case the item is dropped from the list.
 */
#include "widgets/recent_files_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <utility>

#include "widgets/platform.h"

namespace quorvex {

RecentFilesMenu::RecentFilesMenu(Platform& platform, QMenu& submenu, QString listName,
                                 std::function<void(const QString&)> open)
    : QObject(&submenu),
      platform_(platform),
      submenu_(submenu),
      listName_(std::move(listName)),
      open_(std::move(open)) {
    // The menu is filled here so it has items before it first shows; because the submenu is the
    // QObject parent, this object is destroyed with it.
    reload();
    connect(&submenu_, &QMenu::aboutToShow, this, [this] { reload(); });
}

std::string RecentFilesMenu::listFile() const {
    const QString folder = platform_.UserConfigFolder();
    if (folder.isEmpty())
        return {};
    return (folder + QLatin1Char('/') + listName_).toStdString();
}

void RecentFilesMenu::reload() {
    // Without a folder the list in memory is left as it is, so it lasts for the run.
    if (const std::string file = listFile(); !file.empty())
        list_ = RecentFiles::Load(file);
    fill();
}

void RecentFilesMenu::fill() {
    // An item may be the one whose choice led here: it goes once its signal
    // has returned.
    for (QAction* old : submenu_.actions()) {
        submenu_.removeAction(old);
        old->deleteLater();
    }
    int number = 0;
    for (const std::string& stored : list_.paths()) {
        const QString path = QString::fromStdString(stored);
        ++number;
        // An "&" of the path is no access key.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Item n reads "&n path", so its number is its access key.
        QAction* item = submenu_.addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        item->setObjectName(QStringLiteral("RecentFile%1").arg(number));
        // path is captured by value, so the slot still holds it after list_ is reloaded or
        // changed.
        connect(item, &QAction::triggered, this, [this, path] { choose(path); });
    }
    // An empty list still shows one disabled item, so the submenu is never blank.
    if (number == 0) {
        QAction* none = submenu_.addAction(QStringLiteral("(none)"));
        none->setObjectName(QStringLiteral("RecentFileNone"));
        none->setEnabled(false);
    }
}

void RecentFilesMenu::Note(const QString& path) {
    // Reloads first, so that entries saved by another window or running copy are kept when this
    // one writes the list back.
    reload();
    // The path is stored as absolute, so it still opens whatever the working folder is later.
    list_.Add(QFileInfo(path).absoluteFilePath().toStdString());
    // The list is a convenience: a list that cannot be saved is not worth
    // interrupting the user's work for; it lasts for the run.
    if (const std::string file = listFile(); !file.empty())
        list_.Save(file);
    fill();
}

void RecentFilesMenu::choose(const QString& path) {
    // The entry is removed, saved and refilled before the message, so the menu is already right
    // while the message box is open.
    if (!QFileInfo::exists(path)) {
        list_.Remove(path.toStdString());
        if (const std::string file = listFile(); !file.empty())
            list_.Save(file);
        fill();
        platform_.ShowMessage(
            QStringLiteral("%1 is no longer there; it has been taken off the list.").arg(path), {},
            MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    open_(path);
}

QStringList RecentFilesMenu::Paths() const {
    QStringList paths;
    for (const std::string& path : list_.paths())
        paths << QString::fromStdString(path);
    return paths;
}

QString RecentFilesMenu::LatestFolder() const {
    if (list_.paths().empty())
        return {};
    // front() is the newest entry, and absolutePath gives its folder.
    return QFileInfo(QString::fromStdString(list_.paths().front())).absolutePath();
}

}  // namespace quorvex
