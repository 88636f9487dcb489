#pragma once

#include <optional>
#include <string>

#include "engine/base/singleton.h"
#include "framework/records/item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "game/flow/game_services.h"

namespace zilun {

class Image;
class UIImage;
class UIText;

/// The coins that the shop owes: a tap on the video row is owed its coins when that video
/// finishes, a tap on the share row when a target is picked. Each tap is paid at most once.
///
/// The video listener stays the shop's after it closes, so a debt must not outlive its video and
/// pay the next one played anywhere. A video that ends without its reward settles it; so does the
/// start of another video, since a video closed early sends nothing; and so does the shop's
/// closing before its video started. A video that started plays on to its end and always pays.
class ShopRewards : public Singleton<ShopRewards> {
public:
    struct OwedVideo {
        int gold = 0;
        bool started = false;
    };

    /// Drops the share's debt, and the video's while its video has not started.
    void OnShopClosed();
    void OweForVideo(int gold) { video = OwedVideo{.gold = gold}; }
    void OweForShare(int gold) { shareGold = gold; }
    /// The video listener: a finished video pays what its tap is owed.
    void OnAdKitAdVideoFinish(GameServices::AdType type, GameServices::AdStatus status,
                              const std::string& str);
    void OnSharePicked();
    /// Adds to the coins, without wrapping, and shows the count in an open shop.
    static void Pay(int gold);

    std::optional<OwedVideo> video;
    std::optional<int> shareGold;
};

class UIShopCellItem : public UICellItemBase {
public:
    void UpdateItem(const ItemList& list) override;
    bool IsLock() const override { return false; }
    void SetDisable(bool disable);

    Handle<UIImage> imageBg;
    Handle<UIText> textTitle;
    bool isDisable = false;
    Color colorDisable{0.4f, 0.4f, 0.4f, 1};
};

/// The coin shop: watch a video, rate the app, share the app.
class UIShop : public UITableViewControllerBase {
public:
    static constexpr const char* ID_GOLD_VIDEO = "id_gold_video";
    static constexpr const char* ID_GOLD_COMMENT = "id_gold_comment";
    static constexpr const char* ID_GOLD_SHARE = "id_gold_share";
    static constexpr int GOLD_VIDEO = 10;
    static constexpr int GOLD_COMMENT = 5;
    static constexpr int GOLD_SHARE = 5;
    /// The day of the last paid rating, "yyyy-MM-dd": a rating pays once a day.
    static constexpr const char* KEY_HAS_COMMENT = "KEY_HAS_COMMENT";
    static constexpr int kHeightCell = 256;

    void InitAd();
    void UpdateGold() const;
    void LayOutChild();
    void OnClickBtnBack();
    void OnCellItemDidClick(UICellItemBase& item) override;
    void ShowShare();
    /// The rows, in order: video, rating (not on "huawei"), share (when configured).
    static ItemList BuildRows();

    Handle<Image> imageBg;
    Handle<UIImage> imageBar;
    Handle<UIText> textTitle;
    Handle<UIImage> imageGoldBg;
    Handle<UIText> textGold;
    int goldClickItem = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override { ShopRewards::main().OnShopClosed(); }
};

class ShopViewController : public PopViewController, public Singleton<ShopViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/Shop/UIShop";

    void Init();
    void ViewDidLoad() override;

    Prefab<UIShop> uiPrefab;
    Handle<UIShop> ui;
};

}  // namespace zilun
