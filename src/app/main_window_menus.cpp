// The main window's menu bar. Items whose commands are not wired here are
// present with their captions, shortcuts and enabled states and do nothing.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/main_window.h"

namespace quorvex {

QMenu* MainWindow::addMenu(const QString& name, const QString& caption) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption,
                             const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        // The window's commands act wherever the focus is inside the window.
        item->setShortcutContext(Qt::WindowShortcut);
    }
    return item;
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("menubar"));

    QMenu* file = addMenu(QStringLiteral("Filemenu"), QStringLiteral("&File"));
    addItem(file, QStringLiteral("Fileopen"), QStringLiteral("&Open"));
    addItem(file, QStringLiteral("Filesave"), QStringLiteral("Save &As"),
            QKeySequence(Qt::CTRL | Qt::Key_A))
        ->setEnabled(false);
    file->addSeparator();
    addItem(file, QStringLiteral("Fileprint"), QStringLiteral("&Print"),
            QKeySequence(Qt::CTRL | Qt::Key_P))
        ->setEnabled(false);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("mnuSaveSettings"), QStringLiteral("Save &Settings")),
            &QAction::triggered, this, &MainWindow::SaveSettings);
    file->addSeparator();
    connect(addItem(file, QStringLiteral("fileexit"), QStringLiteral("E&xit")), &QAction::triggered,
            this, &MainWindow::EndProgram);

    QMenu* edit = addMenu(QStringLiteral("Editmenu"), QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("Undoedit"), QStringLiteral("&Undo"),
            QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addSeparator();
    addItem(edit, QStringLiteral("Cutedit"), QStringLiteral("Cu&t"),
            QKeySequence(Qt::CTRL | Qt::Key_X));
    addItem(edit, QStringLiteral("Copyedit"), QStringLiteral("&Copy"),
            QKeySequence(Qt::CTRL | Qt::Key_C));
    addItem(edit, QStringLiteral("Pasteedit"), QStringLiteral("&Paste"),
            QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addItem(edit, QStringLiteral("Editinvert"), QStringLiteral("&Invert"),
            QKeySequence(Qt::CTRL | Qt::Key_I));
    edit->addSeparator();
    addItem(edit, QStringLiteral("mnuPastePi"), QStringLiteral("Paste Pi"));
    addItem(edit, QStringLiteral("rollbackmenu"), QStringLiteral("Rollbac&k"),
            QKeySequence(Qt::CTRL | Qt::Key_K));
    addItem(edit, QStringLiteral("clearmenu"), QStringLiteral("Clea&r"),
            QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    QMenu* options = addMenu(QStringLiteral("mnuOptions"), QStringLiteral("&Options"));
    addItem(options, QStringLiteral("mnuStayonTop"), QStringLiteral("Stay on &Top"),
            QKeySequence(Qt::CTRL | Qt::Key_T))
        ->setCheckable(true);
    addItem(options, QStringLiteral("mnuSwitch"), QStringLiteral("&Switch Sides"),
            QKeySequence(Qt::CTRL | Qt::Key_S));

    QMenu* help = addMenu(QStringLiteral("helpmenu"), QStringLiteral("&Help"));
    addItem(help, QStringLiteral("helpsubmenu"), QStringLiteral("Online &Help"));
    addItem(help, QStringLiteral("mnuTechInfo"), QStringLiteral("&TechInfo"));
    addItem(help, QStringLiteral("mnuTechSupp"), QStringLiteral("Technical &Support"));
}

}  // namespace quorvex
