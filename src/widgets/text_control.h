#pragma once
// One view of the program's two kinds of text control, the entry fields
// (line edits) and the result boxes, for the commands that work on whichever
// has the focus: the Edit menu's commands and the Delete key's rule.

#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace quorvex {

class ResultBox;

class TextControl {
public:
    // The text control `widget` is, if it is one.
    static std::optional<TextControl> Of(QWidget* widget);

    QWidget* widget() const;
    QString text() const;
    void setText(const QString& text);
    // Empties the control as an edit that Undo can take back.
    void clear();
    QString selectedText() const;
    bool hasSelectedText() const;
    // Replaces the selection with `text`.
    void replaceSelection(const QString& text);
    void removeSelection();
    void selectAll();
    void deselect();
    bool isUndoAvailable() const;
    void undo();
    // The control's tag, which changes the Edit menu's rules for it.
    QString tag() const;

private:
    explicit TextControl(QLineEdit* field) : field_(field) {}
    explicit TextControl(ResultBox* box) : box_(box) {}

    QLineEdit* field_ = nullptr;
    ResultBox* box_ = nullptr;
};

}  // namespace quorvex
