#include "game/popups/won/ui_game_win.h"

#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "engine/template/schema.h"
#include "framework/app/language/language.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_button_word.h"

namespace zilun {

ZILUN_COMPONENT(UIGameWinIdiom, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinKids, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinPoem, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinRiddle, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinXiehouyu, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinWord, UIGameWinBase) {
    schema.Field("objWord", &UIGameWinWord::objWord);
    schema.Field("uiButtonWordPrefab", &UIGameWinWord::uiButtonWordPrefab);
}

namespace {

constexpr int kBodyFontSize = 80;

std::string T(const std::string& key) { return Language::main().GetString(key); }

template <class Record>
const Record* RecordOf(const WordItemInfoPtr& info) {
    return info ? dynamic_cast<const Record*>(info->dbInfo.get()) : nullptr;
}

}  // namespace

// Idiom.

void UIGameWinIdiom::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    SetActive(textPinyin.get(), true);
    StyleTabs();
    indexSegment = 0;
}

void UIGameWinIdiom::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    UpdateSegment();
    LayOut();
}

void UIGameWinIdiom::UpdateSegment() {
    AddTabs({KEY_GAMEWIN_INFO_TRANSLATION, KEY_GAMEWIN_INFO_ALBUM});
}

void UIGameWinIdiom::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    const auto* idiom = RecordOf<IdiomItemInfo>(infoItem);
    SetTitle(idiom ? idiom->title : "");
    if (textPinyin) textPinyin->SetText(idiom ? idiom->pronunciation : "");
    SetBody(IdiomBody(idiom, tab ? tab->id : ""));
    UIGameWinBase::UpdateText(tab);
}

LoveStore UIGameWinIdiom::love() const { return LoveStore::Of(DBLoveIdiom::main()); }

// Kids.

void UIGameWinKids::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    indexSegment = 0;
    UpdateText(nullptr);
}

void UIGameWinKids::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    LayOut();
}

void UIGameWinKids::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    SetBody(T("STR_UIVIEWALERT_MSG_GAME_FINISH"));
    UIGameWinBase::UpdateText(tab);
}

// Poem.

void UIGameWinPoem::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    indexSegment = 0;
    StyleTabs();
}

void UIGameWinPoem::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    UpdateSegment();
    LayOut();
}

void UIGameWinPoem::UpdateSegment() {
    AddTabs({KEY_GAMEWIN_INFO_INTRO, KEY_GAMEWIN_INFO_YUANWEN, KEY_GAMEWIN_INFO_TRANSLATION,
             KEY_GAMEWIN_INFO_JIANSHUANG, KEY_GAMEWIN_INFO_ALBUM});
}

void UIGameWinPoem::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    if (!infoItem) return;
    SetTitle(infoItem->title);
    SetBody(PoemBody(*infoItem, tab ? tab->id : ""));
    UIGameWinBase::UpdateText(tab);
}

// Riddle.

void UIGameWinRiddle::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    UpdateText(nullptr);
}

void UIGameWinRiddle::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    LayOut();
}

void UIGameWinRiddle::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    const auto* riddle = RecordOf<DBInfoRiddle>(infoItem);
    SetBody(TwoPartBody(riddle ? riddle->head : "", riddle ? riddle->end : "",
                        infoItem ? infoItem->type : ""));
    UIGameWinBase::UpdateText(tab);
}

LoveStore UIGameWinRiddle::love() const { return LoveStore::Of(DBLoveRiddle::main()); }

// Saying.

void UIGameWinXiehouyu::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    UpdateText(nullptr);
}

void UIGameWinXiehouyu::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    LayOut();
}

void UIGameWinXiehouyu::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    const auto* saying = RecordOf<DBInfoXiehouyu>(infoItem);
    SetBody(TwoPartBody(saying ? saying->head : "", saying ? saying->end : ""));
    UIGameWinBase::UpdateText(tab);
}

LoveStore UIGameWinXiehouyu::love() const { return LoveStore::Of(DBLoveXiehouyu::main()); }

// Word collect.

void UIGameWinWord::OnCreate() {
    UIGameWinBase::OnCreate();
    SetTitle(T("STR_TITLE_GameWin"));
    LayOut();
    UpdateItem();
}

void UIGameWinWord::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    LayOut();
}

void UIGameWinWord::UpdateItem() {
    const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
    Object* holder = objWord ? objWord.get() : &object();
    if (level && uiButtonWordPrefab) {
        for (const std::string& word : level->listAnswer) {
            auto record = std::make_shared<WordItemInfo>();
            record->title = word;
            record->id = word;
            UIButtonWord& button = uiButtonWordPrefab.Instantiate(holder);
            button.transform().scale = Vec2(1);
            UIViewController::ClonePrefabRectTransform(uiButtonWordPrefab.source(),
                                                       button.object());
            button.UpdateItem(record);
            listWord.emplace_back(&button);
        }
    }
    LayOut();
}

void UIGameWinWord::LayOut() {
    UIGamePopBase::LayOut();
    if (!objWord) return;
    if (auto* grid = objWord->Get<LayOutGrid>()) {
        const bool landscape = app_links::IsLandscape();
        grid->row = landscape ? 2 : 3;
        grid->col = landscape ? 3 : 2;
        grid->LayOut();
    }
}

}  // namespace zilun
