/*
 * Reads the number, money and date forms of installed C library locales into a Locale. It starts
 * from Locale::UnitedStates and overwrites only what each opened category supplies. CLibraryForms
 * opens one CLibraryLocale for each of numbers, money and dates, skipping names taken as the
 * United States forms. It fails with the name of the first category that cannot be opened. Each
 * CLibraryLocale converts its texts to UTF-8 through iconv when its character set differs. Money
 * forms are built by MoneyForm as a picture around "#", and the short date is parsed from the
 * locale's D_FMT.
 */
#include "cli/c_library_forms.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace quorvex::cli {

namespace {

bool SameCharacterSet(std::string_view a, std::string_view b) {
    // "UTF-8", "utf8" and "UTF8" are one set.
    auto plain = [](std::string_view name) {
        // Only '-' and '_' are dropped and only ASCII letters folded, so "utf_8" and "UTF-8" both
        // give "UTF8".
        std::string letters;
        for (const char c : name) {
            if (c != '-' && c != '_')
                letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        }
        return letters;
    };
    return plain(a) == plain(b);
}

// One locale of the C library, opened for every category under one name, so
// that its texts are in the character set that name gives (LC_CTYPE).
class CLibraryLocale {
public:
    // iconv_open returns (iconv_t)-1 on failure, the same value as kNoConversion. A character set
    // with no conversion therefore passes its bytes through unchanged.
    explicit CLibraryLocale(locale_t handle) : handle_(handle) {
        const char* codeset = nl_langinfo_l(CODESET, handle_);
        if (codeset != nullptr && !SameCharacterSet(codeset, "UTF-8"))
            convert_ = iconv_open("UTF-8", codeset);
    }
    // Copying is barred because the object owns the locale handle and the iconv descriptor, which
    // the destructor frees.
    CLibraryLocale(const CLibraryLocale&) = delete;
    CLibraryLocale& operator=(const CLibraryLocale&) = delete;
    ~CLibraryLocale() {
        if (convert_ != kNoConversion)
            iconv_close(convert_);
        freelocale(handle_);
    }

    // The locale of that name, the UTF-8 one first when the name has no
    // character set; nothing when none is installed.
    static std::unique_ptr<CLibraryLocale> Open(const std::string& name) {
        // An empty name would ask the environment; a path is no locale name.
        if (name.empty() || name.find('/') != std::string::npos)
            return nullptr;
        // Example: "de_DE" tries "de_DE.UTF-8" and then "de_DE". "sr_RS@latin" tries
        // "sr_RS.UTF-8@latin" and then itself. "fr_FR.ISO-8859-1" already names a set, so only it
        // is tried.
        std::vector<std::string> tries;
        if (name.find('.') == std::string::npos) {
            const std::size_t modifier = name.find('@');
            std::string utf8 = name.substr(0, modifier) + ".UTF-8";
            if (modifier != std::string::npos)
                utf8 += name.substr(modifier);
            tries.push_back(std::move(utf8));
        }
        tries.push_back(name);
        for (const std::string& tried : tries) {
            // newlocale returns 0 when the name is not installed, so the loop moves on to the next
            // try.
            if (const locale_t handle = newlocale(LC_ALL_MASK, tried.c_str(), locale_t(nullptr)))
                return std::make_unique<CLibraryLocale>(handle);
        }
        return nullptr;
    }

    std::string Text(nl_item item) const {
        const char* text = nl_langinfo_l(item, handle_);
        return Utf8(text != nullptr ? text : "");
    }

    // The locale's struct lconv, read with the locale made this thread's own
    // for the moment it takes (the C library has no localeconv_l).
    template <typename Read>
    auto Conventions(Read read) const {
        // The thread's locale is swapped only for the read, then restored. read must copy what it
        // needs out of the lconv, as the lambdas here do into ints and std::string, before the
        // swap back.
        const locale_t previous = uselocale(handle_);
        const auto result = read(*localeconv());
        uselocale(previous);
        return result;
    }

