/*
 * Shows the levels of one place as a list, with a tab for each place, and hides the title of a
 * level until it is finished. Choosing a tab leads through SegmentDidClick to UpdateSortList,
 * which fetches that place's levels, switches the language data and reloads the list. Each cell
 * then looks up its own title and saved status. The language data is shared through
 * LanguageManager, so it has to match the selected place before cells are filled.
 */
#include "screens/progress/learn_view_controller.h"

#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/graphics/render_target.h"
#include "engine/storage/preferences.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/layout/layouts/lay_out_base.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_base.h"
#include "screens/common/screen_kit.h"

namespace zilun {

ZILUN_COMPONENT(UILearnProgressCellItem, UICellItemBase) {
    schema.Field("imageBg", &UILearnProgressCellItem::imageBg);
    schema.Field("imageIcon", &UILearnProgressCellItem::imageIcon);
    schema.Field("objIconContent", &UILearnProgressCellItem::objIconContent);
    schema.Field("textTitle", &UILearnProgressCellItem::textTitle);
    schema.Field("textDetail", &UILearnProgressCellItem::textDetail);
}

ZILUN_COMPONENT(UILearnProgress, UISegmentListPage) {
    schema.Field("imageBg", &UILearnProgress::imageBg);
}

void UILearnProgressCellItem::OnCreate() {
    UICellItemBase::OnCreate();
    shaderColor = Material::Create("Custom/ShapeColor");
}

void UILearnProgressCellItem::UpdateItem(const ItemList& list) {
    // A cell whose index lies outside the list is left as it is. Entries inside the list must not
    // be null, since the next line dereferences them.
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    UpdateInfo(*list[static_cast<size_t>(index)]);
}

void UILearnProgressCellItem::UpdateInfo(const ItemInfo& info) {
    if (!info.pic.empty()) UpdateIcon(TextureCache::main().Load(info.pic), colorSel);
    std::string title = LanguageManager::main().LanguageOfGameItem(info);
    // The status is saved per level under the key prefix plus the level's id; a level with no
    // saved entry reads as 0.
    const int status =
        Preferences::main().GetInt(std::string(GameBase::KEY_GAME_STATUS_ITEM) + info.id, 0);
    if (status != GameBase::GAME_STATUS_FINISH) title = kHiddenTitle;
    if (textTitle) textTitle->SetText(title);
    if (textDetail) textDetail->SetText(LanguageManager::StringOfGameStatusItem(info));
    // Runs last because the icon is laid out only once it has a texture.
    LayOut();
}

void UILearnProgressCellItem::UpdateIcon(const TexturePtr& tex, Color color) const {
    LOG_DEBUG("UpdateIcon color={}", Common::Color2RGBString(color));
    // The icon keeps its box; the picture fits inside it.
    if (imageIcon && tex) TextureUtil::UpdateImageTexture(*imageIcon, tex, false);
}

void UILearnProgressCellItem::SetSelect(bool isSel) {
    if (textTitle) textTitle->SetColor(isSel ? colorSel : colorUnSel);
}

// Draws the texture through the colour material into a target of the same size, then reads the
// result back in the texture's own format. The colour is set before each draw because the cell
// keeps one material for all calls. Gives null when there is no material.
TexturePtr UILearnProgressCellItem::GetIconFillColor(const Texture& tex, Color color) const {
    if (!shaderColor) return nullptr;
    shaderColor->SetColor("_ColorShape", color);
    RenderTarget target(tex.size());
    target.Blit(tex, shaderColor.get());
    const Size size = tex.size();
    return TextureUtil::RenderTexture2Texture2D(
        target, tex.format(), Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
}

void UILearnProgressCellItem::LayOut() {
    UIView::LayOut();
    if (imageIcon && imageIcon->sprite.texture) UIView::LayOutObj(imageIcon->object());
}

void UILearnProgress::OnCreate() {
    UISegmentListPage::OnCreate();
    cellItemPrefab = PrefabCache::main().Load("AppCommon/Prefab/Learn/UILearnProgressCellItem");
    if (imageBg) TextureUtil::UpdateRawImageTexture(*imageBg, "App/UI/Bg/LearnBg", true);
    // Set before ParserSortList, which selects the tab of this index.
    indexSegment = LevelManager::main().placeLevel;
    listItemGuanka = LevelManager::main().GetGuankaListOfPlace(indexSegment);
    ParserSortList();
}

// Place titles are read after UpdateLanguagePlace, and UpdateLanguage for the selected place comes
// last, so the level titles are the ones left ready for the cells. Without a tab row the list is
// filled directly.
void UILearnProgress::ParserSortList() {
    LanguageManager::main().UpdateLanguagePlace();
    const int current = indexSegment;
    if (uiSegment) {
        for (const ItemInfoPtr& place : LevelManager::main().ParsePlaceList()) {
            auto tab = std::make_shared<ItemInfo>();
            tab->id = place->id;
            tab->title = LanguageManager::main().LanguageOfPlaceItem(*place);
            uiSegment->AddItem(tab);
        }
        uiSegment->Select(current, true);
        // The tabs take their final widths before the row is widened to hold them; the other way
        // round, the row would be measured from the old widths.
        FitTabsToTitles();
        // Every place has a tab: the row scrolls when they do not fit.
        if (const Object* window = uiSegment->object().parent()) {
            screen_kit::WidenRowToItems(uiSegment->object(), kTabGap, window->transform().width());
        }
        UIView::LayOutObj(uiSegment->object());
    } else {
        UpdateSortList(current);
    }
    LanguageManager::main().UpdateLanguage(indexSegment);
}

void UILearnProgress::OnFirstFrame() {
    UpdateTitle();
    UpdateList();
    LayOut();
}

void UILearnProgress::UpdateTitle() {
    if (textTitle) textTitle->SetText(Language::main().GetString("STR_TITLE_LEARN_PROGRESS"));
}

// Places 0 to 5 take their list straight from GetGuankaListOfPlace. From 6 on, ParseGuankaItemId
// has to run first, because it fills the listGuankaItemId read after it. UpdateLanguage precedes
// UpdateList since the reloaded cells ask LanguageManager for their titles.
void UILearnProgress::UpdateSortList(int idx) {
    indexSegment = idx;
    if (idx < kFirstPlaceById) {
        listItemGuanka = LevelManager::main().GetGuankaListOfPlace(idx);
    } else {
        LevelManager::main().ParseGuankaItemId(idx);
        listItemGuanka = LevelManager::main().listGuankaItemId;
    }
    LanguageManager::main().UpdateLanguage(idx);
    UpdateList();
}

void UILearnProgress::UpdateList() {
    listItem = listItemGuanka;
    ReloadList();
}

void UILearnProgress::SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) {
    // The tab's index doubles as the place index, so tabs must be added in the order of the place
    // list.
    UpdateSortList(item.index);
}

void UILearnProgress::PrepareItem(UICellItemBase& item) {
    // Gives the page's colours to cells of this type, in place of the cell's own defaults; other
    // cell types pass through unchanged.
    if (auto* cell = dynamic_cast<UILearnProgressCellItem*>(&item)) {
        cell->colorSel = colorSel;
        cell->colorUnSel = colorUnSel;
    }
}

void UILearnProgress::LayOut() {
    UIView::LayOut();
    // Comes after the base layout so that the background's cover size is the one that stays.
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
}

void LearnViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

void LearnViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    // The page draws its own top bar.
    if (naviController) naviController->HideNavibar(true);
    ui = CreateScreenView(*this, uiPrefab);
}

}  // namespace zilun
