#pragma once
// One view of the program's three kinds of text control, the entry fields
// (line edits), the result boxes (text edits) and the multi-line boxes (plain
// text edits), for the commands that work on whichever has the focus: the Edit
// menu's commands and the Delete key's rule.

#include <QString>
#include <optional>
#include <variant>

#include "widgets/edit_menu_rules.h"

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

namespace quorvex {

// Gives a control its tag for the Edit menu's rules, where it is built.
void SetEditTag(QWidget* control, EditTag tag);
// The control's tag; EditTag::None when it was given none.
EditTag EditTagOf(const QWidget* control);

// Puts `filter` on every text control inside `area`: line edits, text edits
// and plain text edits.
void FilterTextControls(const QWidget& area, QObject* filter);

class TextControl {
public:
    // The text control `widget` is, if it is one.
    static std::optional<TextControl> Of(QWidget* widget);

    QWidget* widget() const;
    QString text() const;
    // Replaces the whole text as the program writes it: Undo cannot take it back.
    void setText(const QString& text);
    // Empties the control.
    void clear();
    // The selected text, its lines ended by "\n".
    QString selectedText() const;
    bool hasSelectedText() const;
    // Types `text` over the selection (at the cursor when nothing is
    // selected), as an edit Undo can take back.
    void insert(const QString& text);
    void removeSelection();
    void selectAll();
    void deselect();
    bool isUndoAvailable() const;
    void undo();
    EditTag tag() const;

private:
    using Control = std::variant<QLineEdit*, QTextEdit*, QPlainTextEdit*>;
    explicit TextControl(Control control) : control_(control) {}

    Control control_;
};

}  // namespace quorvex
