#pragma once
// German regional forms written out by hand, for the plain libraries' tests
// (which have no Qt to ask): "1.234,50", "1.234,50 €" with a no-break space,
// "-1.234,50 €", "13.12.2026". The windows' tests take the same forms from
// Qt's locale data instead.

#include "core/locale.h"

namespace quorvex::testing {

inline Locale GermanForms() {
    Locale forms = Locale::UnitedStates();
    forms.decimalSign = ",";
    forms.groupSeparator = ".";
    forms.groupsAnywhere = false;
    forms.currencySymbol = "\u20AC";
    forms.positiveMoney = "#\u00A0\u20AC";
    forms.negativeMoney = "-#\u00A0\u20AC";
    forms.shortDatePicture = "dd.mm.yyyy";
    forms.dateOrder = DateOrder::DayMonthYear;
    forms.monthNames = {"Januar", "Februar", "M\u00E4rz", "April",   "Mai",      "Juni",
                        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    forms.monthAbbreviations = {"Jan", "Feb", "M\u00E4r", "Apr", "Mai", "Jun",
                                "Jul", "Aug", "Sep",      "Okt", "Nov", "Dez"};
    return forms;
}

}  // namespace quorvex::testing
