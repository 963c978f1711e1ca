#pragma once
// A result box: a bold, centred box that the program writes its answers into.
// The user cannot type into it, but can select and copy its text; a line too
// long for the box wraps onto the next line instead of running off its edge,
// and a short answer sits in the middle of the box. Its context menu offers
// only Copy and Select All, so nothing but the program's own commands changes
// the answer the next calculation may work on.

#include <QString>
#include <QTextEdit>

class QMenu;

namespace quorvex {

class ResultBox : public QTextEdit {
    Q_OBJECT

public:
    explicit ResultBox(QWidget* parent);

    // The text as the program wrote it, lines ended by "\n": the no-break
    // space of a money form ("888,49\u00A0\u20AC") stays one, where
    // toPlainText would make it a plain space.
    QString text() const;
    void setText(const QString& text);
    bool hasSelectedText() const { return textCursor().hasSelection(); }
    // The context menu: Copy and Select All. The caller owns it.
    QMenu* MakeContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Centres the text block vertically while it fits the box.
    void centreVertically();
};

}  // namespace quorvex
