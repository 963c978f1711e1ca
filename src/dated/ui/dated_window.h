#pragma once
// The "Dated Cash Flows" window: a grid of dated amounts (typed, pasted from
// the clipboard as tab- or comma-separated lines, or read from a CSV file),
// the annual rate and the date to discount to, and the answers, one line
// each: the annualised return, the net present value and the totals. Its
// File menu opens, imports, saves and prints the rows. Modeless, built once
// when first opened (see widgets/side_window.h).

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/locale.h"
#include "dated/dated_csv.h"
#include "dated/dated_session.h"
#include "widgets/edit_menu_items.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace quorvex {

class DatedTableModel;
class EditController;
class Platform;

class DatedWindow : public QMainWindow {
    Q_OBJECT

public:
    // Asks which columns of a CSV file's text hold the dates and amounts;
    // nothing when the user cancelled. The window's own shows the import
    // dialog; tests put their answer in.
    using ColumnChooser = std::function<std::optional<dated::CsvColumns>(const std::string& text)>;

    DatedWindow(Platform& platform, const QString& helpFile, QWidget* parent = nullptr);
    ~DatedWindow() override;

    QTableView* flowGrid() const { return flowGrid_; }
    QLineEdit* rateField() const { return rateField_; }
    QLineEdit* discountDateField() const { return discountDateField_; }
    QPushButton* calculateButton() const { return calculateButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QPlainTextEdit* answerBox() const { return answerBox_; }
    const dated::DatedSession& session() const { return session_; }
    DatedTableModel& model() const { return *model_; }

    struct Menus {
        QAction* open = nullptr;
        QAction* import = nullptr;
        QAction* saveAs = nullptr;
        QAction* print = nullptr;
        QAction* close = nullptr;
        QAction* pasteRows = nullptr;
        QAction* clearAll = nullptr;
        QAction* onlineHelp = nullptr;
    };
    const Menus& menus() const { return menus_; }
    // The Edit menu's Undo, Cut, Copy and Paste, for the rate and date fields
    // and a cell being edited; Paste on the grid pastes rows.
    const TextEditItems& editMenu() const { return editMenu_; }

    void SetColumnChooser(ColumnChooser chooser) { chooseColumns_ = std::move(chooser); }

    // The commands.
    void Calculate();
    // Writes the clipboard's lines into the rows from the current one on; a
    // single figure or date goes into the current cell. The Edit menu's
    // controller hands the clipboard's text to pasteIntoGrid.
    void PasteRows();
    void OpenCsv();
    void ImportCsv();
    void SaveCsvAs();
    void Print();
    void ClearAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildInside();
    void buildMenus();
    // The user's forms, in which the grid, the fields and the answers are
    // read and written; files keep the United States forms.
    const Locale& forms() const;
    void showProblem(const QString& text);
    void commitOpenEditor();
    // A paste onto the grid; true when something was written.
    bool pasteIntoGrid(const QString& text);
    // The file the user chooses, read whole; nothing when cancelled or refused.
    std::optional<std::pair<QString, std::string>> chooseAndReadFile();
    void load(const dated::CsvImport& read, const QString& path);
    // The rows read as flows, or nothing after showing the row that refuses them.
    std::optional<std::vector<dated::DatedFlow>> readFlows();

    Platform& platform_;
    QString helpFile_;
    dated::DatedSession session_;
    DatedTableModel* model_ = nullptr;
    QTableView* flowGrid_ = nullptr;
    QLineEdit* rateField_ = nullptr;
    QLineEdit* discountDateField_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPlainTextEdit* answerBox_ = nullptr;
    Menus menus_;
    TextEditItems editMenu_;
    EditController* edit_ = nullptr;
    ColumnChooser chooseColumns_;
    // The folder of the last file opened or saved, where the dialogs open next.
    QString folder_;
};

}  // namespace quorvex
