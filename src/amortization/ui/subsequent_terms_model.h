#pragma once
// The subsequent terms of a loan as their table shows them: one line per term
// (six), with the number of payments, the interest rate and the payment
// amount as typed, right-aligned. The model holds the terms the commands
// read; the table itself stores nothing.

#include "amortization/loan.h"
#include "widgets/text_table_model.h"

namespace quorvex {

class SubsequentTermsModel : public TextTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 3;

    explicit SubsequentTermsModel(QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;

    const amortization::SubsequentTerms& terms() const { return terms_; }
    // Empties every cell.
    void Clear();
    // Puts these texts into every cell, as if each had been typed.
    void SetTerms(const amortization::SubsequentTerms& terms);

protected:
    std::string CellText(int row, int column) const override;
    void StoreCellText(int row, int column, std::string text) override;

private:
    // Number of payments, rate, payment.
    static std::string amortization::SubsequentTerm::*Field(int column);

    amortization::SubsequentTerms terms_{};
};

}  // namespace quorvex
