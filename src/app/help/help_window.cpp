/*
 * Show builds the viewer when the QPointer is null, on first use or after deletion, then loads the
 * file and raises the window.
 */
#include "app/help/help_window.h"

#include "app/help/help_viewer.h"
#include "widgets/side_window.h"

namespace quorvex {

void HelpWindow::Show(const QString& helpFile, const QString& topic) {
    if (viewer_ == nullptr) {
        viewer_ = new HelpViewer;
        FitOutSideWindow(*viewer_);
    }
    viewer_->ShowFile(helpFile, topic);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

}  // namespace quorvex
