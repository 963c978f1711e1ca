#pragma once
// The real desktop behind the platform seam.

#include <QPointer>

#include "app/help/help_viewer.h"
#include "app/platform.h"

namespace quorvex {

class QtPlatform final : public Platform {
public:
    MessageAnswer ShowMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void Beep() override;
    QString ClipboardText() override;
    void SetClipboardText(const QString& text) override;
    QString UserConfigFolder() override;
    QSize ScreenSize() override;
    bool IsNumLockOnOrHeld() override;
    void SwitchNumLockOn() override;
    void ProcessPendingEvents() override;
    void SetBusyPointer(bool busy) override;
    void PlaceOnTop(QWidget* window, QPoint position) override;
    void ShowHelp(const QString& helpFile, const QString& topic) override;

private:
    bool busy_ = false;
    // The one help viewer window, built on first use.
    QPointer<HelpViewer> helpViewer_;
};

}  // namespace quorvex
