/*
 * Swaps every "$" in a caption for the forms' money symbol, except in the United States forms,
 * where the caption stays as it is.
 */
#include "widgets/money_caption.h"

namespace quorvex {

QString MoneyCaption(const QString& caption, const Locale& forms) {
    if (forms == Locale::UnitedStates())
        return caption;
    return QString(caption).replace(QLatin1Char('$'), QString::fromStdString(forms.currencySymbol));
}

}  // namespace quorvex
