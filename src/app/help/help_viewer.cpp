/*
 * Builds a top-level help window with Back, Forward and Home buttons above a splitter that holds a
 * contents tree and a text browser. ShowFile reads the file only when its absolute URL differs
 * from fileUrl_, then jumps to the topic. loadFile checks the file, points the browser at it and
 * rebuilds the contents from the loaded document. Each change of the browser's source selects the
 * matching contents entry. A failed load clears fileUrl_, and openTopic and goHome do nothing
 * while fileUrl_ is empty.
 */
#include "app/help/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "widgets/control_names.h"
#include "widgets/control_style.h"

namespace quorvex {

namespace {

// Where the contents entry keeps the id of its section.
constexpr int kAnchorRole = Qt::UserRole;

}  // namespace

// Qt::Window keeps this a separate top-level window even when it has a parent.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    NameControl(this, QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Quorvex Help"));
    setFont(SansFont(8.25, false));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    // The buttons must exist before buildPanes, which connects their signals to the browser.
    buildButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(forwardButton_);
    buttons->addWidget(homeButton_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    buildPanes();
    auto* panes = new QSplitter(Qt::Horizontal, this);
    panes->setObjectName(QStringLiteral("Helppanes"));
    panes->setChildrenCollapsible(false);
    panes->addWidget(contentsList_);
    panes->addWidget(pageView_);
    panes->setStretchFactor(1, 1);
    // The starting widths are 220 and 600 pixels; with the stretch factor on the page, any extra
    // width goes to the page.
    panes->setSizes({220, 600});
    layout->addWidget(panes, 1);

    resize(840, 600);
}

void HelpViewer::buildButtons() {
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    NameControl(backButton_, QStringLiteral("Backbutton"));
    forwardButton_ = new QPushButton(QStringLiteral("&Forward"), this);
    NameControl(forwardButton_, QStringLiteral("Forwardbutton"));
    homeButton_ = new QPushButton(QStringLiteral("&Home"), this);
    NameControl(homeButton_, QStringLiteral("Homebutton"));
    homeButton_->setToolTip(QStringLiteral("The start of the guide and its contents"));
    // All three start disabled: the browser's history signals turn Back and Forward on, and a
    // successful loadFile turns Home on.
    for (QPushButton* button : {backButton_, forwardButton_, homeButton_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
}

void HelpViewer::buildPanes() {
    contentsList_ = new QTreeWidget(this);
    contentsList_->setAccessibleName(QStringLiteral("Contents"));
    NameControl(contentsList_, QStringLiteral("Helpcontents"));
    contentsList_->setHeaderLabel(QStringLiteral("Contents"));
    contentsList_->header()->setSectionsClickable(false);
    contentsList_->setRootIsDecorated(true);
    contentsList_->setMinimumWidth(140);

    pageView_ = new QTextBrowser(this);
    pageView_->setAccessibleName(QStringLiteral("Help page"));
    NameControl(pageView_, QStringLiteral("Helptext"));
    pageView_->setOpenLinks(true);
    // Links are followed inside this view; none is passed to the desktop's browser.
    pageView_->setOpenExternalLinks(false);
    pageView_->setFont(SansFont(9.75, false));

    connect(backButton_, &QPushButton::clicked, pageView_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, pageView_, &QTextBrowser::forward);
    connect(homeButton_, &QPushButton::clicked, this, &HelpViewer::goHome);
    connect(pageView_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(pageView_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    // Any move, whether by link, Back, Forward or Home, brings the contents selection into step
    // with the page shown.
    connect(pageView_, &QTextBrowser::sourceChanged, this, &HelpViewer::selectContentsEntry);
    // Moving through the list with the arrow keys reads the sections one by one;
    // a click on the entry already selected goes back to its heading.
    connect(contentsList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The current item is null after the list is cleared or the selection reset.
        if (item != nullptr) {
            openTopic(item->data(0, kAnchorRole).toString());
        }
    });
    // itemClicked fires even on the item that is already current, where currentItemChanged does
    // not.
    connect(contentsList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { openTopic(item->data(0, kAnchorRole).toString()); });
}

void HelpViewer::ShowFile(const QString& path, const QString& topic) {
    const QFileInfo info(path);
    // Comparing absolute file URLs treats a relative and an absolute path to one file as the same
    // file. An empty fileUrl_ forces a fresh load, so a file restored after a failure is tried
    // again.
    if (fileUrl_.isEmpty() || fileUrl_ != QUrl::fromLocalFile(info.absoluteFilePath())) {
        loadFile(path);
    }
    // The load may have failed; a topic is only opened when a file is shown.
    if (HasFile() && !topic.isEmpty()) {
        openTopic(topic);
    }
}

void HelpViewer::loadFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        showProblem(QStringLiteral("The help file %1 could not be found.").arg(path));
        return;
    }
    // The file is opened only to prove it can be read and is closed at once; the browser reads it
    // itself through setSource.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showProblem(QStringLiteral("The help file %1 could not be read.").arg(path));
        return;
    }
    file.close();

    fileUrl_ = QUrl::fromLocalFile(info.absoluteFilePath());
    pageView_->setSource(fileUrl_, QTextDocument::HtmlResource);
    // The guide's start is the way home; nothing before it to go back to.
    pageView_->clearHistory();
    homeButton_->setEnabled(true);
    // This must follow setSource, because it reads the document that setSource has just loaded.
    buildContents();
}

void HelpViewer::showProblem(const QString& text) {
    // With fileUrl_ empty, HasFile is false and the next ShowFile reads the file again.
    fileUrl_.clear();
    anchors_.clear();
    contentsList_->clear();
    // The path is escaped, so a name holding < or & shows as written.
    pageView_->setHtml(QStringLiteral("<h2>Quorvex Help</h2><p>%1</p><p>The guide is the file "
                                      "quorvex.hlp beside the program; install the program "
                                      "again to restore it.</p>")
                           .arg(text.toHtmlEscaped()));
    pageView_->clearHistory();
    homeButton_->setEnabled(false);
}

void HelpViewer::buildContents() {
    // Blocking the signals keeps clear() and the new items from firing currentItemChanged, which
    // would navigate.
    const QSignalBlocker quiet(contentsList_);
    contentsList_->clear();
    anchors_.clear();
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = pageView_->document()->begin(); block.isValid(); block = block.next()) {
        QStringList names;
        // Every anchor in the file goes into anchors_, including those outside headings, so
        // openTopic accepts any id that the file holds.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            names += piece.fragment().charFormat().anchorNames();
        }
        for (const QString& name : names) {
            anchors_.insert(name);
        }

