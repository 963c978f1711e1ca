#pragma once
// The platform seam: everything a window needs from the desktop that a test
// cannot drive through a widget. Windows receive a Platform& when they are
// built; the program passes a QtPlatform, tests a scripted fake that records
// what was shown and answers modal questions without a modal loop.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "core/dates.h"
#include "core/locale.h"
#include "core/print_surface.h"

class QWidget;

namespace quorvex {

enum class MessageIcon { None, Exclamation, Information, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// A file dialog's settings: the folder it opens in and its filter in Qt's
// form ("Cash flow (*.Cal)").
struct FileDialogRequest {
    QString folder;
    QString filter;
};

// What the print dialog gives back: the surface of the chosen printer (or PDF
// file) and the number of copies the user asked for.
struct PrintJob {
    std::unique_ptr<PrintSurface> surface;
    int copies = 1;
};

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; an empty title means the application's title.
    virtual MessageAnswer ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    // The desktop's warning sound.
    virtual void Beep() = 0;

    virtual QString ClipboardText() = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    // Puts a picture (a chart) on the clipboard.
    virtual void SetClipboardImage(const QImage& image) = 0;

    // The user's folder for this program's configuration files, where the
    // settings go when the program's own folder cannot be written; empty when
    // there is none.
    virtual QString UserConfigFolder() = 0;

    // The primary screen's size in logical pixels.
    virtual QSize ScreenSize() = 0;

    // The NumLock toggle: whether it is on (or the key held down), and a request
    // to switch it on. Both do nothing where the platform offers no such access.
    virtual bool IsNumLockOnOrHeld() = 0;
    virtual void SwitchNumLockOn() = 0;

    // Lets queued window events (repaints, focus reactions) run now.
    virtual void ProcessPendingEvents() = 0;

    // Places a window in the top-most layer of the desktop at a position
    // (logical pixels), keeping its size.
    virtual void PlaceOnTop(QWidget* window, QPoint position) = 0;

    // Opens the help file in the help viewer, at a topic when one is given.
    virtual void ShowHelp(const QString& helpFile, const QString& topic) = 0;

    // The open and save dialogs: the chosen path, or nothing when the user
    // cancelled. The save dialog asks no overwrite question of its own: the
    // command asks it.
    virtual std::optional<QString> ChooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> ChooseFileToSave(const FileDialogRequest& request) = 0;

    // The print dialog, without page-range and selection choices, with
    // `copies` preset; nothing when the user cancelled.
    virtual std::optional<PrintJob> ChoosePrinter(int copies) = 0;

    // The busy mouse pointer, shown while a long computation runs.
    virtual void SetBusyPointer(bool busy) = 0;

    // The local date and time: the date and time printed reports carry.
    virtual const Clock& LocalClock() = 0;

    // The user's regional forms: how numbers, money and dates are shown and
    // typed in the windows. Files keep the United States forms whatever these are.
    virtual const Locale& RegionalForms() = 0;
};

// The application's title, shown on message boxes that have none of their own.
inline const QString kApplicationTitle = QStringLiteral("Quorvex");

}  // namespace quorvex
