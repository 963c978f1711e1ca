/*
 * Builds a window's keyboard section by reading its widgets, and renders sections as one HTML
 * page. KeyReader fills the section in a fixed order: the menu bar, then the window's other
 * actions, then buttons, then captions. Each menu-bar and menu action it visits goes into seen_,
 * and readWindowActions skips those, so menus must be read first or their items would be listed
 * twice. An entry's keys are joined with " or ", and a menu item's keys end with its access chain
 * ("Alt+F, P").
 */
#include "widgets/keyboard_map.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>

#include "widgets/grid_keys.h"

namespace quorvex {

namespace {

// NativeText gives the desktop's own spelling of the key, the form the page shows.
QString KeyText(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

// "Alt+F" for "&File"; empty when the caption has no access key.
QString AccessKey(const QString& caption) {
    // mnemonic gives an empty sequence when the caption has no access-key mark, which becomes an
    // empty string here.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QString() : KeyText(key);
}

// The access key's letter alone, as it is pressed in an open menu: "P".
QString AccessLetter(const QString& caption) {
    const QKeySequence key = QKeySequence::mnemonic(caption);
    // key[0].key() drops the modifiers of the first key, so the Alt of "Alt+P" goes and only "P"
    // is spelled.
    return key.isEmpty() ? QString() : KeyText(QKeySequence(key[0].key()));
}

class KeyReader {
public:
    KeyReader(const QWidget& window, KeyboardSection& section)
        : window_(window), section_(section) {}

    void Read() {
        // findChild searches all descendants and takes the first menu bar it finds; a window
        // without one skips this step.
        if (const auto* bar = window_.findChild<QMenuBar*>())
            readMenuBar(*bar);
        readWindowActions();
        readButtons();
        readCaptions();
    }

private:
    void add(const QString& command, const QStringList& keys) {
        section_.entries.push_back({command, keys.join(QStringLiteral(" or "))});
    }

    void readMenuBar(const QMenuBar& bar) {
        for (const QAction* entry : bar.actions()) {
            // Hidden entries and separators are left out; entries on the bar are not checked for
            // empty text.
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            seen_.insert(entry);
            const QString caption = PlainCaption(entry->text());
            const QString open = AccessKey(entry->text());
            // A menu's access key ("Alt+F") is handed down as the way to open it, and starts the
            // chain for its items.
            if (entry->menu() != nullptr) {
                readMenu(*entry->menu(), caption, open);
            } else {
                // An item that stands on the menu bar itself.
                QStringList keys;
                if (!open.isEmpty())
                    keys << open;
                for (const QKeySequence& shortcut : entry->shortcuts())
                    keys << KeyText(shortcut);
                add(caption, keys);
            }
        }
    }

    // `open` is the keys that open `menu`, empty when none does.
    void readMenu(const QMenu& menu, const QString& path, const QString& open) {
        for (const QAction* item : menu.actions()) {
            if (item->isSeparator() || !item->isVisible() || item->text().isEmpty())
                continue;
            seen_.insert(item);
            const QString caption = path + QStringLiteral(" > ") + PlainCaption(item->text());
            const QString letter = AccessLetter(item->text());
            // The chain grows one letter per level: "Alt+F" and "E" give "Alt+F, E", and an item
            // "X" in that submenu then gives "Alt+F, E, X". If the menu has no opening keys or the
            // item no letter, the chain is empty for the item and everything below it.
            const QString reach = open.isEmpty() || letter.isEmpty()
                                      ? QString()
                                      : open + QStringLiteral(", ") + letter;
            if (item->menu() != nullptr) {
                // A submenu gets no entry of its own; only the items inside it are listed, under
                // the longer path.
                readMenu(*item->menu(), caption, reach);
                continue;
            }
            // Shortcuts come before the access chain: "Ctrl+P or Alt+F, P". An item with neither
            // still gets an entry, shown with a dash.
            QStringList keys;
            for (const QKeySequence& shortcut : item->shortcuts())
                keys << KeyText(shortcut);
            if (!reach.isEmpty())
                keys << reach;
            add(caption, keys);
        }
    }

    // Commands of the window that stand in no menu: they have a key, or
    // they would not be reachable at all.
    void readWindowActions() {
        for (const QAction* action : window_.findChildren<QAction*>()) {
            // findChildren is recursive, so actions anywhere under the window are seen. One
            // without a shortcut is left out, since it has no key to list, as is one without text.
            if (seen_.contains(action) || action->shortcuts().isEmpty() || action->text().isEmpty())
                continue;
            QStringList keys;
            for (const QKeySequence& shortcut : action->shortcuts())
                keys << KeyText(shortcut);
            add(PlainCaption(action->text()), keys);
        }
    }

    void readButtons() {
        for (const QAbstractButton* button : window_.findChildren<QAbstractButton*>()) {
            const QString key = AccessKey(button->text());
            // isVisibleTo asks whether the button would show when the window does, so a window not
            // yet on screen can still be read.
            if (key.isEmpty() || !button->isVisibleTo(&window_))
                continue;
            // Radio and check buttons are labelled options; every other button, tool buttons
            // included, is a button.
            const bool option = qobject_cast<const QRadioButton*>(button) != nullptr ||
                                qobject_cast<const QCheckBox*>(button) != nullptr;
            add(PlainCaption(button->text()) +
                    (option ? QStringLiteral(" (option)") : QStringLiteral(" (button)")),
                {key});
        }
    }

    // A caption with an access key moves the focus to its field.
    void readCaptions() {
        for (const QLabel* caption : window_.findChildren<QLabel*>()) {
            const QString key = AccessKey(caption->text());
            // A caption without a buddy has nowhere to move the focus, so its access key is not
            // listed.
            if (key.isEmpty() || caption->buddy() == nullptr || !caption->isVisibleTo(&window_))
                continue;
            add(PlainCaption(caption->text()) + QStringLiteral(" (field)"), {key});
        }
    }

    const QWidget& window_;
    KeyboardSection& section_;
    // Actions already listed from the menus; filled by readMenuBar and readMenu, read by
    // readWindowActions.
    QSet<const QAction*> seen_;
};

}  // namespace

// The title becomes the section's heading on the page; the entries keep the order KeyReader added
// them.
KeyboardSection ReadKeys(const QWidget& window, const QString& title) {
    KeyboardSection section{title, {}};
    KeyReader(window, section).Read();
    return section;
}

QString PlainCaption(const QString& caption) {
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" stands for one "&"; a single "&" marks the access key.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        // After an "&" was skipped, this adds the character that follows it: "&A" adds "A", "&&"
        // adds one "&". A lone "&" at the very end is dropped. trimmed then removes outer spaces.
        plain += caption[i];
    }
    return plain.trimmed();
}

QString KeyboardMapHtml(const std::vector<KeyboardSection>& sections) {
    QString page = QStringLiteral(
        "<h1>Keyboard Map</h1>"
        "<p>Every key of every window. A key with a comma is pressed in turn: "
        "\"Alt+F, P\" opens the File menu, then chooses its item with the "
        "underlined P. Commands without a key are chosen from their menu.</p>");
    for (const KeyboardSection& section : sections) {
        page += QStringLiteral(
                    "<h2>%1</h2><table border=\"1\" cellpadding=\"3\" "
                    "cellspacing=\"0\"><tr><th align=\"left\">Command</th>"
                    "<th align=\"left\">Keys</th></tr>")
                    .arg(section.window.toHtmlEscaped());
        for (const KeyboardEntry& entry : section.entries) {
            // Both the command and the keys are HTML-escaped, so a caption's "&" or "<" shows as
            // typed; an empty key list shows a dash.
            page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                        .arg(entry.command.toHtmlEscaped(), entry.keys.isEmpty()
                                                                ? QStringLiteral("&mdash;")
                                                                : entry.keys.toHtmlEscaped());
        }
        page += QStringLiteral("</table>");
    }
    // The grid keys come once, after every window's table, not per window.
    page += QStringLiteral("<h2>Grids</h2><p>%1</p>").arg(kGridKeysSummary.toHtmlEscaped());
    return page;
}

}  // namespace quorvex
