#include "core/locale.h"

namespace quorvex {

const Locale& Locale::UnitedStates() {
    // Built once on first use; the default members already hold the United
    // States separators and money form, so only the names are filled in here.
    static const Locale unitedStates = [] {
        Locale locale;
        locale.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
        locale.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        locale.weekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
        return locale;
    }();
    return unitedStates;
}

}  // namespace quorvex
