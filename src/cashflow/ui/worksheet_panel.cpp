#include "cashflow/ui/worksheet_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

#include "cashflow/ui/worksheet_table_model.h"
#include "cashflow/worksheet_entry.h"
#include "tvm/ui/field_entry.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/grid_cell_entry.h"
#include "widgets/grid_keys.h"
#include "widgets/platform.h"
#include "widgets/text_control.h"
#include "widgets/twips.h"

namespace quorvex {

WorksheetPanel::WorksheetPanel(Platform& platform, QWidget* parent)
    : QGroupBox(QStringLiteral("Irregular Cash Flow"), parent), platform_(platform) {
    StylePanel(this, QStringLiteral("CFlowpanel"));
    buildEntry();
    buildGrid();
    buildAnalysisColumn();
    wireReactions();
}

void WorksheetPanel::buildEntry() {
    entryLine_ = new QLineEdit(this);
    NameControl(entryLine_, QStringLiteral("Inputfield"));
    PlaceTwips(entryLine_, 120, 255, 1440, 300);
    entryLine_->setAlignment(Qt::AlignRight);
    SetEditTag(entryLine_, EditTag::WorksheetEntry);
    SetBackground(entryLine_, kWhite);
    // Screen readers call a control by its accessible name: the entry line
    // and the grid have no caption of their own, and the analysis column
    // repeats the Cash Flow panel's captions, so these say whose they are.
    entryLine_->setAccessibleName(QStringLiteral("Worksheet cell"));

    periodLabel_ = MakeCaption(this, QStringLiteral("Period 0"), QStringLiteral("Periodbox"),
                               {1620, 300, 1000, 225});
}

void WorksheetPanel::buildGrid() {
    grid_ = new QTableView(this);
    NameControl(grid_, QStringLiteral("CFGrid"));
    PlaceTwips(grid_, 120, 600, 1995, 1485);
    SetGridRowHeight(grid_, 240);
    // Cells are edited only through the entry line above the grid, and the
    // grid scrolls by its own scroll bar beside it.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setTabKeyNavigation(false);
    SetBackground(grid_, kWhite);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFont(SansFont(8.25, false));
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The worksheet scrolls by its own rules (Enter from the sixth row on), not
    // to wherever the current cell goes.
    grid_->setAutoScroll(false);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    model_ = new WorksheetTableModel(session_, this);
    grid_->setModel(model_);
    grid_->setAccessibleName(QStringLiteral("Worksheet"));

    // The entry line edits the current cell: an amount "(250.00)" is edited as
    // "-250.00", and what is typed is stored in the money form, both in the
    // user's forms.
    cellEntry_ = new GridCellEntry(
        entryLine_, grid_,
        {[this](const QString& cell) {
             return QString::fromStdString(cashflow::EntryTextForCell(cell.toStdString(), forms()));
         },
         [this](const QString& entry, int column) {
             return QString::fromStdString(
                 cashflow::CellTextForEntry(entry.toStdString(), column, forms()));
         }});

    // F2, Enter or typing in the grid goes to the entry line; the entry
    // line's own keys move the cell (onArrow, onColumnKey).
    new GridKeys(grid_, entryLine_, GridKeys::EntryMoves::None);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    NameControl(scrollBar_, QStringLiteral("VScroll1"));
    PlaceTwips(scrollBar_, 2115, 600, 255, 1485);
    scrollBar_->setMaximum(kGridRows);
    scrollBar_->setPageStep(4);
    scrollBar_->setSingleStep(1);
    scrollBar_->setAccessibleName(QStringLiteral("Worksheet rows"));

    insertRowButton_ = makeRowButton(QStringLiteral("In&sert"), 0);
    removeRowButton_ = makeRowButton(QStringLiteral("Rem&ove"), 1);
}

QPushButton* WorksheetPanel::makeRowButton(const QString& caption, int place) {
    auto* button = new QPushButton(caption, this);
    NameControl(button, QStringLiteral("Gridbutton"), place);
    PlaceTwips(button, 120 + 1140 * place, 2160, 1095, 330);
    button->setEnabled(false);
    return button;
}

void WorksheetPanel::buildAnalysisColumn() {
    rateLabel_ = MakeCaption(this, QStringLiteral("Annual %"),
                             IndexedName(QStringLiteral("Thelabel"), 5), {2550, 255, 1605, 225});

    rateField_ = new QLineEdit(this);
    NameControl(rateField_, QStringLiteral("Field"), 5);
    PlaceTwips(rateField_, 2550, 480, 1605, 300);
    SetBackground(rateField_, kLightGrey);
    rateLabel_->setBuddy(rateField_);
    rateField_->setAccessibleName(QStringLiteral("Annual % for the worksheet"));

    // Top to bottom: IRR, NPV, FV, Payback, Total. The buttons' names go on
    // from the solve buttons' Button(0)..Button(4).
    struct ButtonPlace {
        Analysis analysis;
        int nameIndex;
        const char* caption;
        const char* spokenName;
    };
    const std::array<ButtonPlace, 5> column = {
        {{Analysis::Irr, 5, "I&RR", "IRR of the worksheet"},
         {Analysis::Npv, 6, "&NPV", "NPV of the worksheet"},
         {Analysis::Fv, 7, "&FV", "FV of the worksheet"},
         {Analysis::Payback, 9, "&Payback", "Payback table of the worksheet"},
         {Analysis::Total, 8, "&Total", "Total of the worksheet"}}};
    for (int row = 0; row < 5; ++row) {
        const ButtonPlace& place = column[std::size_t(row)];
        auto* button = new QPushButton(QString::fromLatin1(place.caption), this);
        NameControl(button, QStringLiteral("Button"), place.nameIndex);
        button->setAccessibleName(QString::fromLatin1(place.spokenName));
        PlaceTwips(button, 2550, 855 + 330 * row, 1605, 300);
        button->setEnabled(false);
        analysisButtons_[static_cast<std::size_t>(place.analysis)] = button;
    }
    // The rate field follows the entry rules of the solver's fields.
    new FieldEntryRules(rateField_, rateLabel_, false,
                        [this](QLineEdit* focused) { emit fieldFocused(focused); });
}

void WorksheetPanel::SetUpGrid() {
    settingUp_ = true;
    scrollBar_->setMaximum(Rows());
    grid_->setColumnWidth(0, TwipsToPixels(1440));
    grid_->setColumnWidth(1, TwipsToPixels(480));
    grid_->setCurrentIndex(model_->index(0, 0));
    cellEntry_->ClearEntryOnly();
    settingUp_ = false;
}

const Locale& WorksheetPanel::forms() const {
    return platform_.RegionalForms();
}

bool WorksheetPanel::HasRate() const {
    return session_.HasRate();
}

int WorksheetPanel::Rows() const {
    return session_.RowCount() + 1;
}
int WorksheetPanel::CurrentRow() const {
    return grid_->currentIndex().row() + 1;
}
int WorksheetPanel::CurrentColumn() const {
    return std::max(grid_->currentIndex().column(), 0);
}
int WorksheetPanel::TopRow() const {
    return grid_->verticalScrollBar()->value() + 1;
}

void WorksheetPanel::MoveTo(int row, int column) {
    grid_->setCurrentIndex(model_->index(modelRow(row), column));
}

QString WorksheetPanel::CellText(int row, int column) const {
    return model_->Cell(modelRow(row), cashflow::WorksheetColumn(column));
}

void WorksheetPanel::SetCellText(int row, int column, const QString& text) {
    model_->SetCell(modelRow(row), cashflow::WorksheetColumn(column), text);
}

void WorksheetPanel::Apply(const std::vector<cashflow::CellWrite>& writes) {
    model_->Apply(writes);
}

}  // namespace quorvex
