#pragma once
// A scripted stand-in for the desktop: records every message box and beep, and
// answers modal questions from a queue instead of waiting for a user.

#include <QPoint>
#include <QSize>
#include <QString>
#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "recording_surface.h"
#include "widgets/platform.h"

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorvex::testing {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
};

class FakePlatform final : public Platform {
public:
    MessageAnswer ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void Beep() override { ++beeps; }
    QString ClipboardText() override { return clipboard; }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    void SetClipboardImage(const QImage& image) override { clipboardImage = image; }
    QString UserConfigFolder() override { return userConfigFolder; }
    QSize ScreenSize() override { return screenSize; }
    bool IsNumLockOnOrHeld() override { return numLockOn; }
    void SwitchNumLockOn() override {
        ++numLockSwitches;
        numLockOn = true;
    }
    void ProcessPendingEvents() override { ++pendingEventRuns; }
    void SetBusyPointer(bool busy) override { busyPointerLog.push_back(busy); }
    void PlaceOnTop(QWidget*, QPoint position) override { placedOnTop.push_back(position); }
    void ShowHelp(const QString& helpFile, const QString& topic) override {
        helpShown.push_back({helpFile, topic});
    }
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<PrintJob> ChoosePrinter(int copies) override;
    const Clock& LocalClock() override { return clock; }
    const Locale& RegionalForms() override { return forms; }

    // What the fake saw.
    std::vector<ShownMessage> messages;
    int beeps = 0;
    int numLockSwitches = 0;
    int pendingEventRuns = 0;
    std::vector<bool> busyPointerLog;
    std::vector<QPoint> placedOnTop;
    std::vector<std::pair<QString, QString>> helpShown;
    // Beeps counted at the moment each message box was shown.
    std::vector<int> beepsWhenShown;

    // The file dialogs shown, and the print dialogs with their preset copies.
    std::vector<FileDialogRequest> openDialogs;
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<int> printDialogCopies;
    // What each accepted print dialog's surface recorded.
    std::vector<std::shared_ptr<PrintRecord>> printed;

    // The script: the paths the file dialogs answer (cancelled when empty) and
    // the copies the print dialogs answer (cancelled when empty or 0).
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<int> printAnswers;
    // The script: answers to give to the next message boxes (Ok when empty).
    std::deque<MessageAnswer> answers;
    QString clipboard;
    QImage clipboardImage;
    QSize screenSize{1024, 768};
    QString userConfigFolder;  // none unless a test sets one
    // The date and time printed reports carry, never the machine's: a test
    // that checks them sets its own.
    FixedClock clock{MakeDate(1997, 4, 18) + 0.5};
    bool numLockOn = true;
    // The user's regional forms; a test of another locale's forms sets them
    // (RegionalFormsOf(QLocale("de_DE"))) before it builds the window.
    Locale forms = Locale::UnitedStates();
};

}  // namespace quorvex::testing
