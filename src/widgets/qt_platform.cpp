/*
 * Implements the platform with Qt's dialogs, clipboard, screen and override cursor, parenting each
 * dialog to the active window. busy_ records whether this object has pushed a wait cursor:
 * SetBusyPointer pushes or pops only when it changes, and ShowMessage lifts it for the time of a
 * modal box and pushes it back afterwards. The help and NumLock services are optional functions;
 * one that is missing does nothing, and NumLock then reads as on.
 */
#include "widgets/qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>

#include "widgets/qt_print_surface.h"

namespace quorvex {

namespace {

// None falls through to NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtPlatform::ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                                      MessageButtons buttons) {
    // activeWindow may be null, and the box then has no parent window.
    QMessageBox box(ToQtIcon(icon), title.isEmpty() ? kApplicationTitle : title, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    // The focus starts on the first button, the one Enter presses; Escape
    // gives the answer that changes nothing (No, Cancel, or OK where OK is all).
    switch (buttons) {
        case MessageButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MessageButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
    }
    // A busy pointer must not hide the box's buttons behind an hourglass.
    const bool wasBusy = busy_;
    if (wasBusy)
        QGuiApplication::restoreOverrideCursor();
    const int answer = box.exec();
    if (wasBusy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    switch (answer) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // exec returns the standard button pressed. In an OkCancel box any answer but OK
            // counts as Cancel; in an OK-only box every other answer counts as OK.
            return buttons == MessageButtons::OkCancel && answer != QMessageBox::Ok
                       ? MessageAnswer::Cancel
                       : MessageAnswer::Ok;
    }
}

void QtPlatform::Beep() {
    QApplication::beep();
}

QString QtPlatform::ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void QtPlatform::SetClipboardImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

QString QtPlatform::UserConfigFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Empty when Qt knows no config location; otherwise the program's own folder under it, which
    // may not exist yet.
    return base.isEmpty() ? QString() : base + QStringLiteral("/Quorvex");
}

QSize QtPlatform::ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 800×600 stands in when there is no primary screen.
    return screen != nullptr ? screen->size() : QSize(800, 600);
}

bool QtPlatform::IsNumLockOnOrHeld() {
    // A missing function gives true, so a caller that switches NumLock on only when it is off does
    // nothing.
    return !services_.numLockOnOrHeld || services_.numLockOnOrHeld();
}

void QtPlatform::SwitchNumLockOn() {
    if (services_.switchNumLockOn)
        services_.switchNumLockOn();
}

void QtPlatform::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void QtPlatform::SetBusyPointer(bool busy) {
    // Repeated calls with the same value are ignored, so at most one wait cursor is on the
    // override stack.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtPlatform::PlaceOnTop(QWidget* window, QPoint position) {
    // Changing a window's flags hides it; it is shown again at once.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->move(position);
    // show is needed because changing the flag hid the window.
    window->show();
}

void QtPlatform::ShowHelp(const QString& helpFile, const QString& topic) {
    if (services_.showHelp)
        services_.showHelp(helpFile, topic);
}

std::optional<QString> QtPlatform::ChooseFileToOpen(const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                      request.folder, request.filter);
    // Qt returns an empty path on cancel, which becomes nothing.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatform::ChooseFileToSave(const FileDialogRequest& request) {
    const QString path =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), request.folder,
                                     request.filter, nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<PrintJob> QtPlatform::ChoosePrinter(int copies) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setCopyCount(copies);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    // Page range, selection and current page are turned off, so the user chooses only the printer
    // and the copies.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The report prints each copy itself, so the printer makes one of each.
    const int chosen = printer->copyCount() > 0 ? printer->copyCount() : 1;
    printer->setCopyCount(1);
    // The printer moves into the surface, which owns it from here on.
    return PrintJob{std::make_unique<QtPrintSurface>(std::move(printer)), chosen};
}

}  // namespace quorvex
