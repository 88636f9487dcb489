#pragma once

#include <string>

namespace zilun {

/// The services' brief messages to the player, in Chinese and English.
struct NoticeText {
    const char* chinese;
    const char* english;

    static const NoticeText kNoStore;
};

/// Shows `text` for a moment over everything, in the game's language.
void ShowNotice(const NoticeText& text);
/// Shows a text of the string tables for a moment over everything.
void ShowNotice(const std::string& shown);

/// The notice's look, shared with the host's notices.
inline constexpr const char* PREFAB_NOTICE = "Common/Prefab/Ads/UINotice";

}  // namespace zilun
