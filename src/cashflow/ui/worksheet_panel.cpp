#include "cashflow/ui/worksheet_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "tvm/ui/field_entry.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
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

    periodLabel_ = MakeCaption(this, QStringLiteral("Period 0"), QStringLiteral("Periodbox"),
                               {1620, 300, 1000, 225});
}

void WorksheetPanel::buildGrid() {
    grid_ = new QTableWidget(this);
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

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    NameControl(scrollBar_, QStringLiteral("VScroll1"));
    PlaceTwips(scrollBar_, 2115, 600, 255, 1485);
    scrollBar_->setMaximum(kGridRows);
    scrollBar_->setPageStep(4);
    scrollBar_->setSingleStep(1);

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

    // Top to bottom: IRR, NPV, FV, Payback, Total. The buttons' names go on
    // from the solve buttons' Button(0)..Button(4).
    struct ButtonPlace {
        Analysis analysis;
        int nameIndex;
        const char* caption;
    };
    const std::array<ButtonPlace, 5> column = {{{Analysis::Irr, 5, "I&RR"},
                                                {Analysis::Npv, 6, "&NPV"},
                                                {Analysis::Fv, 7, "&FV"},
                                                {Analysis::Payback, 9, "&Payback"},
                                                {Analysis::Total, 8, "&Total"}}};
    for (int row = 0; row < 5; ++row) {
        const ButtonPlace& place = column[std::size_t(row)];
        auto* button = new QPushButton(QString::fromLatin1(place.caption), this);
        NameControl(button, QStringLiteral("Button"), place.nameIndex);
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
    // The heading row is the table's header, so the data rows are one fewer.
    grid_->setRowCount(kGridRows - 1);
    grid_->setColumnCount(2);
    scrollBar_->setMaximum(kGridRows);
    grid_->setColumnWidth(0, TwipsToPixels(1440));
    grid_->setColumnWidth(1, TwipsToPixels(480));
    auto* amount = new QTableWidgetItem(QStringLiteral("Amount"));
    amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* count = new QTableWidgetItem(QStringLiteral("x"));
    count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setHorizontalHeaderItem(0, amount);
    grid_->setHorizontalHeaderItem(1, count);
    grid_->setCurrentCell(0, 0);
    entryLine_->clear();
    settingUp_ = false;
}

bool WorksheetPanel::HasRate() const {
    return !rateField_->text().trimmed().isEmpty();
}

int WorksheetPanel::Rows() const {
    return grid_->rowCount() + 1;
}
int WorksheetPanel::CurrentRow() const {
    return grid_->currentRow() + 1;
}
int WorksheetPanel::CurrentColumn() const {
    return std::max(grid_->currentColumn(), 0);
}
int WorksheetPanel::TopRow() const {
    return grid_->verticalScrollBar()->value() + 1;
}

void WorksheetPanel::MoveTo(int row, int column) {
    grid_->setCurrentCell(row - 1, column);
}

QString WorksheetPanel::CellText(int row, int column) const {
    const QTableWidgetItem* item = grid_->item(row - 1, column);
    return item != nullptr ? item->text() : QString();
}

void WorksheetPanel::SetCellText(int row, int column, const QString& text) {
    QTableWidgetItem* item = grid_->item(row - 1, column);
    if (item == nullptr) {
        if (text.isEmpty())
            return;
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(row - 1, column, item);
    }
    item->setText(text);
}

std::vector<cashflow::WorksheetRow> WorksheetPanel::DataRows() const {
    std::vector<cashflow::WorksheetRow> rows;
    rows.reserve(std::size_t(grid_->rowCount()));
    for (int row = 1; row < Rows(); ++row) {
        rows.push_back({CellText(row, 0).toStdString(), CellText(row, 1).toStdString()});
    }
    return rows;
}

}  // namespace quorvex
