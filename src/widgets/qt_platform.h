#pragma once
// The real desktop behind the platform seam. The help viewer and the NumLock
// access belong to the program, not to this library: the program hands them
// in, so that windows built on this library link neither.

#include <functional>

#include "widgets/platform.h"

namespace quorvex {

// What the program supplies to the real platform. A missing service does
// nothing (and NumLock then reads as on, so nothing is switched).
struct DesktopServices {
    std::function<void(const QString& helpFile, const QString& topic)> showHelp;
    std::function<bool()> numLockOnOrHeld;
    std::function<void()> switchNumLockOn;
};

class QtPlatform final : public Platform {
public:
    // `forms` are the user's regional forms (RegionalFormsOf the system's locale).
    explicit QtPlatform(DesktopServices services, Locale forms = Locale::UnitedStates())
        : services_(std::move(services)), forms_(std::move(forms)) {}

    MessageAnswer ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void Beep() override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    void SetClipboardImage(const QImage& image) override;
    QString UserConfigFolder() override;
    QSize ScreenSize() override;
    bool IsNumLockOnOrHeld() override;
    void SwitchNumLockOn() override;
    void ProcessPendingEvents() override;
    void SetBusyPointer(bool busy) override;
    void PlaceOnTop(QWidget* window, QPoint position) override;
    void ShowHelp(const QString& helpFile, const QString& topic) override;
    std::optional<QString> ChooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<QString> ChooseFileToSave(const FileDialogRequest& request) override;
    std::optional<PrintJob> ChoosePrinter(int copies) override;
    const Clock& LocalClock() override { return clock_; }
    const Locale& RegionalForms() override { return forms_; }

private:
    DesktopServices services_;
    SystemClock clock_;
    Locale forms_;
    bool busy_ = false;
};

}  // namespace quorvex