    std::string Utf8(std::string_view text) const {
        if (convert_ == kNoConversion || text.empty())
            return std::string(text);
        std::string in(text);
        // Room is made for four output bytes per input byte. If the text needs more, iconv fails
        // with E2BIG and the unconverted text is returned below.
        std::string out(4 * in.size() + 4, '\0');
        char* from = in.data();
        std::size_t fromLeft = in.size();
        char* to = out.data();
        std::size_t toLeft = out.size();
        // Null input pointers reset the descriptor's shift state, so no state is left over from an
        // earlier Text call.
        iconv(convert_, nullptr, nullptr, nullptr, nullptr);
        // Any failure, such as an invalid sequence or no room, returns the original bytes instead
        // of a partial conversion.
        if (iconv(convert_, &from, &fromLeft, &to, &toLeft) == static_cast<std::size_t>(-1))
            return std::string(text);
        out.resize(out.size() - toLeft);
        return out;
    }

private:
    // (iconv_t)-1 is iconv_open's failure value, reused here to mean no conversion.
    static inline const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);
    locale_t handle_;
    iconv_t convert_ = kNoConversion;
};

// The decimal sign, grouping separator and group sizes of LC_NUMERIC. The
// grouping of struct lconv holds the size of each group from the point on, the
// last one repeated; 0 or CHAR_MAX ends it. A locale that does not group gets
// no separator.
void ReadNumbers(const CLibraryLocale& locale, Locale& forms) {
    forms.groupsAnywhere = false;
    const std::string decimal = locale.Text(RADIXCHAR);
    // An empty radix keeps the United States decimal sign.
    if (!decimal.empty())
        forms.decimalSign = decimal;
    forms.groupSeparator = locale.Text(THOUSEP);
    // Examples: "\3" gives 3 and 3; "\3\2" gives 3 and 2; an empty grouping or CHAR_MAX gives 0. A
    // zero second size falls back to the first size.
    const std::pair<int, int> sizes = locale.Conventions([](const lconv& conventions) {
        const char* grouping = conventions.grouping;
        auto size = [](char c) { return c <= 0 || c == CHAR_MAX ? 0 : int(c); };
        const int first = grouping != nullptr ? size(grouping[0]) : 0;
        const int higher = first > 0 && grouping[1] != '\0' ? size(grouping[1]) : first;
        return std::pair(first, higher == 0 ? first : higher);
    });
    forms.groupSize = sizes.first;
    forms.higherGroupSize = sizes.second;
    // A size with no separator, or a separator with no size, both end up as no grouping at all.
    if (forms.groupSize == 0 || forms.groupSeparator.empty()) {
        forms.groupSeparator.clear();
        forms.groupSize = 0;
        forms.higherGroupSize = 0;
    }
}

// lconv uses CHAR_MAX for a value the locale does not give, so the caller's default stands in for
// it.
int PositionOr(char value, int otherwise) {
    return value == CHAR_MAX ? otherwise : int(value);
}

void ReadMoney(const CLibraryLocale& locale, Locale& forms) {
    struct Read {
        std::string symbol, positiveSign, negativeSign;
        char pFirst, pSpacing, pPosition, nFirst, nSpacing, nPosition;
    };
    // The strings are copied into Read while the locale is still in use, because localeconv's
    // storage is not read after the switch back.
    const Read read = locale.Conventions([](const lconv& c) {
        return Read{c.currency_symbol, c.positive_sign,  c.negative_sign,
                    c.p_cs_precedes,   c.p_sep_by_space, c.p_sign_posn,
                    c.n_cs_precedes,   c.n_sep_by_space, c.n_sign_posn};
    });
    forms.currencySymbol = locale.Utf8(read.symbol);
    // An empty negative sign becomes "-" so negative amounts stay distinct. A positive sign may
    // stay empty.
    const std::string negativeSign =
        read.negativeSign.empty() ? "-" : locale.Utf8(read.negativeSign);
    forms.minusSign = negativeSign;
    // Missing positions default to spacing 0 and sign position 1, sign before everything.
    // p_cs_precedes of CHAR_MAX counts as the symbol following.
    forms.positiveMoney =
        MoneyForm({forms.currencySymbol, locale.Utf8(read.positiveSign), read.pFirst == 1,
                   PositionOr(read.pSpacing, 0), PositionOr(read.pPosition, 1)});
    forms.negativeMoney = MoneyForm({forms.currencySymbol, negativeSign, read.nFirst == 1,
                                     PositionOr(read.nSpacing, 0), PositionOr(read.nPosition, 1)});
}

