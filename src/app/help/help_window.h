#pragma once
// The program's one help viewer window: built on the first request, reused
// while it is open, and built anew after the user has closed it.

#include <QPointer>
#include <QString>

namespace quorvex {

class HelpViewer;

class HelpWindow {
public:
    // Shows `helpFile` at `topic` (its start when empty) and brings the
    // window to the front.
    void Show(const QString& helpFile, const QString& topic);

private:
    QPointer<HelpViewer> viewer_;
};

}  // namespace quorvex
