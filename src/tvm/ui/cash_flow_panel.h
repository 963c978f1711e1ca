#pragma once
// The "Cash Flow" panel: the time-value-of-money calculator's five fields, their
// captions, the five solve buttons and the result box that both finance panels
// write their answers into.

#include <QGroupBox>
#include <array>

#include "core/locale.h"
#include "tvm/tvm_solver.h"
#include "widgets/result_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvex {

// The solver's five figures, in the order of their fields, captions and solve
// buttons (each button solves for its own field's figure).
using SolverField = tvm::SolveFor;
inline constexpr std::array<SolverField, 5> kSolverFields = {
    SolverField::Rate, SolverField::PresentValue, SolverField::FutureValue, SolverField::Periods,
    SolverField::Payment};

class CashFlowPanel : public QGroupBox {
    Q_OBJECT

public:
    // The money captions show the forms' money symbol and the fields take
    // figures typed in the forms.
    explicit CashFlowPanel(QWidget* parent, const Locale& forms = Locale::UnitedStates());

    // The answers of both finance panels.
    ResultBox* resultBox() const { return resultBox_; }
    // Captions "Annual %", "PV $", "FV $", the periods' unit, "PMT $" (the
    // forms' money symbol for "$" outside the United States forms).
    QLabel* label(SolverField figure) const { return labels_.at(index(figure)); }
    QLineEdit* field(SolverField figure) const { return fields_.at(index(figure)); }
    QPushButton* solveButton(SolverField figure) const { return buttons_.at(index(figure)); }
    // All five in the order of SolverField.
    const std::array<QLineEdit*, 5>& fields() const { return fields_; }
    const std::array<QPushButton*, 5>& solveButtons() const { return buttons_; }

    // Enables exactly the solve buttons that the filled fields allow.
    void RecomputeSolveButtons();
    // Run on every change of a field's text: whether a field is filled changes
    // only when its text becomes empty or gets its first character, so only
    // then are the solve buttons worked out again.
    void FollowFieldText(const QString& text);
    // Empties the fields and the result box and disables the solve buttons.
    void Clear();

signals:
    // A rate or amount field took the focus.
    void fieldFocused(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t index(SolverField figure) { return static_cast<std::size_t>(figure); }
    void buildFields(const Locale& forms);

    ResultBox* resultBox_;
    std::array<QLabel*, 5> labels_{};
    std::array<QLineEdit*, 5> fields_{};
    std::array<QPushButton*, 5> buttons_{};
};

}  // namespace quorvex
