#include "shell/settings/period_settings.h"

#include <string_view>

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

struct KeyRule {
    std::string_view key;
    std::int16_t fallback;
    std::int16_t lowest;
    std::int16_t highest;
};

constexpr KeyRule kDue{"Due", 1, 1, 2};
constexpr KeyRule kTerms{"Terms", 3, 1, 4};
constexpr KeyRule kDays{"Days", 0, 0, 2};

std::int16_t ReadKey(const IniDocument& document, const KeyRule& rule) {
    const std::string text =
        document.Read(kSection, rule.key, std::to_string(rule.fallback), kRoom);
    std::int16_t value = 0;
    try {
        value = RoundToInt16(LeadingValue(text));
    } catch (const CalcError&) {
        return rule.fallback;  // too large for 16 bits: no option of the group
    }
    // A value the program never writes; the key's default keeps the panel in a
    // state its option groups can show.
    if (value < rule.lowest || value > rule.highest)
        return rule.fallback;
    return value;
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
    settings.terms = ReadKey(document, kTerms);
    settings.days = ReadKey(document, kDays);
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
    document.Write(kSection, kDue.key, std::to_string(settings.due));
    document.Write(kSection, kTerms.key, std::to_string(settings.terms));
    document.Write(kSection, kDays.key, std::to_string(settings.days));

    if (const FileResult saved = ReplaceFileSafely(iniPath, document.Text()); !saved.ok) {
        return Failed(iniPath, saved.error);
    }
    return {};
}

}  // namespace quorvex
