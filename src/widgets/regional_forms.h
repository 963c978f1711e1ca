#pragma once
// The user's regional forms from Qt's locale data: the one place the program
// turns the desktop's regional settings (LANG, LC_NUMERIC, LC_MONETARY,
// LC_TIME through QLocale::system()) into the core's Locale value.

#include <QLocale>

#include "core/locale.h"

namespace quorvex {

// The forms of a Qt locale. The C locale and every English United States
// locale give exactly Locale::UnitedStates(), so nothing changes there. Money
// always shows two decimals; a numeric short date always shows the whole year,
// in the locale's order, separator and padding; month abbreviations lose a
// trailing "." ("Dez." is "Dez") so that "18-Dez-1997" reads like "18-Apr-1997".
// Where "." groups thousands, typed groups must have the locale's sizes.
Locale RegionalFormsOf(const QLocale& locale);

}  // namespace quorvex
