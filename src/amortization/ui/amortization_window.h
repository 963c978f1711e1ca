#pragma once
// The Amortization Tables window: the loan of the initial term with a Calc
// button beside each figure it can solve, the table of up to six subsequent
// terms (edited only through the entry box above it), the header lines of the
// printed report, the residual, and the commands Print, View, Clear and Close.
// It is opened from the main window's toolbar and works beside it without
// blocking it; the per-period rate state it shares with the table view and
// the report outlives it, as does an open table view.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <array>

#include "amortization/loan.h"
#include "amortization/loan_file.h"
#include "amortization/loan_solver.h"
#include "amortization/schedule.h"
#include "widgets/edit_menu_items.h"

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace quorvex {

class GridCellEntry;
class Platform;
class RecentFilesMenu;
class ScheduleWindow;
class SubsequentTermsModel;

class AmortizationWindow : public QMainWindow {
    Q_OBJECT

public:
    // The client area in twips.
    static constexpr int kWidthTwips = 8880;
    static constexpr int kHeightTwips = 5190;

    // `loanState` and `tableView` live for the whole run (the table view slot
    // holds the one table view while it is open). `helpFile` is the program's
    // help file; `topEdge` the main window's top edge in pixels.
    AmortizationWindow(Platform& platform, amortization::LoanState& loanState,
                       QPointer<ScheduleWindow>& tableView, const QString& helpFile, int topEdge);
    ~AmortizationWindow() override;

    // The five loan fields by their figure; caption of each beside it.
    QLineEdit* field(amortization::LoanField figure) const {
        return fields_.at(static_cast<std::size_t>(figure));
    }
    QLabel* fieldCaption(amortization::LoanField figure) const {
        return captions_.at(static_cast<std::size_t>(figure));
    }
    QPushButton* calcButton(amortization::CalcButton button) const {
        return calcButtons_.at(static_cast<std::size_t>(button));
    }
    QGroupBox* initialTermFrame() const { return initialFrame_; }
    QPlainTextEdit* headerBox() const { return headerBox_; }
    QRadioButton* timingOption(amortization::Timing timing) const {
        return timingOptions_.at(static_cast<std::size_t>(timing));
    }
    QRadioButton* termOption(amortization::TermKind kind) const {
        return termOptions_.at(static_cast<std::size_t>(kind));
    }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* viewButton() const { return viewButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QLineEdit* termEntryBox() const { return termEntryBox_; }
    QTableView* termsTable() const { return termsTable_; }
    // The subsequent terms as typed into the table.
    const SubsequentTermsModel& termsModel() const { return *termsModel_; }
    QLabel* tipLine() const { return tipLine_; }
    QLabel* residualBox() const { return residualBox_; }

    struct FileMenu {
        QMenu* menu = nullptr;
        QAction* print = nullptr;
        QAction* view = nullptr;
        QAction* openLoan = nullptr;
        QAction* saveLoanAs = nullptr;
        QMenu* recentLoans = nullptr;
        QAction* exit = nullptr;
    };
    using EditMenu = TextEditItems;
    const FileMenu& fileMenu() const { return fileMenu_; }
    const EditMenu& editMenu() const { return editMenu_; }
    QAction* onlineHelpItem() const { return onlineHelpItem_; }

    // The loan as the commands read it: the fields, the table and the options.
    amortization::Loan CurrentLoan() const;
    // A cell of the subsequent-terms table: row 1 to 6, column 0 to 2.
    QString TermCell(int row, int column) const;

    // The commands.
    void RunCalc(amortization::CalcButton button);
    void BuildSchedule();
    // Prints the loan report, as many copies as the print dialog asks for,
    // with the platform clock's date and time on its last line.
    void PrintSchedule();
    void Clear();

    // Loan files (.qloan): every input of the window, saved and opened again.
    // The window's inputs as a loan file holds them.
    amortization::LoanFile CurrentLoanFile() const;
    // Asks for a loan file and opens it; see OpenLoanFile.
    void OpenLoan();
    // Asks for a file name and saves the window's inputs there.
    void SaveLoanAs();
    // Opens a loan file: a file that cannot be read is refused with a message
    // naming the reason, and the window stays as it was.
    bool OpenLoanFile(const QString& path);
    // Fills the window with a loan read from `path`, as if the user had typed
    // it, and lists the file among the recent loans.
    void ShowOpenedLoan(const amortization::LoanFile& file, const QString& path);
    // The loan files last opened or saved.
    const RecentFilesMenu& recentLoans() const { return *recentLoans_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOptionRow();
    void buildCommandButtons();
    void buildHeader();
    void buildInitialTerm();
    void buildSubsequentTerms();
    void buildBottomLine();
    void buildMenus();
    void nameControls();
    void setFocusOrder();
    void wireEntryRules();
    void wireCommands();
    void wireTips();

    void onTermChosen(int kind);
    void selectTermCell(int row, int column);
    void showTermCell();
    void emptyTermEntry();
    void moveFocusTo(amortization::LoanField figure);
    // Runs the input check of View and Print; a failure shows its message.
    bool passesScheduleCheck(const amortization::Loan& loan);
    void showMessage(const amortization::Message& message);
    void showHelp();

    Platform& platform_;
    amortization::LoanState& loanState_;
    QPointer<ScheduleWindow>& tableView_;
    QString helpFile_;
    int topEdge_;

    QGroupBox* dueFrame_ = nullptr;
    QGroupBox* termFrame_ = nullptr;
    std::array<QRadioButton*, 2> timingOptions_{};
    std::array<QRadioButton*, 4> termOptions_{};
    QButtonGroup* termGroup_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* viewButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QLabel* headerCaption_ = nullptr;
    QPlainTextEdit* headerBox_ = nullptr;
    QGroupBox* initialFrame_ = nullptr;
    // By LoanField, first payment date first.
    std::array<QLabel*, 5> captions_{};
    std::array<QLineEdit*, 5> fields_{};
    // By CalcButton: interest only, rate, number of payments, payment, residual.
    std::array<QPushButton*, 5> calcButtons_{};
    QGroupBox* termsFrame_ = nullptr;
    QLineEdit* termEntryBox_ = nullptr;
    QTableView* termsTable_ = nullptr;
    SubsequentTermsModel* termsModel_ = nullptr;
    // The entry box edits the table's current cell.
    GridCellEntry* termEntry_ = nullptr;
    QLabel* tipLine_ = nullptr;
    QLabel* residualCaption_ = nullptr;
    QLabel* residualBox_ = nullptr;
    FileMenu fileMenu_;
    EditMenu editMenu_;
    QMenu* helpMenu_ = nullptr;
    QAction* onlineHelpItem_ = nullptr;
    RecentFilesMenu* recentLoans_ = nullptr;
    // The tip line's text for each control the pointer may pass over.
    QHash<const QObject*, QString> tips_;
};

}  // namespace quorvex
