#include "tvm/ui/cash_flow_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/control_names.h"
#include "app/control_style.h"
#include "app/twips.h"

namespace quorvex {

CashFlowPanel::CashFlowPanel(QWidget* parent)
    : QGroupBox(QStringLiteral("Cash Flow"), parent), resultbox_(new QLineEdit(this)) {
    NameControl(this, QStringLiteral("Calcpanel"));
    SetBackground(this, kLightGrey);
    SetTextColour(this, kDarkBlue);

    NameControl(resultbox_, QStringLiteral("Resultbox"));
    PlaceTwips(resultbox_, 120, 240, 4035, 390);
    resultbox_->setAlignment(Qt::AlignCenter);
    resultbox_->setFont(SansFont(9.75, true));
    resultbox_->setProperty("tag", QStringLiteral("nocut"));
    SetBackground(resultbox_, kWhite);

    const std::array<QString, 5> captions = {QStringLiteral("Annual %"), QStringLiteral("PV $"),
                                             QStringLiteral("FV $"), QStringLiteral("Periods"),
                                             QStringLiteral("PMT $")};
    const std::array<QString, 5> buttonCaptions = {QStringLiteral("I&RR"), QStringLiteral("&PV"),
                                                   QStringLiteral("&FV"), QStringLiteral("Periods"),
                                                   QStringLiteral("PM&T")};
    for (int i = 0; i < 5; ++i) {
        const int top = 705 + 330 * i;
        auto* label = new QLabel(captions[i], this);
        NameControl(label, QStringLiteral("Thelabel"), i);
        PlaceTwips(label, 120, top + 30, 960, 225);
        label->setFont(SansFont(8.25, false));
        SetTextColour(label, kBlack);

        auto* field = new QLineEdit(this);
        NameControl(field, QStringLiteral("Field"), i);
        PlaceTwips(field, 1110, top, 1755, 300);
        SetBackground(field, kLightGrey);
        label->setBuddy(field);

        auto* button = new QPushButton(buttonCaptions[i], this);
        NameControl(button, QStringLiteral("Button"), i);
        PlaceTwips(button, 3000, top, 1155, 300);
        button->setEnabled(false);

        labels_[i] = label;
        fields_[i] = field;
        buttons_[i] = button;
    }
}

}  // namespace quorvex
