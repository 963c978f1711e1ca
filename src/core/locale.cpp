#include "core/locale.h"

namespace quorvex {

const Locale& Locale::UnitedStates() {
    // Built once on first use; the default members already hold the United
    // States separators and money and date forms, so only the names are filled in here.
    static const Locale unitedStates = [] {
        Locale locale;
        locale.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
        locale.monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        locale.weekdayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
        locale.weekdayAbbreviations = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        return locale;
    }();
    return unitedStates;
}

bool Locale::GroupFollows(int position) const {
    if (groupSize <= 0 || position < groupSize) {
        return false;
    }
    return higherGroupSize > 0 && (position - groupSize) % higherGroupSize == 0;
}

}  // namespace quorvex
