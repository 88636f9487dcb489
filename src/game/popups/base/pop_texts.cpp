/*
 * Builds the body strings of the pop-ups from content records, filling blank fields with messages
 * from the main string table. The tabbed bodies choose a field by comparing the tab's id with the
 * keys, and a last blank check replaces an empty result with the finish message. The functions
 * keep nothing between calls and return new strings, so a caller may drop the record afterwards.
 */
#include "game/popups/base/pop_texts.h"

#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"

namespace zilun {

namespace {

std::string T(const std::string& key) { return Language::main().GetString(key); }

std::string Or(std::string_view text, const char* key) {
    return Common::BlankString(text) ? T(key) : std::string(text);
}

std::string OrFinished(const std::string& text) {
    return Common::BlankString(text) ? T("STR_UIVIEWALERT_MSG_GAME_FINISH") : text;
}

}  // namespace

std::string IdiomBody(const IdiomItemInfo* idiom, std::string_view tab) {
    std::string body;
    // With no idiom, or a tab that is neither of these two, the body stays empty and OrFinished
    // supplies the message.
    if (idiom) {
        if (tab == pop_tabs::KEY_GAMEWIN_INFO_TRANSLATION) body = idiom->translation;
        if (tab == pop_tabs::KEY_GAMEWIN_INFO_ALBUM) body = idiom->album;
    }
    return OrFinished(body);
}

std::string PoemBody(const WordItemInfo& poem, std::string_view tab) {
    using namespace pop_tabs;
    std::string body;
    if (tab == KEY_GAMEWIN_INFO_INTRO) {
        const char* unknown = "STR_UNKNOWN";
        body = T("STR_AUTHOR") + ":" + Or(poem.author, unknown) + "    " + T("STR_ALBUM") + ":" +
               Or(poem.album, unknown) + "\n" + T("STR_YEAR") + ":" + Or(poem.year, unknown) +
               "    " + T("STR_STYLE") + ":" + Or(poem.style, unknown) + "\n\n" + poem.intro;
    } else if (tab == KEY_GAMEWIN_INFO_YUANWEN) {
        for (const auto& line : poem.listPoemContent) {
            // Null lines are skipped, and each kept line ends in a newline, the last one too.
            if (line) body += line->content + "\n";
        }
    } else if (tab == KEY_GAMEWIN_INFO_TRANSLATION) {
        body = Or(poem.translation, "STR_UNKNOWN_TRANSLATION");
    } else if (tab == KEY_GAMEWIN_INFO_JIANSHUANG) {
        body = Or(poem.appreciation, "STR_UNKNOWN_JIANSHUANG");
    } else if (tab == KEY_GAMEWIN_INFO_ALBUM) {
        body = Or(poem.album, "STR_UNKNOWN_ALBUM");
    }
    return OrFinished(body);
}

std::string TwoPartBody(std::string_view head, std::string_view end,
                        std::optional<std::string_view> type) {
    std::string body = std::string(head) + "\n" + std::string(end);
    // A type that is given but empty still adds its newline; only nullopt leaves the text at two
    // parts.
    if (type) body += "\n" + std::string(*type);
    return body;
}

std::string WordDetailBody(const DBWordItemInfo* word) {
    const char* unknown = "STR_UNKNOWN";
    const std::string translation = Or(word ? word->translation : "", unknown);
    const std::string change = Or(word ? word->change : "", unknown);
    return T("STR_TRANSLATION") + ":" + translation + "\n" + T("STR_CHANGE") + ":" + change;
}

}  // namespace zilun
