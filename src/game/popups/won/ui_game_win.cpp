#include "game/popups/won/ui_game_win.h"

#include "content/db/favourites/db_love.h"
#include "content/levels/parse/game_level_parse.h"
#include "engine/template/schema.h"
#include "framework/app/language/language.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/text_width.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_button_word.h"

namespace zilun {

ZILUN_COMPONENT(UIGameWinIdiom, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinKids, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinPoem, UIGameWinBase) {}
ZILUN_COMPONENT(UIGameWinTwoPart, UIGameWinBase) {
    schema.Field("textAnswer", &UIGameWinTwoPart::textAnswer);
    schema.Field("textCategory", &UIGameWinTwoPart::textCategory);
}
ZILUN_COMPONENT(UIGameWinRiddle, UIGameWinTwoPart) {}
ZILUN_COMPONENT(UIGameWinXiehouyu, UIGameWinTwoPart) {}
ZILUN_COMPONENT(UIGameWinWord, UIGameWinBase) {
    schema.Field("objWord", &UIGameWinWord::objWord);
    schema.Field("uiButtonWordPrefab", &UIGameWinWord::uiButtonWordPrefab);
}

namespace {

std::string T(const std::string& key) { return Language::main().GetString(key); }

}  // namespace

// Idiom.

void UIGameWinIdiom::OnCreate() {
    UIGameWinBase::OnCreate();
    SetUpIdiomCard();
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
    ShowIdiom(RecordOf<IdiomItemInfo>(infoItem.get()), tab);
    UIGameWinBase::UpdateText(tab);
}

std::vector<std::string> UIGameWinIdiom::TabBodies() const { return IdiomTabBodies(); }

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

std::vector<std::string> UIGameWinPoem::TabBodies() const {
    if (!infoItem) return {};
    std::vector<std::string> bodies;
    for (const char* key :
         {KEY_GAMEWIN_INFO_INTRO, KEY_GAMEWIN_INFO_YUANWEN, KEY_GAMEWIN_INFO_TRANSLATION,
          KEY_GAMEWIN_INFO_JIANSHUANG, KEY_GAMEWIN_INFO_ALBUM}) {
        bodies.push_back(PoemBody(*infoItem, key));
    }
    return bodies;
}

void UIGameWinPoem::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    if (!infoItem) return;
    SetTitle(infoItem->title);
    SetBody(PoemBody(*infoItem, tab ? tab->id : ""));
    UIGameWinBase::UpdateText(tab);
}

// Two parts.

void UIGameWinTwoPart::ShowParts(const std::string& head, const std::string& end,
                                 const std::optional<std::string>& category) {
    if (!HasPlaque()) {
        SetBody(category ? TwoPartBody(head, end, *category) : TwoPartBody(head, end));
        return;
    }
    SetBody(head);
    textAnswer->SetText(end);
    if (textCategory) {
        textCategory->SetText(category.value_or(""));
        SetActive(textCategory.get(), category && !category->empty());
    }
}

bool UIGameWinTwoPart::ShowsCategory() const {
    return textCategory && textCategory->object().isActive();
}

float UIGameWinTwoPart::BelowBodyHeight() const {
    if (!HasPlaque()) return 0;
    return kAnswerGap + kPlaqueHeight + (ShowsCategory() ? kCategoryHeight : 0) + kAnswerGap;
}

float UIGameWinTwoPart::BodyContentWidth() const {
    const float question = UIGameWinBase::BodyContentWidth();
    if (!HasPlaque() || question <= 0) return question;
    return std::max(question, PlaqueWidth());
}

float UIGameWinTwoPart::PlaqueWidth() const {
    return TextWidth(textAnswer->text(), textAnswer->fontSize(), FontStyle::Bold) +
           2 * kPlaquePadding;
}

void UIGameWinTwoPart::LayOut() {
    UIGameWinBase::LayOut();
    Object* body = BodyObject();
    if (!HasPlaque() || !body) return;
    // The plaque and the category share the body's column, at the top of the room kept for them.
    const Transform& column = body->transform();
    const float centre = (column.offsetMin().x + column.offsetMax().x) / 2;
    const float width = column.width();
    // Right under the question's last line: where the buttons make the card taller than its
    // content, the room is left below the group rather than inside it.
    const float text = std::min(BodyContentHeight(), column.height());
    const float top = transform().height() + column.offsetMax().y - text - kAnswerGap;
    Object* plaque = textAnswer->object().parent();
    Transform& rect = plaque ? plaque->transform() : textAnswer->transform();
    rect.anchorMin = rect.anchorMax = Vec2(0.5f, 0);
    rect.pivot = Vec2(0.5f, 1);
    // A column narrower than the least plaque (a very narrow screen) keeps the plaque's shape.
    const float least = 2 * kPlaqueHeight;
    rect.SetSize({std::clamp(PlaqueWidth(), least, std::max(least, width)), kPlaqueHeight});
    rect.anchoredPosition = {centre, top};
    if (ShowsCategory()) {
        Transform& line = textCategory->transform();
        line.anchorMin = line.anchorMax = Vec2(0.5f, 0);
        line.pivot = Vec2(0.5f, 1);
        line.SetSize({width, kCategoryHeight});
        line.anchoredPosition = {centre, top - kPlaqueHeight};
    }
    LayOutComponents();
}

void UIGameWinTwoPart::OnCreate() {
    UIGameWinBase::OnCreate();
    SetBodyFontSize(kBodyFontSize);
    UpdateText(nullptr);
}

void UIGameWinTwoPart::OnFirstFrame() {
    UIGameWinBase::OnFirstFrame();
    LayOut();
}

// Riddle.

void UIGameWinRiddle::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    const auto* riddle = RecordOf<DBInfoRiddle>(infoItem.get());
    ShowParts(riddle ? riddle->head : "", riddle ? riddle->end : "",
              infoItem ? infoItem->type : std::string());
    UIGameWinBase::UpdateText(tab);
}

LoveStore UIGameWinRiddle::love() const { return LoveStore::Of(DBLoveRiddle::main()); }

// Saying.

void UIGameWinXiehouyu::UpdateText(const ItemInfoPtr& tab) {
    LoadLevel();
    const auto* saying = RecordOf<DBInfoXiehouyu>(infoItem.get());
    ShowParts(saying ? saying->head : "", saying ? saying->end : "", std::nullopt);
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

float UIGameWinWord::BodyContentHeight() const {
    auto* grid = objWord ? objWord->Get<LayOutGrid>() : nullptr;
    if (!grid || listWord.empty() || !listWord.front()) return 0;
    const float rows = static_cast<float>(grid->row);
    return rows * listWord.front()->transform().height() + (rows + 1) * grid->space.y;
}

void UIGameWinWord::LayOut() {
    if (auto* grid = objWord ? objWord->Get<LayOutGrid>() : nullptr) {
        // The card fits the rows in use, so a short list does not float in an empty card.
        const bool landscape = app_links::IsLandscape();
        const int cols = landscape ? 3 : 2;
        const int used = (static_cast<int>(listWord.size()) + cols - 1) / cols;
        grid->row = std::clamp(used, 1, landscape ? 2 : 3);
        grid->col = cols;
    }
    UIGamePopBase::LayOut();
    if (auto* grid = objWord ? objWord->Get<LayOutGrid>() : nullptr) grid->LayOut();
}

}  // namespace zilun
