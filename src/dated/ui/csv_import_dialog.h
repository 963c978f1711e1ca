#pragma once
// The small dialog that imports dated flows from a CSV file: the file's first
// lines as they stand, the columns to take the date and the amount from
// (counted from 1, as a spreadsheet's columns), and a line saying what the
// chosen columns give: the rows read, or the line that refuses the file.

#include <QDialog>
#include <optional>
#include <string>

#include "dated/dated_csv.h"

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

namespace quorvex {

class CsvImportDialog : public QDialog {
    Q_OBJECT

public:
    // `text` is the file's whole text; the columns start as the file shows them.
    CsvImportDialog(std::string text, QWidget* parent);

    QPlainTextEdit* preview() const { return preview_; }
    QSpinBox* dateColumnBox() const { return dateColumnBox_; }
    QSpinBox* amountColumnBox() const { return amountColumnBox_; }
    QLabel* checkLine() const { return checkLine_; }
    QDialogButtonBox* buttons() const { return buttons_; }

    dated::CsvColumns Columns() const;
    // What the chosen columns read: the OK button is enabled only when the
    // file reads.
    const dated::CsvImport& Import() const { return import_; }

private:
    void readAgain();

    std::string text_;
    dated::CsvImport import_;
    QPlainTextEdit* preview_ = nullptr;
    QSpinBox* dateColumnBox_ = nullptr;
    QSpinBox* amountColumnBox_ = nullptr;
    QLabel* checkLine_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace quorvex