// The short date from the locale's date format (D_FMT): its order of day,
// month and year and the sign after its first part. The year is always
// written whole, and a sign the date reader does not take ("年") gives "/".
void ReadShortDate(const CLibraryLocale& locale, Locale& forms) {
    // Example: "%d.%m.%Y" gives day 0, month 3, year 6 and separator ".", hence DayMonthYear
    // "dd.mm.yyyy". "%m/%d/%y" gives MonthDayYear "mm/dd/yyyy".
    std::string format = locale.Text(D_FMT);
    // The two formats that stand for a whole date.
    for (const auto& [shorthand, whole] : {std::pair<std::string, std::string>{"%D", "%m/%d/%y"},
                                           std::pair<std::string, std::string>{"%F", "%Y-%m-%d"}}) {
        // %D and %F are expanded before scanning so their parts are found and ordered like written
        // ones.
        for (std::size_t at = format.find(shorthand); at != std::string::npos;
             at = format.find(shorthand))
            format.replace(at, shorthand.size(), whole);
    }
    int day = -1, month = -1, year = -1;
    bool twoDigitDay = false, twoDigitMonth = false;
    std::string separator;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            // The separator is the first single character of plain text after any part has been
            // seen. A lone '%' at the end also counts as text.
            if (separator.empty() && (day >= 0 || month >= 0 || year >= 0))
                separator = format.substr(i, 1);
            continue;
        }
        // Flags and widths between "%" and the conversion ("%-d", "%_m").
        std::size_t at = i + 1;
        while (at < format.size() && std::strchr("-_0^#", format[at]) != nullptr)
            ++at;
        if (at >= format.size())
            break;
        // Only a bare conversion counts as zero-padded: "%d" gives "dd" while "%-d" gives "d".
        // "%e" leaves the day unpadded.
        const bool padded = at == i + 1;
        const int index = static_cast<int>(i);
        switch (format[at]) {
            case 'd':
                day = index;
                twoDigitDay = padded;
                break;
            case 'e':
                day = index;
                break;
            case 'm':
                month = index;
                twoDigitMonth = padded;
                break;
            case 'y':
            case 'Y':
            case 'C':
                // The first of %y, %Y or %C marks the year's place, so a century before the year
                // does not move it.
                if (year < 0)
                    year = index;
                break;
            default:
                break;
        }
        i = at;
    }
    // A format lacking a day, month or year leaves the United States date untouched.
    if (day < 0 || month < 0 || year < 0)
        return;
    if (separator != "/" && separator != "-" && separator != ".")
        separator = "/";
    const std::string dayPart = twoDigitDay ? "dd" : "d";
    const std::string monthPart = twoDigitMonth ? "mm" : "m";
    const std::string yearPart = "yyyy";
    // Order comes from the parts' positions: year first gives YearMonthDay, otherwise day before
    // month gives DayMonthYear, and anything else gives MonthDayYear.
    if (year < month && year < day) {
        forms.dateOrder = DateOrder::YearMonthDay;
        forms.shortDatePicture = yearPart + separator + monthPart + separator + dayPart;
    } else if (day < month) {
        forms.dateOrder = DateOrder::DayMonthYear;
        forms.shortDatePicture = dayPart + separator + monthPart + separator + yearPart;
    } else {
        forms.dateOrder = DateOrder::MonthDayYear;
        forms.shortDatePicture = monthPart + separator + dayPart + separator + yearPart;
    }
}

// Example: "janv." becomes "janv"; a name without a trailing point is kept as it is.
std::string WithoutTrailingPoint(std::string name) {
    if (!name.empty() && name.back() == '.')
        name.pop_back();
    return name;
}

void ReadNames(const CLibraryLocale& locale, Locale& forms) {
    constexpr std::array<nl_item, 12> kMonths = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                                 MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    constexpr std::array<nl_item, 12> kShortMonths = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                      ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                      ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    // DAY_1 is Sunday, as index 0 of the names is.
    constexpr std::array<nl_item, 7> kDays = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    constexpr std::array<nl_item, 7> kShortDays = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                                   ABDAY_5, ABDAY_6, ABDAY_7};
    for (std::size_t i = 0; i < 12; ++i) {
        forms.monthNames[i] = locale.Text(kMonths[i]);
        forms.monthAbbreviations[i] = WithoutTrailingPoint(locale.Text(kShortMonths[i]));
    }
    for (std::size_t i = 0; i < 7; ++i) {
        forms.weekdayNames[i] = locale.Text(kDays[i]);
        forms.weekdayAbbreviations[i] = WithoutTrailingPoint(locale.Text(kShortDays[i]));
    }
}

