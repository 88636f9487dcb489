/*
 * Shows a grid of share targets or app stores and passes the picked one on. UIPickerView holds the
 * common flow: OnCreate lets the subclass fill listItem and derives the row count from it, and a
 * click finds its record by index, tells the view's listener and then runs the subclass's
 * AfterPick. Under a PickerViewController that listener forwards to the controller's own callback,
 * which ShowPicker sets before the picker appears.
 */
#include "screens/share/picker_views.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/config/config.h"
#include "framework/app/consts/app_res.h"
#include "framework/app/language/language.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_services.h"
#include "screens/common/screen_kit.h"
#include "screens/router/screen_services.h"

namespace zilun {

ZILUN_COMPONENT(UIPickerCellItem, UICellItemBase) {
    schema.Field("imageItem", &UIPickerCellItem::imageItem);
    schema.Field("textItem", &UIPickerCellItem::textItem);
    schema.Field("loadsPicture", &UIPickerCellItem::loadsPicture);
}

ZILUN_COMPONENT(UIPickerView, UITableViewControllerBase) {
    schema.Field("imageBg", &UIPickerView::imageBg);
    schema.Field("imageBar", &UIPickerView::imageBar);
    schema.Field("textTitle", &UIPickerView::textTitle);
    schema.Handler("OnClickBtnBack", &UIPickerView::OnClickBtnBack);
    schema.Handler("ShareDidFinish", &UIPickerView::ShareDidFinish);
    schema.Handler("ShareDidFail", &UIPickerView::ShareDidFail);
}

ZILUN_COMPONENT(UIShare, UIPickerView) {}
ZILUN_COMPONENT(UIComment, UIPickerView) {}

namespace {

std::string Upper(std::string text) {
    // The parameter is an unsigned char because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold. A source "abc" becomes "ABC", giving the text
    // key "SHARE_TITLE_ABC".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void UIPickerCellItem::UpdateItem(const ItemList& list) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ItemInfo& info = *list[static_cast<size_t>(index)];
    if (textItem) {
        textItem->SetText(info.title);
        textItem->SetColor(AppRes::colorTitle);
    }
    // The text is set before this point, so a cell without an image still shows its title.
    if (!imageItem || !imageItem->image) return;
    Image& image = *imageItem->image;
    if (loadsPicture) TextureUtil::UpdateImageTexture(image, info.pic, true);
    if (!image.sprite.texture) return;
    const float textHeight = textItem ? textItem->transform().height() : 0;
    const float tw = static_cast<float>(image.sprite.texture->width());
    const float th = static_cast<float>(image.sprite.texture->height());
    // Both sizes are divisors below.
    if (tw <= 0 || th <= 0) return;
    const Vec2 cell = transform().size();
    // The largest scale at which the whole picture fits above the text. For a cell of 256 by 384,
    // a text height of 64 and a picture of 128 by 128 it is min(2, 2.5) = 2; the offset below then
    // lifts the picture by 32, half the text height.
    const float s = std::min(cell.x / tw, (cell.y - textHeight) / th);
    image.transform().scale = Vec2(s);
    image.transform().anchoredPosition = {0, textHeight / 2};
    LOG_DEBUG("UIShareCellItem rect={} size={}x{}", transform().rect(), tw, th);
}

void UIPickerView::OnCreate() {
    UITableViewControllerBase::OnCreate();
    heightCell = kHeightCell;
    oneCellNum = kOneCellNum;
    cellItemPrefab = PrefabCache::main().Load(itemTemplate());
    // Share results are addressed to an object by name; they arrive at the ShareDidFinish and
    // ShareDidFail handlers.
    ScreenServices::main().SetShareReceiver(object().name);
    listItem.clear();
    BuildItems();
    totalItem = static_cast<int>(listItem.size());
    // Rounds up, so a last row that is not full still counts: 5 items give (5 + 3) / 4 = 2 rows, 4
    // give 1 and none give 0.
    numRows = (totalItem + oneCellNum - 1) / oneCellNum;
    if (tableView) {
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    }
}

void UIPickerView::OnFirstFrame() {
    // The title goes in before the bar is fitted to it.
    if (textTitle) textTitle->SetText(Language::main().GetString(titleKey()));
    screen_kit::FitBarToTitle(imageBar ? &imageBar->object() : nullptr, textTitle.get());
    LayOut();
    if (tableView) tableView->ReloadData();
}

void UIPickerView::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
}

void UIPickerView::LayOut() {
    UIView::LayOut();
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
}

void UIPickerView::OnClickBtnBack() {
    if (auto* con = dynamic_cast<PopViewController*>(controller())) con->Close();
}

void UIPickerView::OnCellItemDidClick(UICellItemBase& item) {
    if (item.index < 0 || item.index >= static_cast<int>(listItem.size())) return;
    // A shared pointer of its own keeps the record alive even if the listener changes listItem.
    const ItemInfoPtr picked = listItem[static_cast<size_t>(item.index)];
    // Noted before the call, so AfterPick learns whether a listener was there at the click. Under
    // a PickerViewController this is true even if the controller's own callback is empty.
    const bool told = static_cast<bool>(callBackClick);
    if (told) callBackClick(picked);
    AfterPick(picked, told);
}

void UIShare::BuildItems() {
    for (const SharePlatformInfo& platform : Config::main().listSharePlatform) {
        // Each platform gets a fresh record, so the configuration stays untouched.
        auto info = std::make_shared<ItemInfo>();
        info->source = platform.source;
        info->title = Language::main().GetString("SHARE_TITLE_" + Upper(platform.source));
        info->pic = "Common/UI/Share/share_icon_" + platform.source;
        listItem.push_back(std::move(info));
    }
}

void UIShare::AfterPick(const ItemInfoPtr& item, bool told) {
    // A share view without a controller shares its own texts.
    if (!told)
        GameServices::main().ShareWeb(item->source, strShareTitle, strShareDetail, strShareUrl);
}

// Unlike the share targets, the stores' records are shared with the configuration: title and
// picture are written into them, and each opening writes the title again in the current language.
void UIComment::BuildItems() {
    for (const ItemInfoPtr& store : Config::main().listAppStore) {
        if (!store) continue;
        store->title = Language::main().GetString("COMMENT_" + Upper(store->source));
        store->pic = "Common/UI/Comment/icon_" + store->source;
        listItem.push_back(store);
    }
}

// The store opens whether or not a listener was told, so a listener need not open it as well.
void UIComment::AfterPick(const ItemInfoPtr& item, bool /*told*/) {
    ScreenServices::main().DoComment(*item);
}

void PickerViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    ui = CreateScreenView(*this, uiPrefab);
    // The view calls back into the controller instead of holding a copy of its callback, so a
    // listener set later by ShowPicker takes effect on a view that already exists.
    if (ui) ui->callBackClick = [this](const ItemInfoPtr& item) { OnPickerDidClick(item); };
}

void PickerViewController::OnPickerDidClick(const ItemInfoPtr& item) const {
    if (callBackClick) callBackClick(item);
}

void ShareViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

void CommentViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

// The callback goes in before Show so that it is there for the first pick. Passing an empty one
// removes the previous caller's.
void ShowPicker(PickerViewController& picker, OnPickerDidClickDelegate callback,
                UIViewController* parent) {
    picker.callBackClick = std::move(callback);
    picker.Show(parent, nullptr);
}

}  // namespace zilun
