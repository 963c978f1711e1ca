#pragma once
// A grid of text cells over a plain model the program keeps: the cells are
// read from it and written into it (Qt::EditRole), right-aligned under fixed
// headings, and every change is told to the views. A window's grid shows one
// of these and stores nothing itself.

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>
#include <string>

namespace quorvex {

class TextTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A cell's text; "" outside the grid.
    QString Cell(int row, int column) const;
    // Writes a cell's text; writing what it holds already changes nothing.
    void SetCell(int row, int column, const QString& text);

protected:
    // `headingAlignment` is how the headings stand over the cells (Qt's
    // default, centred, when none is given).
    TextTableModel(QStringList headings, QObject* parent,
                   std::optional<Qt::Alignment> headingAlignment = std::nullopt);

    // The plain model's cell, in range, as UTF-8 text.
    virtual std::string CellText(int row, int column) const = 0;
    virtual void StoreCellText(int row, int column, std::string text) = 0;
    // Every cell may have changed.
    void TellAllChanged();

private:
    bool holds(int row, int column) const;

    QStringList headings_;
    std::optional<Qt::Alignment> headingAlignment_;
};

}  // namespace quorvex
