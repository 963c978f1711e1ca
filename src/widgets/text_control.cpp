/*
 * Wraps a pointer to a line edit, text edit or plain text edit in one variant, so the Edit
 * commands can act on whichever control has the focus without knowing its kind. Of picks the kind
 * with qobject_cast. Each method visits the variant and uses a compile-time branch: the line edit
 * gets its own call, and either box goes through its text cursor or document. Edit tags are kept
 * on the widget as an int dynamic property, so any widget can carry one, and a widget without one
 * reads as None.
 */
#include "widgets/text_control.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVariant>
#include <type_traits>

namespace quorvex {

namespace {

// The dynamic property that holds a control's tag.
constexpr char kEditTagProperty[] = "editTag";

// The branch is chosen at compile time: each visit lambda is instantiated once per alternative, so
// a call that only one kind has must sit in the branch the other kinds never compile.
template <typename Control>
constexpr bool kIsLine = std::is_same_v<Control, QLineEdit*>;

// Changes a box's cursor (its selection) and puts it back.
template <typename Box, typename Change>
void ChangeCursor(Box* box, Change change) {
    // textCursor returns a copy, so a change takes effect only once the cursor is set back.
    QTextCursor cursor = box->textCursor();
    change(cursor);
    box->setTextCursor(cursor);
}

}  // namespace

void SetEditTag(QWidget* control, EditTag tag) {
    // The tag is stored as an int inside a QVariant; EditTagOf casts it back to the enum.
    control->setProperty(kEditTagProperty, static_cast<int>(tag));
}

EditTag EditTagOf(const QWidget* control) {
    const QVariant tag = control->property(kEditTagProperty);
    // An invalid QVariant means the property was never set.
    return tag.isValid() ? static_cast<EditTag>(tag.toInt()) : EditTag::None;
}

void FilterTextControls(const QWidget& area, QObject* filter) {
    // findChildren searches recursively, so controls in nested widgets get the filter too;
    // controls added after this call do not.
    for (QLineEdit* field : area.findChildren<QLineEdit*>())
        field->installEventFilter(filter);
    for (QTextEdit* box : area.findChildren<QTextEdit*>())
        box->installEventFilter(filter);
    for (QPlainTextEdit* box : area.findChildren<QPlainTextEdit*>())
        box->installEventFilter(filter);
}

std::optional<TextControl> TextControl::Of(QWidget* widget) {
    // Each cast tests one class. A widget of none of the three kinds, or a null one, gives
    // nullopt.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return TextControl(field);
    if (auto* box = qobject_cast<QTextEdit*>(widget))
        return TextControl(box);
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
        return TextControl(box);
    return std::nullopt;
}

// A text edit and a plain text edit share the calls used here, so each
// function below has two branches: the line edit, and either box.

QWidget* TextControl::widget() const {
    // Every alternative is a QWidget subclass, so each converts to QWidget* the same way.
    return std::visit([](auto* control) -> QWidget* { return control; }, control_);
}

QString TextControl::text() const {
    return std::visit(
        [](auto* control) {
            if constexpr (kIsLine<decltype(control)>)
                return control->text();
            else
                return control->toPlainText();
        },
        control_);
}

void TextControl::setText(const QString& text) {
    std::visit(
        [&](auto* control) {
            if constexpr (kIsLine<decltype(control)>)
                control->setText(text);
            else
                control->setPlainText(text);
        },
        control_);
}

void TextControl::clear() {
    std::visit([](auto* control) { control->clear(); }, control_);
}

QString TextControl::selectedText() const {
    return std::visit(
        [](auto* control) {
            // QTextCursor::selectedText marks line breaks with U+2029, and replacing them gives
            // the same "\n" endings as multi-line text elsewhere.
            if constexpr (kIsLine<decltype(control)>) {
                return control->selectedText();
            } else {
                // The selection's own paragraph marks become ordinary line breaks.
                return control->textCursor().selectedText().replace(QChar::ParagraphSeparator,
                                                                    QLatin1Char('\n'));
            }
        },
        control_);
}

bool TextControl::hasSelectedText() const {
    return std::visit(
        [](auto* control) {
            if constexpr (kIsLine<decltype(control)>)
                return control->hasSelectedText();
            else
                return control->textCursor().hasSelection();
        },
        control_);
}

void TextControl::insert(const QString& text) {
    std::visit(
        [&](auto* control) {
            if constexpr (kIsLine<decltype(control)>) {
                // QLineEdit::insert replaces the selection and records the change for undo.
                control->insert(text);
            } else {
                // Through the cursor, which a read-only result box still takes.
                ChangeCursor(control, [&](QTextCursor& cursor) { cursor.insertText(text); });
            }
        },
        control_);
}

void TextControl::removeSelection() {
    // Returns early when nothing is selected, so the line edit's del does not delete the character
    // after the cursor instead.
    if (!hasSelectedText())
        return;
    std::visit(
        [](auto* control) {
            if constexpr (kIsLine<decltype(control)>) {
                control->del();
            } else {
                // removeSelectedText on the cursor is recorded in the document's undo stack, as
                // typing would be.
                ChangeCursor(control, [](QTextCursor& cursor) { cursor.removeSelectedText(); });
            }
        },
        control_);
}

void TextControl::selectAll() {
    std::visit([](auto* control) { control->selectAll(); }, control_);
}

void TextControl::deselect() {
    std::visit(
        [](auto* control) {
            if constexpr (kIsLine<decltype(control)>) {
                control->deselect();
            } else {
                // clearSelection moves the anchor to the cursor's position, so the cursor stays
                // where the selection ended.
                ChangeCursor(control, [](QTextCursor& cursor) { cursor.clearSelection(); });
            }
        },
        control_);
}

bool TextControl::isUndoAvailable() const {
    return std::visit(
        [](auto* control) {
            // Both box kinds keep their undo history in their document, not in the widget.
            if constexpr (kIsLine<decltype(control)>)
                return control->isUndoAvailable();
            else
                return control->document()->isUndoAvailable();
        },
        control_);
}

void TextControl::undo() {
    // All three kinds have undo() under the same name, so no branch is needed.
    std::visit([](auto* control) { control->undo(); }, control_);
}

EditTag TextControl::tag() const {
    // The tag lives on the widget, so every TextControl for the same widget sees the same tag.
    return EditTagOf(widget());
}

}  // namespace quorvex