// The environment variable that names a category's locale, and its value.
std::pair<std::string, std::string> EnvironmentName(const char* category) {
    // LC_ALL overrides the category, which overrides LANG, and an empty value counts as unset.
    // With none set, the variable name is empty and the locale is "C".
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return {variable, value};
    }
    return {"", "C"};
}

std::string Spaced(const std::string& first, const std::string& second, bool space) {
    return first + (space ? " " : "") + second;
}

}  // namespace

LocaleNames SameLocaleNames(std::string_view name) {
    return {std::string(name), std::string(name), std::string(name)};
}

LocaleNames EnvironmentLocaleNames(LocaleNames* from) {
    const auto numbers = EnvironmentName("LC_NUMERIC");
    const auto money = EnvironmentName("LC_MONETARY");
    const auto dates = EnvironmentName("LC_TIME");
    // from receives the variable each name came from, or an empty name where "C" was assumed.
    if (from != nullptr)
        *from = {numbers.first, money.first, dates.first};
    return {numbers.second, money.second, dates.second};
}

// Only the part before '.' or '@' is compared: "en_US.UTF-8" and "C.UTF-8" match, while "en_GB"
// does not.
bool IsUnitedStatesLocaleName(std::string_view name) {
    const std::string_view language = name.substr(0, name.find_first_of(".@"));
    return language == "C" || language == "POSIX" || language == "en_US";
}

std::optional<Locale> CLibraryForms(const LocaleNames& names, std::string* missing) {
    const std::array<const std::string*, 3> categories = {&names.numbers, &names.money,
                                                          &names.dates};
    std::array<std::unique_ptr<CLibraryLocale>, 3> opened;
    // Categories are opened in order numbers, money, dates, and the first that fails stops the
    // whole read, reporting its name in missing.
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (IsUnitedStatesLocaleName(*categories[i]))
            continue;
        opened[i] = CLibraryLocale::Open(*categories[i]);
        if (!opened[i]) {
            if (missing != nullptr)
                *missing = *categories[i];
            return std::nullopt;
        }
    }
    // Each opened category overwrites only its own fields, so skipped United States categories
    // keep these defaults.
    Locale forms = Locale::UnitedStates();
    if (opened[0])
        ReadNumbers(*opened[0], forms);
    if (opened[1])
        ReadMoney(*opened[1], forms);
    if (opened[2]) {
        ReadShortDate(*opened[2], forms);
        ReadNames(*opened[2], forms);
    }
    return forms;
}

// Example: symbol "$", sign "-", symbol first, spacing 0, position 1 gives "-$#". Symbol "€"
// after, spacing 1, sign "-", position 1 gives "-# €".
std::string MoneyForm(const MoneyConventions& conventions) {
    const std::string amount = "#";
    const bool spaceBeforeAmount = conventions.spacing == 1;
    const bool spaceBySign = conventions.spacing == 2;
    // The amount with the symbol (and the sign, where it stands by the symbol).
    auto withSymbol = [&](const std::string& symbol) {
        if (symbol.empty())
            return amount;
        return conventions.symbolFirst ? Spaced(symbol, amount, spaceBeforeAmount)
                                       : Spaced(amount, symbol, spaceBeforeAmount);
    };
    const std::string& symbol = conventions.symbol;
    const std::string& sign = conventions.sign;
    // Position 0 shows a negative amount in parentheses and drops the sign.
    if (conventions.signPosition == 0)
        return "(" + withSymbol(symbol) + ")";
    if (sign.empty())
        return withSymbol(symbol);
    switch (conventions.signPosition) {
        // Position 2 puts the sign after: "$#-" with the symbol first, "#€-" with it after.
        case 2:
            return conventions.symbolFirst ? Spaced(withSymbol(symbol), sign, spaceBySign)
                                           : withSymbol(Spaced(symbol, sign, spaceBySign));
        // Positions 3 and 4 put the sign just before or just after the symbol, spaced from it when
        // spacing is 2.
        case 3:
            return withSymbol(Spaced(sign, symbol, spaceBySign));
        case 4:
            return withSymbol(Spaced(symbol, sign, spaceBySign));
        // Position 1 and any unknown value put the sign before both amount and symbol.
        default:
            return conventions.symbolFirst ? withSymbol(Spaced(sign, symbol, spaceBySign))
                                           : Spaced(sign, withSymbol(symbol), spaceBySign);
    }
}

}  // namespace quorvex::cli
