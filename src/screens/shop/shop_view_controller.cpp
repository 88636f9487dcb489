/*
 * Lists the ways to earn gold and pays for them. A click on the video or share row only notes a
 * debt in ShopRewards, which is paid when the video listener reports success or a share target is
 * picked; the rating row pays when its page opens. A debt sits in an optional that is emptied as
 * it is paid, so it is paid at most once. ShopRewards touches the view only to refresh the gold
 * text, so gold can be paid after the shop has closed.
 */
#include "screens/shop/shop_view_controller.h"

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/storage/preferences.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/config/config.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/finish/finish_links.h"
#include "screens/common/screen_kit.h"
#include "screens/router/screen_services.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {

ZILUN_COMPONENT(UIShopCellItem, UICellItemBase) {
    schema.Field("imageBg", &UIShopCellItem::imageBg);
    schema.Field("textTitle", &UIShopCellItem::textTitle);
}

ZILUN_COMPONENT(UIShop, UITableViewControllerBase) {
    schema.Field("imageBg", &UIShop::imageBg);
    schema.Field("imageBar", &UIShop::imageBar);
    schema.Field("textTitle", &UIShop::textTitle);
    schema.Field("imageGoldBg", &UIShop::imageGoldBg);
    schema.Field("textGold", &UIShop::textGold);
    schema.Handler("OnClickBtnBack", &UIShop::OnClickBtnBack);
}

// Follows one owed video through its reports. The first START marks it as started, and a second
// START means that a different video is running, so the debt lapses. Any other status ends the
// debt, and only SUCCESFULL pays it. Reports for other ad types leave it alone.
void ShopRewards::OnAdKitAdVideoFinish(GameServices::AdType type, GameServices::AdStatus status,
                                       const std::string& /*str*/) {
    if (type != GameServices::AdType::VIDEO) return;
    if (status == GameServices::AdStatus::START) {
        if (video && video->started) {
            video.reset();  // Another video: the shop's ended unwatched.
        } else if (video) {
            video->started = true;
        }
        return;
    }
    // The debt is taken out before the status is looked at, so a failed video clears it and a
    // repeated success finds nothing to pay.
    const std::optional<OwedVideo> owed = std::exchange(video, std::nullopt);
    if (status == GameServices::AdStatus::SUCCESFULL && owed) Pay(owed->gold);
}

// A share not yet picked is forgotten, and so is a video that never started. A running video keeps
// its debt, because its result may arrive after the shop is gone.
void ShopRewards::OnShopClosed() {
    shareGold.reset();
    if (video && !video->started) video.reset();
}

// Without a debt, for instance after the shop closed, a pick pays nothing.
void ShopRewards::OnSharePicked() {
    if (const std::optional<int> owed = std::exchange(shareGold, std::nullopt)) Pay(*owed);
}

// The new total is stored first; the shop's text is refreshed only if the view exists.
void ShopRewards::Pay(int gold) {
    Common::SetGold(Common::AddGold(Common::gold(), gold));
    if (UIShop* shop = ShopViewController::main().ui.get()) shop->UpdateGold();
}

void UIShopCellItem::UpdateItem(const ItemList& list) {
    if (index >= 0 && index < static_cast<int>(list.size()) && textTitle) {
        textTitle->SetText(list[static_cast<size_t>(index)]->title);
    }
    if (imageBg) imageBg->UpdateImageByKey(screen_kit::CellBgKey(index));
    LayOut();
    // Lays the row out once more after 0.2 seconds, with the sizes in force by then.
    CallAfter(0.2f, [this] { LayOut(); });
}

void UIShopCellItem::SetDisable(bool disable) {
    isDisable = disable;
    if (textTitle) textTitle->SetColor(disable ? colorDisable : Color::White());
}

ItemList UIShop::BuildRows() {
    ItemList rows;
    // Puts the amount in place of "xxx" in the text, so 5 gold reads "5". The tag is the row's
    // position, taken before the push. Without the rating row the share row has tag 1 instead of
    // 2, so clicks are told apart by id.
    auto add = [&rows](const char* id, int gold, const char* key) {
        auto info = std::make_shared<ShopItemInfo>();
        info->id = id;
        info->gold = gold;
        info->title = Language::main().GetReplaceString(key, "xxx", std::to_string(gold));
        info->tag = static_cast<int>(rows.size());
        rows.push_back(std::move(info));
    };
    add(ID_GOLD_VIDEO, GOLD_VIDEO, "STR_SHOP_GOLD_VIDEO_TITLE");
    // A rating row pays for a review, so it is offered only where a review page can open.
    if (Config::main().channel() != "huawei" && ScreenServices::main().CanGotoComment()) {
        add(ID_GOLD_COMMENT, GOLD_COMMENT, "STR_SHOP_GOLD_COMMENT_TITLE");
    }
    if (Config::main().isHaveShare()) add(ID_GOLD_SHARE, GOLD_SHARE, "STR_SHOP_GOLD_SHARE_TITLE");
    return rows;
}

