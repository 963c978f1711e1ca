/*
 * Builds the "Dated Cash Flows" main window. The grid shows a DatedTableModel that edits session_,
 * and the rate and discount-date fields copy each change of their text into the same session.
 * Calculate and Close buttons sit beside a read-only answers box. The File, Edit and Help menus
 * connect to the window's slots, and an EditController runs the standard Edit items, sending
 * pastes on the grid to pasteIntoGrid. The window filters key presses on the grid and on both
 * fields: Delete empties the selected cells, and Enter in a field calculates.
 */
#include "dated/ui/dated_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dated/ui/csv_import_dialog.h"
#include "dated/ui/dated_table_model.h"
#include "widgets/control_names.h"
#include "widgets/edit_controller.h"
#include "widgets/help_key.h"
#include "widgets/key_filters.h"
#include "widgets/platform.h"
#include "widgets/text_control.h"

namespace quorvex {

namespace {

// A captioned field: the caption names the field for accessibility tools and
// carries its access key.
QLineEdit* Field(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    NameControl(field, name);
    field->setAccessibleName(accessibleName);
    return field;
}

// An empty key sequence gives an item with no shortcut, as Online Help uses.
QAction* Item(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& keys) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(keys);
    return item;
}

}  // namespace

DatedWindow::DatedWindow(Platform& platform, const QString& helpFile, QWidget* parent)
    : QMainWindow(parent), platform_(platform), helpFile_(helpFile) {
    NameControl(this, QStringLiteral("DatedCashFlows"));
    setWindowTitle(QStringLiteral("Dated Cash Flows"));
    // The import dialog unless a test puts its own answer in.
    chooseColumns_ = [this](const std::string& text) -> std::optional<dated::CsvColumns> {
        // exec runs the dialog modally; its columns are read only when it is accepted, and Cancel
        // gives nothing.
        CsvImportDialog dialog(text, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Columns();
    };
    buildInside();
    buildMenus();
    resize(800, 480);
    // The grid takes the first focus, so typing at once writes into the first cell.
    flowGrid_->setFocus(Qt::OtherFocusReason);
}

DatedWindow::~DatedWindow() {
    // The grid and its editors go before the session the model reads.
    flowGrid_->setModel(nullptr);
    delete model_;
}

void DatedWindow::buildInside() {
    auto* inside = new QWidget(this);
    setCentralWidget(inside);

    // The model is parented to the window, yet the destructor deletes it explicitly after
    // detaching it from the grid.
    model_ = new DatedTableModel(session_, this);
    flowGrid_ = new QTableView(inside);
    NameControl(flowGrid_, QStringLiteral("flowGrid"));
    flowGrid_->setAccessibleName(QStringLiteral("Dated amounts"));
    flowGrid_->setModel(model_);
    // The corner button selects every row; a screen reader says so.
    if (auto* corner = flowGrid_->findChild<QAbstractButton*>())
        corner->setAccessibleName(QStringLiteral("Select all rows"));
    flowGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows are the font's height plus 6 pixels.
    flowGrid_->verticalHeader()->setDefaultSectionSize(flowGrid_->fontMetrics().height() + 6);
    // An editor opens on any typed key, a double click or the platform's edit key, but not on a
    // single click.
    flowGrid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    // The filter lets eventFilter take Delete on the grid before the view sees it.
    flowGrid_->installEventFilter(this);
    // The first date cell is current from the start, so typing writes there.
    flowGrid_->setCurrentIndex(model_->index(0, 0));

    rateField_ = Field(QStringLiteral("rateField"), QStringLiteral("Annual rate %"), inside);
    discountDateField_ =
        Field(QStringLiteral("discountDateField"), QStringLiteral("Discount to date"), inside);
    discountDateField_->setPlaceholderText(QStringLiteral("the earliest date"));
    // Filtering the fields lets Enter in them run Calculate.
    for (QLineEdit* field : {rateField_, discountDateField_})
        field->installEventFilter(this);
    // Each change to a field's text updates the session, so the session always holds the fields as
    // typed.
    connect(rateField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.SetRateText(text.toStdString()); });
    connect(discountDateField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { session_.SetDateText(text.toStdString()); });

    calculateButton_ = new QPushButton(QStringLiteral("&Calculate"), inside);
    NameControl(calculateButton_, QStringLiteral("calculateButton"));
    closeButton_ = new QPushButton(QStringLiteral("Cl&ose"), inside);
    NameControl(closeButton_, QStringLiteral("closeButton"));
    for (QPushButton* button : {calculateButton_, closeButton_})
        button->setAutoDefault(true);
    connect(calculateButton_, &QPushButton::clicked, this, &DatedWindow::Calculate);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    answerBox_ = new QPlainTextEdit(inside);
    NameControl(answerBox_, QStringLiteral("answerBox"));
    answerBox_->setAccessibleName(QStringLiteral("Answers"));
    answerBox_->setReadOnly(true);
    // The Edit menu copies from the answers but never changes them.
    SetEditTag(answerBox_, EditTag::CopyOnly);
    answerBox_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* form = new QFormLayout;
    auto* rateCaption = new QLabel(QStringLiteral("Annual &rate %:"), inside);
    rateCaption->setObjectName(QStringLiteral("rateCaption"));
    rateCaption->setBuddy(rateField_);
    auto* dateCaption = new QLabel(QStringLiteral("Discount to &date:"), inside);
    dateCaption->setObjectName(QStringLiteral("discountDateCaption"));
    dateCaption->setBuddy(discountDateField_);
    form->addRow(rateCaption, rateField_);
    form->addRow(dateCaption, discountDateField_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton_);
    buttons->addStretch();
    buttons->addWidget(closeButton_);

    auto* answersCaption = new QLabel(QStringLiteral("&Answers:"), inside);
    answersCaption->setObjectName(QStringLiteral("answersCaption"));
    answersCaption->setBuddy(answerBox_);

    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addLayout(buttons);
    right->addWidget(answersCaption);
    right->addWidget(answerBox_, 1);

    auto* layout = new QHBoxLayout(inside);
    layout->addWidget(flowGrid_, 2);
    layout->addLayout(right, 3);

    // Tab moves from the grid to the rate, then the date, Calculate, Close and finally the
    // answers.
    setTabOrder(flowGrid_, rateField_);
    setTabOrder(rateField_, discountDateField_);
    setTabOrder(discountDateField_, calculateButton_);
    setTabOrder(calculateButton_, closeButton_);
    setTabOrder(closeButton_, answerBox_);
}

void DatedWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("datedFileMenu"));
    // Qt::CTRL maps to Command on macOS, so these shortcuts follow the platform.
    menus_.open = Item(file, QStringLiteral("&Open CSV…"), QStringLiteral("datedOpenItem"),
                       QKeySequence(Qt::CTRL | Qt::Key_O));
    menus_.import = Item(file, QStringLiteral("&Import CSV…"), QStringLiteral("datedImportItem"),
                         QKeySequence(Qt::CTRL | Qt::Key_I));
    menus_.saveAs = Item(file, QStringLiteral("&Save CSV As…"), QStringLiteral("datedSaveAsItem"),
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    menus_.print = Item(file, QStringLiteral("&Print…"), QStringLiteral("datedPrintItem"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    menus_.close = Item(file, QStringLiteral("&Close"), QStringLiteral("datedCloseItem"),
                        QKeySequence(Qt::CTRL | Qt::Key_W));

    editMenu_ =
        AddEditMenu(*menuBar(), {QStringLiteral("datedEditMenu"), QStringLiteral("datedUndoItem"),
                                 QStringLiteral("datedCutItem"), QStringLiteral("datedCopyItem"),
                                 QStringLiteral("datedPasteItem")});
    QMenu* edit = editMenu_.menu;
    edit->addSeparator();
    // "R": the standard Paste has "P".
    menus_.pasteRows =
        Item(edit, QStringLiteral("Paste &Rows"), QStringLiteral("datedPasteRowsItem"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    menus_.clearAll = Item(edit, QStringLiteral("C&lear All"), QStringLiteral("datedClearAllItem"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("datedHelpMenu"));
    // F1 is taken by the window's key filter (HelpKey) rather than given to
    // the item: a second F1 shortcut beside the program-wide one would leave
    // the key doing nothing.
    menus_.onlineHelp =
        Item(help, QStringLiteral("Online &Help"), QStringLiteral("datedOnlineHelpItem"), {});

    connect(menus_.open, &QAction::triggered, this, &DatedWindow::OpenCsv);
    connect(menus_.import, &QAction::triggered, this, &DatedWindow::ImportCsv);
    connect(menus_.saveAs, &QAction::triggered, this, &DatedWindow::SaveCsvAs);
    connect(menus_.print, &QAction::triggered, this, &DatedWindow::Print);
    connect(menus_.close, &QAction::triggered, this, &QWidget::close);
    connect(menus_.pasteRows, &QAction::triggered, this, &DatedWindow::PasteRows);
    connect(menus_.clearAll, &QAction::triggered, this, &DatedWindow::ClearAll);
    // The fields and a cell being edited take any text (a rate, a date, an
    // amount), over the selection; the shortcuts act on the states of the
    // menu's last opening, before it they are those of a window with nothing
    // focused. Paste on the grid, and Paste Rows, write rows.
    EditSetup editSetup;
    editSetup.pasteTakes = PasteTakes::AnyText;
    editSetup.pasteMode = PasteMode::ReplaceSelection;
    editSetup.pasteIntoGrid = [this](const QString& text) { return pasteIntoGrid(text); };
    editSetup.statesFromTheStart = true;
    // The controller takes the platform, this window, the Edit menu's items and the setup above;
    // editSetup is moved in.
    edit_ = new EditController(platform_, *this, editMenu_, std::move(editSetup));

    // The menu item and the F1 key share this one function, so both open the help file at "dated".
    const auto showHelp = [this] { platform_.ShowHelp(helpFile_, QStringLiteral("dated")); };
    connect(menus_.onlineHelp, &QAction::triggered, this, showHelp);
    new HelpKey(*this, showHelp);
}

bool DatedWindow::eventFilter(QObject* watched, QEvent* event) {
    // Events other than key presses go on to the base class untouched.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == flowGrid_) {
        // Delete empties the selected cells (Paste is the Edit menu's).
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            // Each selected cell is emptied through model_->SetCell, which stores it in the
            // session.
            for (const QModelIndex& cell : flowGrid_->selectionModel()->selectedIndexes())
                model_->SetCell(cell.row(), cell.column(), QString());
            // Delete is consumed even with no cell selected, so the view never acts on it.
            return true;
        }
    } else if (IsEnterKey(*key) && !HoldsCommandModifier(*key)) {
        // Enter in the rate or date field answers at once.
        Calculate();
        return true;
    }
    // Every key not taken above, such as arrows in the grid, goes on as usual.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace quorvex
