/*
 * Turns a locale name into a SystemLanguage, and a SystemLanguage into its name.
 * LanguageOfEnvironment picks a variable and hands its value to LanguageOfLocale, which trims and
 * lowercases it, settles Chinese by region or script, and looks up the rest in kCodes. A missing
 * or neutral locale gives English, while a language that the table lacks gives Unknown.
 */
#include "engine/system/system_language.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/base/strings.h"

namespace zilun {

namespace {

// Indexed by the enumerator's number, so the order must match SystemLanguage, and Unknown must
// stay last because it sets the size. A name left out still compiles: those after it shift and the
// last entry is empty.
constexpr std::array<std::string_view, static_cast<int>(SystemLanguage::Unknown) + 1> kNames{
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown"};

// Codes must be lower case, as the name is lowercased before the comparison. Several may share a
// language, as "nb", "nn" and "no" do. Chinese is absent because LanguageOfLocale returns for "zh"
// before it gets here.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

}  // namespace

// For example, "pt_BR.UTF-8" is cut to "pt_br", then to "pt", and found as Portuguese.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "zh_TW.UTF-8@variant": language, then region or script, then what does not matter here.
    const std::string name = ToLower(locale.substr(0, locale.find_first_of(".@")));
    // The encoding is already gone, so "C.UTF-8" ends here as well.
    if (name.empty() || name == "c" || name == "posix") return SystemLanguage::English;
    const std::string language = name.substr(0, name.find_first_of("_-"));
    if (language == "zh") {
        // "zh_TW" leaves "_tw", which is traditional; a bare "zh" or "zh_CN" matches nothing in
        // the list and falls through to simplified.
        const std::string rest = name.substr(language.size());
        for (const std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
            if (Contains(rest, traditional)) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& [code, value] : kCodes) {
        if (language == code) return value;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the next is tried. One with an unlisted language
        // still ends the search, so the result is then Unknown even if LANG names a listed one.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::English;
}

std::string_view LanguageName(SystemLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    // The cast to an unsigned type turns a negative number into a huge one, so this single check
    // covers both ends of the range.
    return index < kNames.size() ? kNames[index] : "Unknown";
}

}  // namespace zilun
