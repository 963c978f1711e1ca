/*
 * Builds a top-level window that shows the given HTML page in a text browser, with a Close button
 * at the bottom right that closes the window.
 */
#include "app/help/keyboard_map_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quorvex {

KeyboardMapWindow::KeyboardMapWindow(const QString& page, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("KeyboardMap"));
    setWindowTitle(QStringLiteral("Keyboard Map"));

    pageView_ = new QTextBrowser(this);
    pageView_->setObjectName(QStringLiteral("KeyboardMapPage"));
    pageView_->setAccessibleName(QStringLiteral("Keyboard map"));
    pageView_->setHtml(page);
    // Tab leaves the page for the button rather than walking its text.
    pageView_->setTabChangesFocus(true);

    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("KeyboardMapCloseButton"));
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    // The stretch pushes the Close button to the right edge.
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pageView_);
    layout->addLayout(buttons);

    resize(640, 720);
    // Focus is set only after the button exists, so the page, not the button, starts with the
    // keys.
    pageView_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvex
