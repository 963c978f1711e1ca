#pragma once
// A "recent files" submenu: the files last opened or saved from a window,
// newest first, each chosen to open it again. The list lives in a file of its
// own in the user's configuration folder (Platform::UserConfigFolder), apart
// from the settings file, and is read again each time the submenu opens, so
// that every window and every running copy of the program shows the same list.
// Without a configuration folder the list lasts for the run only.

#include <QObject>
#include <QString>
#include <functional>

#include "core/recent_files.h"

class QMenu;

namespace quorvex {

class Platform;

class RecentFilesMenu : public QObject {
    Q_OBJECT

public:
    // `listName` is the list file's name in the configuration folder; `open`
    // opens a chosen file (and notes it here when it opened).
    RecentFilesMenu(Platform& platform, QMenu& submenu, QString listName,
                    std::function<void(const QString&)> open);

    // Puts a file just opened or saved first in the list.
    void Note(const QString& path);
    // The listed files, newest first.
    QStringList Paths() const;
    // The folder of the newest listed file, where file dialogs open; empty
    // when the list is.
    QString LatestFolder() const;

private:
    void reload();
    void fill();
    void choose(const QString& path);
    // The list file's path; empty without a configuration folder.
    std::string listFile() const;

    Platform& platform_;
    QMenu& submenu_;
    QString listName_;
    std::function<void(const QString&)> open_;
    RecentFiles list_;
};

}  // namespace quorvex
