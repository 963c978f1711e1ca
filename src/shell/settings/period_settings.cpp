#include "shell/settings/period_settings.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "core/calc_error.h"
#include "core/number_text.h"
#include "core/safe_file.h"
#include "shell/settings/ini_document.h"

namespace quorvex {

namespace {

constexpr std::string_view kSection = "Settings";
// Room for the value as the settings were designed: 5 characters with the
// terminator, so 4 of the stored value.
constexpr std::size_t kRoom = 5;

// One key: its name, its default, and the number the file stores for each
// choice. The numbers are the file's format and never change.
template <typename Choice, std::size_t N>
struct KeyRule {
    std::string_view key;
    Choice fallback;
    std::array<std::pair<std::int16_t, Choice>, N> stored;
};

constexpr KeyRule<tvm::Timing, 2> kDue{
    "Due", tvm::Timing::Arrear, {{{1, tvm::Timing::Arrear}, {2, tvm::Timing::Advance}}}};
constexpr KeyRule<tvm::Term, 4> kTerms{"Terms",
                                       tvm::Term::Monthly,
                                       {{{1, tvm::Term::Annual},
                                         {2, tvm::Term::Quarterly},
                                         {3, tvm::Term::Monthly},
                                         {4, tvm::Term::Daily}}}};
constexpr KeyRule<tvm::DayBasis, 3> kDays{
    "Days",
    tvm::DayBasis::Days365,
    {{{0, tvm::DayBasis::Days365}, {1, tvm::DayBasis::Days366}, {2, tvm::DayBasis::Days360}}}};

template <typename Choice, std::size_t N>
std::string StoredText(const KeyRule<Choice, N>& rule, Choice choice) {
    for (const auto& [number, stored] : rule.stored) {
        if (stored == choice)
            return std::to_string(number);
    }
    throw std::logic_error("a choice without a stored number");  // every enumerator has one
}

template <typename Choice, std::size_t N>
Choice ReadKey(const IniDocument& document, const KeyRule<Choice, N>& rule) {
    const std::string text =
        document.Read(kSection, rule.key, StoredText(rule, rule.fallback), kRoom);
    std::int16_t value = 0;
    try {
        value = RoundToInt16(LeadingValue(text));
    } catch (const CalcError&) {
        return rule.fallback;  // too large for 16 bits: no choice of the key
    }
    for (const auto& [number, choice] : rule.stored) {
        if (number == value)
            return choice;
    }
    // A value the program never writes; the key's default keeps the panel in a
    // state its option groups can show.
    return rule.fallback;
}

template <typename Choice, std::size_t N>
void WriteKey(IniDocument& document, const KeyRule<Choice, N>& rule, Choice choice) {
    document.Write(kSection, rule.key, StoredText(rule, choice));
}

SettingsSaveResult Failed(const std::string& iniPath, const std::string& reason) {
    return {false, "The settings could not be saved to " + iniPath + ": " + reason + "."};
}

}  // namespace

PeriodSettings LoadPeriodSettings(const std::string& iniPath) {
    const FileContents file = ReadWholeFile(iniPath);
    // A missing or unreadable file reads as an empty one: every key its default.
    const IniDocument document = IniDocument::Parse(file.ok ? file.text : std::string());
    PeriodSettings settings;
    settings.due = ReadKey(document, kDue);
    settings.term = ReadKey(document, kTerms);
    settings.dayBasis = ReadKey(document, kDays);
    return settings;
}

SettingsSaveResult SavePeriodSettings(const std::string& iniPath, const PeriodSettings& settings) {
    if (const FileResult folder = MakeFolders(FolderOf(iniPath)); !folder.ok) {
        return Failed(iniPath, folder.error);
    }
    const FileContents file = ReadWholeFile(iniPath);
    if (!file.ok)
        return Failed(iniPath, file.error);

    IniDocument document = IniDocument::Parse(file.text);
    WriteKey(document, kDue, settings.due);
    WriteKey(document, kTerms, settings.term);
    WriteKey(document, kDays, settings.dayBasis);

    if (const FileResult saved = ReplaceFileSafely(iniPath, document.Text()); !saved.ok) {
        return Failed(iniPath, saved.error);
    }
    return {};
}

}  // namespace quorvex
