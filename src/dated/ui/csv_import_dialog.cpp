/*
 * Builds the CSV import dialog. It shows the file's first lines, numbered, above two spin boxes
 * for the date and amount columns, counted from 1. Below them are a check line and Import and
 * Cancel buttons. Each change to either box calls readAgain, which reads the whole text again with
 * the chosen columns through ReadDatedCsv and keeps the result in import_. Import is enabled only
 * when that read succeeds. The caller runs exec and then takes Columns() or Import().
 */
#include "dated/ui/csv_import_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/control_names.h"

namespace quorvex {

namespace {

// Lines of the file the preview shows.
constexpr std::size_t kPreviewLines = 8;
// The highest column the boxes offer.
constexpr int kMostColumns = 99;

// The box shows the zero-based column plus one, so a guessed column 0 shows as 1; values run from
// 1 to kMostColumns.
QSpinBox* ColumnBox(const QString& name, int column, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    NameControl(box, name);
    box->setRange(1, kMostColumns);
    box->setValue(column + 1);
    return box;
}

}  // namespace

CsvImportDialog::CsvImportDialog(std::string text, QWidget* parent)
    : QDialog(parent), text_(std::move(text)) {
    NameControl(this, QStringLiteral("csvImportDialog"));
    setWindowTitle(QStringLiteral("Import CSV"));

    preview_ = new QPlainTextEdit(this);
    NameControl(preview_, QStringLiteral("csvPreview"));
    preview_->setAccessibleName(QStringLiteral("First lines of the file"));
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    int number = 1;
    // Numbers the preview lines from 1, so a header shows as "1: Date,Amount".
    for (const std::string& line : dated::FirstLines(text_, kPreviewLines))
        lines << QStringLiteral("%1: %2").arg(number++).arg(QString::fromStdString(line));
    preview_->setPlainText(lines.join(QLatin1Char('\n')));

    // The boxes start at the columns that GuessColumns picks from the whole split text, not just
    // the preview.
    const dated::CsvColumns found = dated::GuessColumns(dated::SplitCsv(text_));
    dateColumnBox_ = ColumnBox(QStringLiteral("dateColumnBox"), found.date, this);
    amountColumnBox_ = ColumnBox(QStringLiteral("amountColumnBox"), found.amount, this);
    checkLine_ = new QLabel(this);
    NameControl(checkLine_, QStringLiteral("csvCheckLine"));
    checkLine_->setWordWrap(true);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    NameControl(buttons_, QStringLiteral("csvImportButtons"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Import"));
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("csvImportButton"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("csvCancelButton"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Date column:"), dateColumnBox_);
    form->addRow(QStringLiteral("&Amount column:"), amountColumnBox_);
    auto* layout = new QVBoxLayout(this);
    auto* previewCaption = new QLabel(QStringLiteral("&First lines of the file:"), this);
    previewCaption->setBuddy(preview_);
    layout->addWidget(previewCaption);
    layout->addWidget(preview_);
    layout->addLayout(form);
    layout->addWidget(checkLine_);
    layout->addWidget(buttons_);
    resize(520, 360);

    // The boxes are connected only after they hold their first values, so building fires no
    // reread; the explicit call then fills the check line once.
    for (QSpinBox* box : {dateColumnBox_, amountColumnBox_})
        connect(box, &QSpinBox::valueChanged, this, &CsvImportDialog::readAgain);
    readAgain();
}

dated::CsvColumns CsvImportDialog::Columns() const {
    // Turns the boxes back into zero-based columns: boxes 2 and 3 give columns 1 and 2.
    return {dateColumnBox_->value() - 1, amountColumnBox_->value() - 1};
}

void CsvImportDialog::readAgain() {
    // Each change reads the whole text again, so the count and any problem cover every line, not
    // just the preview.
    import_ = dated::ReadDatedCsv(text_, Columns());
    QString check;
    if (!import_.ok())
        check = QString::fromStdString(import_.problem);
    else
        check = QStringLiteral("%1 rows to import%2.")
                    .arg(import_.rows.size())
                    .arg(import_.hasHeader ? QStringLiteral(", after a header line") : QString());
    checkLine_->setText(check);
    // Import is disabled whenever the read fails, so an accepted dialog always has a successful
    // import_.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(import_.ok());
}

}  // namespace quorvex
