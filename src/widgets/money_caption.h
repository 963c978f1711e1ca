#pragma once
// Captions that carry a money sign ("PV $") show the user's own money symbol.

#include <QString>

#include "core/locale.h"

namespace quorvex {

// The caption as the forms show it: every "$" becomes the forms' money symbol
// ("PV $" is "PV €" in German forms); in the United States forms it stays
// exactly as it is.
QString MoneyCaption(const QString& caption, const Locale& forms);

}  // namespace quorvex
