#pragma once
// The "Cash Flow" panel: the time-value-of-money calculator's five fields, their
// captions, the five solve buttons and the result box that both finance panels
// write their answers into.

#include <QGroupBox>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvex {

class CashFlowPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit CashFlowPanel(QWidget* parent);

    QLineEdit* Resultbox() const { return resultbox_; }
    // Index 0..4: "Annual %", "PV $", "FV $", periods, "PMT $".
    QLabel* Thelabel(int index) const { return labels_.at(index); }
    QLineEdit* Field(int index) const { return fields_.at(index); }
    QPushButton* Button(int index) const { return buttons_.at(index); }

    // Enables exactly the solve buttons that the filled fields allow.
    void RecomputeSolveButtons();
    // Empties the fields and the result box and disables the solve buttons.
    void Clear();

signals:
    // A rate or amount field took the focus.
    void fieldFocused(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();

    QLineEdit* resultbox_;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> fields_{};
    std::array<QPushButton*, 5> buttons_{};
};

}  // namespace quorvex
