#pragma once

#include <string_view>

namespace zilun {

// clang-format off
/// The numbers are stored in the player's preferences.
enum class SystemLanguage : int {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
    Vietnamese, ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

/// The language of a locale name such as "zh_CN.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// From the first of LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage LanguageOfEnvironment();

/// The enumerator's name, such as "ChineseSimplified".
std::string_view LanguageName(SystemLanguage language);

}  // namespace zilun
