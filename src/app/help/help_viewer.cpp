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

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    NameControl(this, QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Quorvex Help"));
    setFont(SansFont(8.25, false));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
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
    panes->addWidget(contents_);
    panes->addWidget(browser_);
    panes->setStretchFactor(1, 1);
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
    for (QPushButton* button : {backButton_, forwardButton_, homeButton_}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
}

void HelpViewer::buildPanes() {
    contents_ = new QTreeWidget(this);
    NameControl(contents_, QStringLiteral("Helpcontents"));
    contents_->setHeaderLabel(QStringLiteral("Contents"));
    contents_->header()->setSectionsClickable(false);
    contents_->setRootIsDecorated(true);
    contents_->setMinimumWidth(140);

    browser_ = new QTextBrowser(this);
    NameControl(browser_, QStringLiteral("Helptext"));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setFont(SansFont(9.75, false));

    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(homeButton_, &QPushButton::clicked, this, &HelpViewer::goHome);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::selectContentsEntry);
    // Moving through the list with the arrow keys reads the sections one by one;
    // a click on the entry already selected goes back to its heading.
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr) {
            openTopic(item->data(0, kAnchorRole).toString());
        }
    });
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { openTopic(item->data(0, kAnchorRole).toString()); });
}

void HelpViewer::ShowFile(const QString& path, const QString& topic) {
    const QFileInfo info(path);
    if (fileUrl_.isEmpty() || fileUrl_ != QUrl::fromLocalFile(info.absoluteFilePath())) {
        loadFile(path);
    }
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        showProblem(QStringLiteral("The help file %1 could not be read.").arg(path));
        return;
    }
    file.close();

    fileUrl_ = QUrl::fromLocalFile(info.absoluteFilePath());
    browser_->setSource(fileUrl_, QTextDocument::HtmlResource);
    // The guide's start is the way home; nothing before it to go back to.
    browser_->clearHistory();
    homeButton_->setEnabled(true);
    buildContents();
}

void HelpViewer::showProblem(const QString& text) {
    fileUrl_.clear();
    anchors_.clear();
    contents_->clear();
    browser_->setHtml(QStringLiteral("<h2>Quorvex Help</h2><p>%1</p><p>The guide is the file "
                                     "quorvex.hlp beside the program; install the program "
                                     "again to restore it.</p>")
                          .arg(text.toHtmlEscaped()));
    browser_->clearHistory();
    homeButton_->setEnabled(false);
}

void HelpViewer::buildContents() {
    const QSignalBlocker quiet(contents_);
    contents_->clear();
    anchors_.clear();
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        QStringList names;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            names += piece.fragment().charFormat().anchorNames();
        }
        for (const QString& name : names) {
            anchors_.insert(name);
        }

        const int level = block.blockFormat().headingLevel();
        if ((level != 2 && level != 3) || names.isEmpty()) {
            continue;
        }
        auto* item = (level == 2 || section == nullptr) ? new QTreeWidgetItem(contents_)
                                                        : new QTreeWidgetItem(section);
        item->setText(0, block.text().simplified());
        item->setData(0, kAnchorRole, names.front());
        if (level == 2) {
            section = item;
        }
    }
    contents_->expandAll();
}

void HelpViewer::openTopic(const QString& topic) {
    if (!HasFile() || !anchors_.contains(topic)) {
        return;
    }
    QUrl url = fileUrl_;
    url.setFragment(topic);
    browser_->setSource(url);
}

void HelpViewer::goHome() {
    if (!HasFile()) {
        return;
    }
    browser_->setSource(fileUrl_);
    browser_->verticalScrollBar()->setValue(0);
}

void HelpViewer::selectContentsEntry(const QUrl& source) {
    const QSignalBlocker quiet(contents_);
    const QString anchor = source.fragment();
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
        if (!anchor.isEmpty() && (*it)->data(0, kAnchorRole).toString() == anchor) {
            contents_->setCurrentItem(*it);
            return;
        }
    }
    contents_->clearSelection();
    contents_->setCurrentItem(nullptr);
}

bool HelpViewer::event(QEvent* event) {
    // F1 asks for help; this window is the help, so it takes the key for itself
    // rather than let an application-wide help shortcut open the guide again.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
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
