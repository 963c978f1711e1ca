#include "widgets/text_control.h"

#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

#include "widgets/result_box.h"

namespace quorvex {

std::optional<TextControl> TextControl::Of(QWidget* widget) {
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return TextControl(field);
    if (auto* box = qobject_cast<ResultBox*>(widget))
        return TextControl(box);
    return std::nullopt;
}

QWidget* TextControl::widget() const {
    return field_ != nullptr ? static_cast<QWidget*>(field_) : box_;
}

QString TextControl::text() const {
    return field_ != nullptr ? field_->text() : box_->text();
}

void TextControl::setText(const QString& text) {
    if (field_ != nullptr)
        field_->setText(text);
    else
        box_->setText(text);
}

void TextControl::clear() {
    if (field_ != nullptr)
        field_->clear();
    else
        box_->clear();
}

QString TextControl::selectedText() const {
    return field_ != nullptr ? field_->selectedText() : box_->selectedText();
}

bool TextControl::hasSelectedText() const {
    return field_ != nullptr ? field_->hasSelectedText() : box_->hasSelectedText();
}

void TextControl::replaceSelection(const QString& text) {
    if (field_ != nullptr)
        field_->insert(text);
    else
        box_->replaceSelection(text);
}

void TextControl::removeSelection() {
    if (!hasSelectedText())
        return;
    if (field_ != nullptr)
        field_->del();
    else
        box_->replaceSelection({});
}

void TextControl::selectAll() {
    if (field_ != nullptr)
        field_->selectAll();
    else
        box_->selectAll();
}

void TextControl::deselect() {
    if (field_ != nullptr) {
        field_->deselect();
    } else {
        QTextCursor cursor = box_->textCursor();
        cursor.clearSelection();
        box_->setTextCursor(cursor);
    }
}

bool TextControl::isUndoAvailable() const {
    return field_ != nullptr ? field_->isUndoAvailable() : box_->document()->isUndoAvailable();
}

void TextControl::undo() {
    if (field_ != nullptr)
        field_->undo();
    else
        box_->undo();
}

QString TextControl::tag() const {
    return widget()->property("tag").toString();
}

}  // namespace quorvex
