#include "tvm/ui/period_options.h"

#include <QRadioButton>

#include "app/control_names.h"
#include "app/control_style.h"
#include "app/option_focus.h"
#include "app/twips.h"

namespace quorvex {

namespace {

QRadioButton* MakeOption(QGroupBox* frame, const QString& caption, const QString& arrayName,
                         int index, const QRect& placeTwips) {
    auto* option = new QRadioButton(caption, frame);
    NameControl(option, arrayName, index);
    PlaceTwips(option, placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height());
    option->setFont(SansFont(8.25, false));
    SetTextColour(option, kBlack);
    return option;
}

}  // namespace

PeriodOptions::PeriodOptions(QWidget* client)
    : termsFrame_(MakeFrame(client, QStringLiteral("Termsframe"), QStringLiteral("Terms"), kBlack,
                            {180, 0, 2235, 1035})),
      daysPanel_(MakeFrame(client, QStringLiteral("Dayspanel"), QStringLiteral("Days"), kBlack,
                           {2460, 0, 795, 1035})),
      modeFrame_(MakeFrame(client, QStringLiteral("Modeframe"), QStringLiteral("Due"), kBlack,
                           {3300, 0, 1155, 1035})) {
    // Terms in two columns: Annual and Quarterly, then Monthly and Daily.
    const std::array<QString, 4> termCaptions = {QStringLiteral("&Annual"),
                                                 QStringLiteral("&Quarterly"),
                                                 QStringLiteral("&Monthly"), QStringLiteral("&Daily")};
    for (int i = 0; i < 4; ++i) {
        terms_[i] = MakeOption(termsFrame_, termCaptions[i], QStringLiteral("Termsoption"), i + 1,
                               {120 + 1050 * (i / 2), 255 + 360 * (i % 2), 1020, 270});
    }
    const std::array<QString, 3> dayCaptions = {QStringLiteral("36&5"), QStringLiteral("36&6"),
                                                QStringLiteral("36&0")};
    for (int i = 0; i < 3; ++i) {
        days_[i] = MakeOption(daysPanel_, dayCaptions[i], QStringLiteral("Daysoption"), i,
                              {105, 210 + 255 * i, 660, 255});
    }
    const std::array<QString, 2> dueCaptions = {QStringLiteral("A&rrear"),
                                                QStringLiteral("Ad&vance")};
    for (int i = 0; i < 2; ++i) {
        due_[i] = MakeOption(modeFrame_, dueCaptions[i], QStringLiteral("Duebutton"), i + 1,
                             {120, 255 + 360 * i, 990, 270});
    }
    terms_[2]->setChecked(true);
    days_[0]->setChecked(true);
    due_[0]->setChecked(true);
    daysPanel_->hide();
    TabStopOnSelectedOptionOnly({terms_.begin(), terms_.end()});
    TabStopOnSelectedOptionOnly({days_.begin(), days_.end()});
    TabStopOnSelectedOptionOnly({due_.begin(), due_.end()});
}

}  // namespace quorvex
