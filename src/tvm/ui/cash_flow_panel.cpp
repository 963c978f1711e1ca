/*
 * Builds the Cash Flow group box: five rows of caption, entry field and solve button, plus a
 * result box that the keyboard cannot edit. Each field's text change can trigger
 * RecomputeSolveButtons, which turns the filled and empty pattern into the enabled buttons through
 * EnabledSolveButtons. FieldEntryRules governs typing in each field and reports focus through the
 * fieldFocused signal.
 */
#include "tvm/ui/cash_flow_panel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "tvm/solve_buttons.h"
#include "tvm/ui/field_entry.h"
#include "widgets/control_names.h"
#include "widgets/control_style.h"
#include "widgets/key_filters.h"
#include "widgets/money_caption.h"
#include "widgets/twips.h"

namespace quorvex {

CashFlowPanel::CashFlowPanel(QWidget* parent, const Locale& forms)
    : QGroupBox(QStringLiteral("Cash Flow"), parent),
      resultBox_(MakeResultBox(this, QStringLiteral("Resultbox"), {120, 240, 4035, 390})) {
    StylePanel(this, QStringLiteral("Calcpanel"));
    resultBox_->setAccessibleName(QStringLiteral("Cash Flow result"));

    // Answers are only written by the solvers; typing is dropped, but the text
    // can still be selected and copied.
    resultBox_->installEventFilter(this);
    buildFields(forms);
}

void CashFlowPanel::buildFields(const Locale& forms) {
    // In the order of SolverField; the control names carry the same index.
    const std::array<QString, 5> captions = {QStringLiteral("Annual %"), QStringLiteral("PV $"),
                                             QStringLiteral("FV $"), QStringLiteral("Periods"),
                                             QStringLiteral("PMT $")};
    const std::array<QString, 5> buttonCaptions = {QStringLiteral("I&RR"), QStringLiteral("&PV"),
                                                   QStringLiteral("&FV"), QStringLiteral("Periods"),
                                                   QStringLiteral("PM&T")};
    for (int i = 0; i < 5; ++i) {
        // Rows are 330 twips apart, starting at 705: field 0 sits at 705 and field 4 at 2025. The
        // caption sits 30 twips lower to line up with the field's text.
        const int top = 705 + 330 * i;
        QLabel* label =
            MakeCaption(this, MoneyCaption(captions[i], forms),
                        IndexedName(QStringLiteral("Thelabel"), i), {120, top + 30, 960, 225});

        auto* field = new QLineEdit(this);
        NameControl(field, QStringLiteral("Field"), i);
        PlaceTwips(field, 1110, top, 1755, 300);
        SetBackground(field, kLightGrey);
        label->setBuddy(field);

        auto* button = new QPushButton(buttonCaptions[i], this);
        NameControl(button, QStringLiteral("Button"), i);
        PlaceTwips(button, 3000, top, 1155, 300);
        // Every button starts disabled until the fields form a set that EnabledSolveButtons lists.
        button->setEnabled(false);

        labels_[i] = label;
        fields_[i] = field;
        buttons_[i] = button;

        // Only the rate may be negative.
        new FieldEntryRules(
            field, label, static_cast<SolverField>(i) == SolverField::Rate,
            [this](QLineEdit* focused) { emit fieldFocused(focused); }, forms);
        connect(field, &QLineEdit::textChanged, this, &CashFlowPanel::FollowFieldText);
    }
}

void CashFlowPanel::RecomputeSolveButtons() {
    std::array<bool, 5> filled{};
    for (int i = 0; i < 5; ++i)
        filled[i] = !fields_[i]->text().isEmpty();
    // Example: with rate, PV and PMT filled, the weights sum to 1+2+16 = 19, which enables the
    // periods button alone.
    const std::array<bool, 5> enabled = tvm::EnabledSolveButtons(filled);
    for (int i = 0; i < 5; ++i)
        buttons_[i]->setEnabled(enabled[i]);
}

void CashFlowPanel::FollowFieldText(const QString& text) {
    // Recomputes only for a new text of 0 or 1 characters, the lengths at which one typed or
    // erased character makes a field empty or filled.
    if (text.size() < 2)
        RecomputeSolveButtons();
}

void CashFlowPanel::Clear() {
    resultBox_->clear();
    for (int i = 0; i < 5; ++i) {
        fields_[i]->clear();
        buttons_[i]->setEnabled(false);
    }
}

bool CashFlowPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == resultBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool erase = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        // Enter, Backspace and Delete are swallowed only without a command modifier. Other keys
        // that type no text pass on, so selecting and copying still work.
        if (TypesText(*key) || (!HoldsCommandModifier(*key) && (IsEnterKey(*key) || erase)))
            return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace quorvex
