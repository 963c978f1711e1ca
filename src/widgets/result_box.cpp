#include "widgets/result_box.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

namespace quorvex {

ResultBox::ResultBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
    document()->setDocumentMargin(1);
    connect(document(), &QTextDocument::contentsChanged, this, &ResultBox::centreVertically);
}

QString ResultBox::text() const {
    // The document's own line and frame marks become line ends, as
    // toPlainText makes them; every other character stays as written.
    constexpr char16_t kFrameStart = 0xfdd0;
    constexpr char16_t kFrameEnd = 0xfdd1;
    QString text = document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == kFrameStart ||
            c == kFrameEnd)
            c = QLatin1Char('\n');
    }
    return text;
}

void ResultBox::setText(const QString& text) {
    setPlainText(text);
}

QMenu* ResultBox::MakeContextMenu() {
    auto* menu = new QMenu(this);
    menu->addAction(tr("&Copy"), this, &QTextEdit::copy)->setEnabled(hasSelectedText());
    menu->addSeparator();
    menu->addAction(tr("Select All"), this, &QTextEdit::selectAll)->setEnabled(!text().isEmpty());
    return menu;
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(MakeContextMenu());
    menu->exec(event->globalPos());
}

void ResultBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    centreVertically();
}

void ResultBox::centreVertically() {
    // The margin is taken off the viewport first, so the document is laid out
    // at the box's whole height before the room left over is measured.
    const int boxHeight = height() - 2 * frameWidth();
    const int textHeight = int(std::ceil(document()->size().height()));
    const int top = std::max(0, (boxHeight - textHeight) / 2);
    if (viewportMargins().top() != top)
        setViewportMargins(0, top, 0, 0);
}

}  // namespace quorvex
