/*
 * Backs the subsequent-terms table with SubsequentTerm records. Columns 0, 1 and 2 map to the
 * payments, rate and payment strings through a member pointer. TextTableModel reads and writes
 * cells only through CellText and StoreCellText. SetTerms and Clear replace every record at once
 * and report the whole table as changed.
 */
#include "amortization/ui/subsequent_terms_model.h"

namespace quorvex {

SubsequentTermsModel::SubsequentTermsModel(QObject* parent)
    : TextTableModel({QStringLiteral("No of Payments"), QStringLiteral("Interest Rate"),
                      QStringLiteral("Payment Amount")},
                     parent) {}

int SubsequentTermsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : amortization::kSubsequentTermRows;
}

std::string amortization::SubsequentTerm::*SubsequentTermsModel::Field(int column) {
    using amortization::SubsequentTerm;
    // Any column past 1 maps to payment; column 5 would also read payment.
    return column == 0   ? &SubsequentTerm::payments
           : column == 1 ? &SubsequentTerm::rate
                         : &SubsequentTerm::payment;
}

std::string SubsequentTermsModel::CellText(int row, int column) const {
    // at() throws std::out_of_range for a row past the stored terms.
    return terms_.at(std::size_t(row)).*Field(column);
}

void SubsequentTermsModel::StoreCellText(int row, int column, std::string text) {
    terms_.at(std::size_t(row)).*Field(column) = std::move(text);
}

void SubsequentTermsModel::Clear() {
    SetTerms({});
}

void SubsequentTermsModel::SetTerms(const amortization::SubsequentTerms& terms) {
    terms_ = terms;
    TellAllChanged();
}

}  // namespace quorvex
