#pragma once
// The keyboard map: every key of every window on one page, read from the
// windows themselves (their menu items, window commands, buttons and field
// captions), so the page always says what the keys do now.

#include <QString>
#include <vector>

class QWidget;

namespace quorvex {

// One key of a window: the command as its caption reads without the access
// key's mark ("File > Print", "Close Window"), and its keys in the desktop's
// words ("Ctrl+P", "Alt+F, P").
struct KeyboardEntry {
    QString command;
    QString keys;
};

struct KeyboardSection {
    QString window;
    std::vector<KeyboardEntry> entries;
};

// The keys of `window`: its menu bar's menus and items (access keys and
// shortcuts), its other actions that have a shortcut, its buttons and
// options with an access key, and the captions whose access key moves to a
// field.
KeyboardSection ReadKeys(const QWidget& window, const QString& title);

// A caption without its access key's mark: "Save &As" reads "Save As",
// "R&&D" reads "R&D".
QString PlainCaption(const QString& caption);

// The page: a heading and a table of commands and keys for each window.
QString KeyboardMapHtml(const std::vector<KeyboardSection>& sections);

}  // namespace quorvex
