#include "app/help/support_window.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/twips.h"

namespace quorvex {

QPoint SupportWindowPlace(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

QString SupportNotice() {
    // No names, telephone numbers or addresses: the notice must stay true for
    // every copy, wherever it came from.
    const QStringList paragraphs = {
        QStringLiteral("For technical support....."),
        QStringLiteral("During the first 90 days after you install Quorvex, send your question "
                       "in writing to whoever supplied your copy. Please give the version and "
                       "date shown by Help, TechInfo, what you typed and what the program "
                       "showed."),
        QStringLiteral("After the first 90 days, users of the current version are supported in "
                       "the same way."),
        QStringLiteral("Requests are normally answered within 24 hours."),
        QStringLiteral("Newsletter: news flashes and upgrade announcements are published in the "
                       "release notes that come with each new version of Quorvex."),
    };
    QString notice = paragraphs.front();
    for (qsizetype i = 1; i < paragraphs.size(); ++i) {
        notice += QStringLiteral("\r\n\r\n") + paragraphs[i];
    }
    return notice;
}

SupportWindow::SupportWindow(QSize screenSize, QWidget* parent) : QDialog(parent) {
    NameControl(this, QStringLiteral("Support"));
    setWindowTitle(QStringLiteral("Technical Support"));
    // A fixed dialog frame: a title and a close box, no resizing, no minimise
    // or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFont(SansFont(8.25, true));
    // The system's window colour: the background of the desktop's document
    // areas, white on most desktops.
    SetBackground(this, palette().color(QPalette::Base));
    // The size is the window's inside, so that the Close button at the foot of
    // the layout is never cut off by the title bar.
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));

    buildNotice();
    buildCloseButton();

    move(SupportWindowPlace(screenSize, size()));
}

void SupportWindow::buildNotice() {
    noticeLabel_ = new QLabel(this);
    NameControl(noticeLabel_, QStringLiteral("Label1"));
    PlaceTwips(noticeLabel_, 180, 150, 8235, 3645);
    noticeLabel_->setFont(SansFont(9.75, true));
    noticeLabel_->setTextFormat(Qt::PlainText);
    noticeLabel_->setWordWrap(true);
    noticeLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    noticeLabel_->setText(SupportNotice());
}

void SupportWindow::buildCloseButton() {
    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    NameControl(closeButton_, QStringLiteral("Closebutton"));
    PlaceTwips(closeButton_, 3900, 3900, 975, 405);
    // Enter anywhere in the window presses it.
    closeButton_->setDefault(true);
    closeButton_->setAutoDefault(true);
    closeButton_->setFocus(Qt::OtherFocusReason);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace quorvex
