#include "game/popups/detail/ui_detail.h"

#include "content/db/dictionary/db_idiom.h"
#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/language_manager.h"
#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/settings/common.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_text_view.h"

namespace zilun {

ZILUN_COMPONENT(UIDetailIdiom, UIDetailBase) {}
ZILUN_COMPONENT(UIDetailTwoPart, UIDetailBase) {}
ZILUN_COMPONENT(UIDetailRiddle, UIDetailTwoPart) {}
ZILUN_COMPONENT(UIDetailXiehouyu, UIDetailTwoPart) {}
ZILUN_COMPONENT(UIWordDetail, UIGamePopBase) {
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
    CallAfter(0.1f, [this] { UpdateItemInternal(); });
}

void UIDetailIdiom::UpdateItemInternal() {
    UISegment* tabs = uiSegment.get();
    if (!tabs) {
        UpdateText(nullptr);
        return;
    }
    tabs->UpdateList();
    tabs->Select(indexSegment, true);
    // The idiom is known now: the card fits its longest tab, as the won pop-up's does.
    LayOut();
}

void UIDetailIdiom::UpdateText(const ItemInfoPtr& tab) {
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
    info->dbInfo = word;
    LOG_DEBUG(" id={} title={} translation={}", info->id, word->title, word->translation);
    std::string title = info->title;
    if (Common::BlankString(title)) {
        const Language* game = LanguageManager::main().languageGame.get();
        title = game ? game->GetString(info->id) : info->id;
    }
    SetTitle(title);
    UpdateLoveStatus();
    UpdateText(nullptr);
}

void UIWordDetail::UpdateText(const ItemInfoPtr& /*tab*/) {
    if (!infoItem) return;
    SetBody(WordDetailBody(dynamic_cast<const DBWordItemInfo*>(infoItem->dbInfo.get())));
}

namespace {

/// The text keeps this much clear of the title above it and of the buttons below.
constexpr float kBelowTitle = 40;

}  // namespace

UIWordDetail::TextMargins UIWordDetail::Margins() const {
    TextMargins margins;
    if (app_links::IsLandscape()) {
        margins.right = 452;
        margins.bottom = 32;
    }
    // A card that fits its text starts the text under the title rather than at a fixed depth.
    if (textTitle) {
        const Transform& title = textTitle->transform();
        const Rect box = title.localToParent().Bounds(title.rect());
        const float below = transform().rect().max().y - box.min().y + kBelowTitle;
        if (below > 0) margins.top = std::min(margins.top, below);
    }
    return margins;
}

void UIWordDetail::LayOut() {
    const Vec2 full = app_links::CanvasSize() * kCanvasShare;
    transform().SetSize(full);
    PlaceTextAndButtons();
    // As the other game pop-ups, the card is only as high as its text needs.
    const float text = BodyContentHeight();
    if (text <= 0) return;
    const TextMargins margins = Margins();
    // The text stands from its top: the room added falls under its last line.
    const float needed = margins.top + text + kBelowTitle + margins.bottom;
    if (needed >= full.y) return;
    transform().SetHeight(needed);
    PlaceTextAndButtons();
}

void UIWordDetail::PlaceTextAndButtons() {
    const Vec2 size = transform().size();
    const bool landscape = app_links::IsLandscape();
    if (UITextView* text = textView.get()) {
        const TextMargins m = Margins();
        Transform& rect = text->transform();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        rect.SetSize({size.x - m.left - m.right, size.y - m.top - m.bottom});
        rect.anchoredPosition = {(m.left - m.right) / 2, (m.bottom - m.top) / 2};
        text->LayOut();
    }
    if (Object* holder = objLayoutBtn.get()) {
        Transform& rect = holder->transform();
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        if (landscape) {
            rect.SetSize({420, size.y});
            rect.anchoredPosition = {size.x / 2 - 242, 0};
        } else {
            rect.SetSize({size.x, 160});
            rect.anchoredPosition = {0, -size.y / 2 + 112};
        }
        ArrangeButtons(holder);
    }
}

}  // namespace zilun
