#include "widgets/regional_forms.h"

#include <QString>
#include <QStringList>

namespace quorvex {

namespace {

bool IsUnitedStatesEnglish(const QLocale& locale) {
    return locale.language() == QLocale::C ||
           (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates);
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// The sizes of the groups next to the point and before it, read off a long
// grouped number ("1,23,45,67,890" gives 3 and 2).
void ReadGroupSizes(const QLocale& locale, Locale& forms) {
    const QString grouped = locale.toString(1234567890LL);
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty() || !grouped.contains(separator)) {
        return;
    }
    const QStringList groups = grouped.split(separator);
    forms.groupSize = static_cast<int>(groups.back().size());
    if (groups.size() >= 3) {
        forms.higherGroupSize = static_cast<int>(groups[groups.size() - 2].size());
    }
}

// A money form with "#" where the amount stands; the locale's own text of an
// amount is found in its money text and replaced.
std::string MoneyForm(const QLocale& locale, double amount, const QString& fallback) {
    const QString money = locale.toCurrencyString(amount, locale.currencySymbol(), 2);
    const QString digits = locale.toString(amount < 0 ? -amount : amount, 'f', 2);
    const qsizetype at = money.indexOf(digits);
    if (at < 0) {
        return Utf8(fallback);
    }
    return Utf8(QString(money).replace(at, digits.size(), QStringLiteral("#")));
}

// The short date: the order of day, month and year in Qt's short format, its
// first separator and whether day and month are written with two digits.
void ReadShortDate(const QLocale& locale, Locale& forms) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    const qsizetype year = format.indexOf(QLatin1Char('y'));
    if (day < 0 || month < 0 || year < 0) {
        return;
    }
    QString separator = QStringLiteral("/");
    for (const QChar c : format) {
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    }
    const QString dayPart = format.contains(QStringLiteral("dd")) ? "dd" : "d";
    const QString monthPart = format.contains(QStringLiteral("MM")) ? "mm" : "m";
    const QString yearPart = QStringLiteral("yyyy");
    QStringList parts;
    if (year < month && year < day) {
        forms.dateOrder = DateOrder::YearMonthDay;
        parts = {yearPart, monthPart, dayPart};
    } else if (day < month) {
        forms.dateOrder = DateOrder::DayMonthYear;
        parts = {dayPart, monthPart, yearPart};
    } else {
        forms.dateOrder = DateOrder::MonthDayYear;
        parts = {monthPart, dayPart, yearPart};
    }
    forms.shortDatePicture = Utf8(parts.join(separator));
}

std::string WithoutTrailingPoint(QString name) {
    if (name.endsWith(QLatin1Char('.'))) {
        name.chop(1);
    }
    return Utf8(name);
}

void ReadNames(const QLocale& locale, Locale& forms) {
    for (int month = 1; month <= 12; ++month) {
        forms.monthNames[month - 1] = Utf8(locale.monthName(month, QLocale::LongFormat));
        forms.monthAbbreviations[month - 1] =
            WithoutTrailingPoint(locale.monthName(month, QLocale::ShortFormat));
    }
    // Qt counts weekdays from Monday (1) to Sunday (7); the core from Sunday (0).
    for (int qtDay = 1; qtDay <= 7; ++qtDay) {
        const int index = qtDay % 7;
        forms.weekdayNames[index] = Utf8(locale.dayName(qtDay, QLocale::LongFormat));
        forms.weekdayAbbreviations[index] =
            WithoutTrailingPoint(locale.dayName(qtDay, QLocale::ShortFormat));
    }
}

}  // namespace

Locale RegionalFormsOf(const QLocale& locale) {
    if (IsUnitedStatesEnglish(locale)) {
        return Locale::UnitedStates();
    }
    Locale forms;
    forms.decimalSign = Utf8(locale.decimalPoint());
    forms.groupSeparator = Utf8(locale.groupSeparator());
    forms.minusSign = Utf8(locale.negativeSign());
    // Where "." groups, "1.5" is far more likely a slip than fifteen: the groups
    // must have their sizes. Elsewhere a separator reads anywhere between
    // digits, as in the United States forms.
    forms.groupsAnywhere = forms.groupSeparator != ".";
    ReadGroupSizes(locale, forms);
    forms.currencySymbol = Utf8(locale.currencySymbol());
    forms.positiveMoney = MoneyForm(locale, 1234.5, locale.currencySymbol() + "#");
    forms.negativeMoney =
        MoneyForm(locale, -1234.5, locale.negativeSign() + locale.currencySymbol() + "#");
    ReadShortDate(locale, forms);
    ReadNames(locale, forms);
    return forms;
}

}  // namespace quorvex