        const int level = block.blockFormat().headingLevel();
        // Only second- and third-level headings that carry an id become entries; for example, an
        // h3 without an id is skipped.
        if ((level != 2 && level != 3) || names.isEmpty()) {
            continue;
        }
        // Each h3 hangs under the latest h2; an h3 that comes before any h2 becomes a top-level
        // entry. For example, h2 A, h3 B, h3 C, h2 D gives A{B, C} and D.
        auto* item = (level == 2 || section == nullptr) ? new QTreeWidgetItem(contentsList_)
                                                        : new QTreeWidgetItem(section);
        item->setText(0, block.text().simplified());
        // When a heading carries several ids, its first id is the one stored.
        item->setData(0, kAnchorRole, names.front());
        if (level == 2) {
            section = item;
        }
    }
    contentsList_->expandAll();
}

void HelpViewer::openTopic(const QString& topic) {
    // An unknown id is ignored, and the page stays where it was.
    if (!HasFile() || !anchors_.contains(topic)) {
        return;
    }
    QUrl url = fileUrl_;
    // The fragment makes the browser scroll to that anchor within the same file.
    url.setFragment(topic);
    pageView_->setSource(url);
}

void HelpViewer::goHome() {
    if (!HasFile()) {
        return;
    }
    pageView_->setSource(fileUrl_);
    // The scroll is reset by hand so that Home returns to the top even when the file is already
    // the source.
    pageView_->verticalScrollBar()->setValue(0);
}

void HelpViewer::selectContentsEntry(const QUrl& source) {
    // Without the blocker, setCurrentItem would fire currentItemChanged, calling openTopic and
    // setSource once more.
    const QSignalBlocker quiet(contentsList_);
    const QString anchor = source.fragment();
    for (QTreeWidgetItemIterator it(contentsList_); *it != nullptr; ++it) {
        // An empty fragment never matches, so the start of the guide leaves no entry selected.
        if (!anchor.isEmpty() && (*it)->data(0, kAnchorRole).toString() == anchor) {
            contentsList_->setCurrentItem(*it);
            return;
        }
    }
    contentsList_->clearSelection();
    // Making no item current lets a later arrow key or click on the former entry count as a
    // change.
    contentsList_->setCurrentItem(nullptr);
}

bool HelpViewer::event(QEvent* event) {
    // F1 asks for help; this window is the help, so it takes the key for itself
    // rather than let an application-wide help shortcut open the guide again.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // Accepting the override makes F1 arrive as an ordinary key press, which keyPressEvent
        // then swallows.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quorvex
