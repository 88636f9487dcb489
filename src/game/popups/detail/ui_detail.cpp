/*
 * Fills the detail cards for idioms, riddles, sayings and single words, and names the favourites
 * store for the first three. Each card takes an item, finds its detail record, sets the texts and
 * refreshes the favourite button. The idiom card adds its tabs in the first frame and selects one
 * once an item has been handed over, and that selection fills the body. Cards whose content
 * arrives after opening lay themselves out again to fit it.
 */
#include "game/popups/detail/ui_detail.h"

#include "content/db/dictionary/db_idiom.h"
#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/settings/common.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_text_view.h"

namespace zilun {

ZILUN_COMPONENT(UIDetailIdiom, UIDetailBase) {}
ZILUN_COMPONENT(UIDetailTwoPart, UIDetailBase) {}
ZILUN_COMPONENT(UIDetailRiddle, UIDetailTwoPart) {}
ZILUN_COMPONENT(UIDetailXiehouyu, UIDetailTwoPart) {}
ZILUN_COMPONENT(UIWordDetail, UIGamePopBase) {
    // This template's name for the button differs, but it fills the inherited btnAddLove, so
    // UpdateLoveStatus works here unchanged.
    schema.Field("btnAdd", &UIWordDetail::btnAddLove);
    schema.Handler("OnClickBtnAdd", &UIWordDetail::OnClickBtnAdd);
}

// Idiom.

void UIDetailIdiom::OnCreate() {
    UIDetailBase::OnCreate();
    SetUpIdiomCard();
    SetBody("");
}

void UIDetailIdiom::OnFirstFrame() {
    UIDetailBase::OnFirstFrame();
    UpdateSegment();
    LayOut();
}

void UIDetailIdiom::UpdateSegment() {
    AddTabItems({KEY_GAMEWIN_INFO_TRANSLATION, KEY_GAMEWIN_INFO_ALBUM});
}

void UIDetailIdiom::UpdateItem(const WordItemInfoPtr& info) {
    infoItem = info;
    // UpdateItemInternal selects among the tabs that OnFirstFrame adds, so it has to come after
    // that frame; the delay leaves time for it.
    CallAfter(0.1f, [this] { UpdateItemInternal(); });
}

void UIDetailIdiom::UpdateItemInternal() {
    UISegment* tabs = uiSegment.get();
    if (!tabs) {
        // Without a tab bar no selection calls UpdateText, so it is called directly.
        UpdateText(nullptr);
        return;
    }
    tabs->UpdateList();
    tabs->Select(indexSegment, true);
    // The idiom is known now: the card fits its longest tab, as the won pop-up's does.
    LayOut();
}

void UIDetailIdiom::UpdateText(const ItemInfoPtr& tab) {
    // Runs before RecordOf, which finds the idiom only once the item's dbInfo is filled; the base
    // call at the end then checks the same record in the store.
    if (infoItem) GameLevelParse::main().ParseItem(infoItem);
    ShowIdiom(RecordOf<IdiomItemInfo>(infoItem.get()), tab);
    UIDetailBase::UpdateText(tab);
}

LoveStore UIDetailIdiom::love() const { return LoveStore::Of(DBLoveIdiom::main()); }

// Two parts.

void UIDetailTwoPart::OnCreate() {
    UIDetailBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
}

void UIDetailTwoPart::OnFirstFrame() {
    UIDetailBase::OnFirstFrame();
    LayOut();
}

// Riddle.

void UIDetailRiddle::UpdateText(const ItemInfoPtr& info) {
    // Here the argument is the item itself, not a tab. If it is no WordItemInfo, infoItem becomes
    // null, the old body stays and the favourite button finds no record.
    infoItem = std::dynamic_pointer_cast<WordItemInfo>(info);
    const auto* riddle = RecordOf<DBInfoRiddle>(info.get());
    if (riddle) SetBody(TwoPartBody(riddle->head, riddle->end, riddle->type));
    UIDetailBase::UpdateText(info);
}

LoveStore UIDetailRiddle::love() const { return LoveStore::Of(DBLoveRiddle::main()); }

// Saying.

void UIDetailXiehouyu::UpdateText(const ItemInfoPtr& info) {
    infoItem = std::dynamic_pointer_cast<WordItemInfo>(info);
    const auto* saying = RecordOf<DBInfoXiehouyu>(info.get());
    if (saying) SetBody(TwoPartBody(saying->head, saying->end));
    UIDetailBase::UpdateText(info);
}

LoveStore UIDetailXiehouyu::love() const { return LoveStore::Of(DBLoveXiehouyu::main()); }

// Word.

void UIWordDetail::OnCreate() {
    UIGamePopBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    if (textView) textView->SetTextColor(ColorConfig::main().GetColor("GameWinTextView"));
    if (textTitle) textTitle->SetColor(ColorConfig::main().GetColor("GameWinTitle"));
    indexSegment = 0;
}

void UIWordDetail::OnFirstFrame() {
    UIGamePopBase::OnFirstFrame();
    LayOut();
}

void UIWordDetail::UpdateItem(const WordItemInfoPtr& info) {
    infoItem = info;
    if (!info) return;
    auto word = std::make_shared<DBWordItemInfo>();
    DBWord::main().GetItemById(*word, info->id);
    // The entry is stored in the caller's item, where loveRecord and UpdateText pick it up; it
    // must be set before either is used below.
    info->dbInfo = word;
    LOG_DEBUG(" id={} title={} translation={}", info->id, word->title, word->translation);
    std::string title = info->title;
    if (Common::BlankString(title)) {
        const Language* game = LanguageManager::main().languageGame.get();
        // A blank title falls back to the game language's string for the id, or to the id itself
        // when no game language is loaded.
        title = game ? game->GetString(info->id) : info->id;
    }
    SetTitle(title);
    // Called here because this class's UpdateText does not pass on to the base, which would
    // otherwise refresh the button.
    UpdateLoveStatus();
    UpdateText(nullptr);
    // The entry is known now: the card fits it.
    LayOut();
}

void UIWordDetail::UpdateText(const ItemInfoPtr& /*tab*/) {
    if (!infoItem) return;
    // A record of another type casts to null, which WordDetailBody accepts.
    SetBody(WordDetailBody(dynamic_cast<const DBWordItemInfo*>(infoItem->dbInfo.get())));
}

}  // namespace zilun
