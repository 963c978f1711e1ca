#pragma once
// The real desktop behind the platform seam.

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

private:
    bool busy_ = false;
};

}  // namespace quorvex