void UIShop::OnCreate() {
    UITableViewControllerBase::OnCreate();
    cellItemPrefab = PrefabCache::main().Load("Common/Prefab/Shop/UIShopCellItem");
    heightCell = kHeightCell;
    InitAd();
    listItem = BuildRows();
    oneCellNum = 1;
    totalItem = numRows = static_cast<int>(listItem.size());
}

// The listener captures no view and goes through the ShopRewards singleton, so a report can still
// be handled when this shop no longer exists.
void UIShop::InitAd() {
    GameServices::main().SetAdVideoFinishListener(
        [](GameServices::AdType type, GameServices::AdStatus status, const std::string& str) {
            ShopRewards::main().OnAdKitAdVideoFinish(type, status, str);
        });
    if (AdKitCommon* ads = AdKitCommon::main().get()) ads->InitAdVideo();
}

void UIShop::OnFirstFrame() {
    screen_kit::FitBarToTitle(imageBar ? &imageBar->object() : nullptr, textTitle.get());
    if (tableView) {
        tableView->dataSource = this;
        tableView->onCellPlaced = [](TableViewCell& cell) { UIView::LayOutObj(cell.object()); };
    }
    UpdateGold();
    LayOutChild();
    if (tableView) tableView->ReloadData();
}

void UIShop::UpdateGold() const {
    if (!textGold) return;
    textGold->SetText(Language::main().GetString("STR_GOLD") + ":" +
                      std::to_string(Common::gold()));
    // Fitted after each change, as the width of the number varies.
    screen_kit::FitBarToTitle(imageGoldBg ? &imageGoldBg->object() : nullptr, textGold.get());
}

void UIShop::LayOutChild() {
    LayOut();
    if (imageBg) screen_kit::CoverCanvas(imageBg->transform());
}

void UIShop::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
}

void UIShop::OnApplicationPause(bool isPaused) {
    LOG_DEBUG("UIShop OnApplicationPause {}", isPaused);
    // Only the return to the app reloads the rows, not the departure.
    if (!isPaused && tableView) tableView->ReloadData();
}

void UIShop::OnApplicationFocus(bool hasFocus) {
    LOG_DEBUG("UIShop OnApplicationFocus {}", hasFocus);
}

void UIShop::OnClickBtnBack() { ShopViewController::main().Close(); }

void UIShop::OnCellItemDidClick(UICellItemBase& item) {
    if (item.index < 0 || item.index >= static_cast<int>(listItem.size())) return;
    // The cast is unchecked: listItem may hold nothing but the ShopItemInfo records made by
    // BuildRows.
    const auto& row = static_cast<const ShopItemInfo&>(*listItem[static_cast<size_t>(item.index)]);
    goldClickItem = row.gold;
    if (row.id == ID_GOLD_VIDEO) {
        // Sets the listener again before each video, in case another one was set since the shop
        // opened.
        InitAd();
        // The debt must exist before the video is shown, since the START report marks it and finds
        // nothing otherwise.
        ShopRewards::main().OweForVideo(row.gold);
        FinishLinks::main().ShowAdVideo();
    } else if (row.id == ID_GOLD_SHARE) {
        // Noted before the picker opens, because the pick is what pays it.
        ShopRewards::main().OweForShare(row.gold);
        ShowShare();
    } else if (row.id == ID_GOLD_COMMENT) {
        // Paid as the review page opens: a child who turns back at the parent gate has not rated.
        ScreenServices::main().GotoComment([gold = row.gold] {
            const std::string today = screen_kit::GetDateString();
            // Pays once per date: a second visit on the same day finds today's string and leaves
            // unpaid, though the page still opens. The date is saved before the payment. The
            // amount is captured by value because this may run after the click has returned, when
            // `row` is gone.
            if (Preferences::main().GetString(KEY_HAS_COMMENT) == today) return;
            Preferences::main().SetString(KEY_HAS_COMMENT, today);
            ShopRewards::Pay(gold);
        });
    }
}

void UIShop::ShowShare() {
    // Captures nothing of the shop, so a pick works whether or not the view is still there. The
    // share is started first and the debt settled right after, without waiting for the share's
    // result.
    ScreenRouter::main().ShowSharePicker([](const std::string& source) {
        GameServices::main().ShareWeb(source, Language::main().GetString("UIMAIN_SHARE_TITLE"),
                                      Language::main().GetString("UIMAIN_SHARE_DETAIL"),
                                      Config::main().shareAppUrl());
        ShopRewards::main().OnSharePicked();
    });
}

void ShopViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

void ShopViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    // This handle is also how ShopRewards::Pay finds the shop to refresh.
    ui = CreateScreenView(*this, uiPrefab);
}

}  // namespace zilun
