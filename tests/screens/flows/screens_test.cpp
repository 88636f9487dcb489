/*
 * Drives the shop, settings, parent gate, learning progress, how to play and fail pop-up by taps,
 * drags and the back key, then checks coins, stored preferences and which screens are still open.
 * ScreensTest swaps the adverts for a fake that answers inside the same call, while HostVideoTest
 * runs the host's test video, whose answer needs frames to arrive. Tests reach a view through its
 * controller's handle, which is empty once the screen has closed. Frames must therefore run after
 * a screen opens or closes before its state is read.
 */
#include <gtest/gtest.h>

#include "content/levels/place/language_manager.h"
#include "content/levels/place/level_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/graphics/texture.h"
#include "engine/java/java_registry.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_scroll_view_dot.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/finish/finish_links.h"
#include "game/finish/finish_views.h"
#include "game/flow/game_base.h"
#include "game/flow/game_services.h"
#include "host/ads/ad_host.h"
#include "screens/common/screen_kit.h"
#include "screens/gate/parent_gate_view_controller.h"
#include "screens/howtoplay/how_to_play_view_controller.h"
#include "screens/progress/learn_view_controller.h"
#include "screens/router/screen_services.h"
#include "screens/router/screens_router.h"
#include "screens/settings/setting_view_controller.h"
#include "screens/share/picker_views.h"
#include "screens/shop/shop_view_controller.h"
#include "screens_fixture.h"
#include "services/ads/ad_kit_common.h"

namespace zilun {
namespace {

/// Adverts that answer at once, as the host's test video does.
class FakeServices : public GameServices {
public:
    // Holds a single listener, so a later call replaces the earlier one. Tests can also call
    // `finished` themselves to report a video that the shop never asked for.
    void SetAdVideoFinishListener(AdFinished listener) override { finished = std::move(listener); }
    void ShareWeb(const std::string& source, const std::string&, const std::string&,
                  const std::string&) override {
        shared.push_back(source);
    }
    AdFinished finished;
    std::vector<std::string> shared;
};

class ScreensTest : public ScreensFixture {
protected:
    void SetUp() override {
        StartScreens();
        auto services = std::make_unique<FakeServices>();
        // The raw pointer is taken before the move hands ownership to GameServices, so `fake` must
        // not be used once TearDown has set the services to null.
        fake = services.get();
        GameServices::Set(std::move(services));
        // The status is read at the moment of the call, so a test can change `videoStatus` between
        // two taps. With no listener set, the hook does nothing.
        FinishLinks::main().showAdVideo = [this] {
            if (fake->finished) fake->finished(videoType, videoStatus, "");
        };
    }
    void TearDown() override {
        GameServices::Set(nullptr);
        ScreenServices::Set(nullptr);
        ScreensFixture::TearDown();
    }

    Object* Find(const Object& root, const char* name) const { return root.FindDescendant(name); }

    /// Taps the cell item at `index` of a list view.
    void TapItem(Object& list, int index) {
        // The step before may have just opened or changed the list, so frames run before its cells
        // are searched.
        RunFrames(2);
        int k = 0;
        for (Object* obj : list.Subtree()) {
            auto* item = obj->Get<UICellItemBase>();
            if (!item || !obj->isActiveInScene()) continue;
            // The index counts only active cells, in the order the subtree yields them. For index
            // 1, the first active cell raises k from 0 to 1 and the second is the one tapped.
            if (k++ == index) {
                TapOn(*obj);
                return;
            }
        }
        // A fatal failure in a helper leaves only the helper; the calling test carries on with its
        // next line.
        FAIL() << "no item " << index;
    }

    FakeServices* fake = nullptr;
    GameServices::AdType videoType = GameServices::AdType::VIDEO;
    GameServices::AdStatus videoStatus = GameServices::AdStatus::SUCCESFULL;
};

TEST(ScreenKitTest, PageOfScrollRoundsHalfUpAndStopsAtTheLastPage) {
    struct Case {
        float x;
        int page;
    };
    // The offset turns negative as the content moves left. With pages 1000 wide, -400 is 0.4 of a
    // page and rounds to page 0, -600 rounds to page 1, and -2500 would be past the end, so it
    // stops at page 1, the last of two.
    for (const Case c :
         {Case{0, 0}, Case{-400, 0}, Case{-600, 1}, Case{-1000, 1}, Case{-2500, 1}}) {
        EXPECT_EQ(PageOfScroll(c.x, 1000, 2), c.page) << c.x;
    }
    // The same offset with a single page has nowhere to go but page 0.
    EXPECT_EQ(PageOfScroll(-600, 1000, 1), 0);
    // The plain sum would be 2147483650, three above the largest int, so the result must stop at
    // the limit instead of wrapping to a negative balance.
    EXPECT_EQ(Common::AddGold(2147483640, 10), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal. The plain sum here would lie two below it.
    EXPECT_EQ(Common::AddGold(-2147483640, -10), -2147483647 - 1);
    EXPECT_EQ(screen_kit::CellBgKey(4), "IMAGE_CELL_BG_ORINGE");
}

TEST_F(ScreensTest, ParentGatePassesOnlyARightAnswerAndIgnoresKeysWhileJudging) {
    int passed = 0;
    ShowParentGate([&] { ++passed; });
    RunFrames(2);
    UIParentGate& gate = *ParentGateViewController::main().ui;
    // Fixing the question to 3 times 4 makes the right answer 12, typed as key 1 and then key 2.
    gate.NewQuestion({3, 4});
    ASSERT_TRUE(gate.imageNum[1] && gate.imageNum[2]);
    // 21 is wrong; keys pressed while the fail mark shows change nothing.
    TapOn(gate.imageNum[2]->object());
    TapOn(gate.imageNum[1]->object());
    EXPECT_TRUE(gate.imageStatus->object().isActive());
    TapOn(gate.imageNum[5]->object());
    // The first digit still shows the 2 of the wrong answer, so the 5 neither replaced it nor
    // began a new one.
    EXPECT_EQ(gate.textResult0->text(), "2");
    // Waiting past the fail mark clears the typed digit but keeps the same question, so the next
    // attempt can answer 12 as well.
    driver().Wait(1.1);
    EXPECT_EQ(gate.textResult0->text(), "");
    EXPECT_EQ(gate.textMath->text(), "3X4=");
    EXPECT_EQ(passed, 0);

    TapOn(gate.imageNum[1]->object());
    TapOn(gate.imageNum[2]->object());
    // This extra key lands while the right answer is being judged. It must neither spoil the
    // answer nor run the action twice, hence the count of exactly 1 below.
    TapOn(gate.imageNum[2]->object());
    driver().Wait(0.6);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(ParentGateViewController::main().ui);

    // The back key closes the gate without the action.
    ShowParentGate([&] { ++passed; });
    RunFrames(2);
    driver().Back();
    RunFrames(2);
    EXPECT_FALSE(ParentGateViewController::main().ui);
    EXPECT_EQ(passed, 1);
}

TEST_F(ScreensTest, ShopPaysEachVideoTapOnceAndTheShareOnPick) {
    // The balance starts at 20, so one paid video brings it to 30 and the share's 5 coins later
    // bring it to 35.
    Common::SetGold(20);
    ScreenRouter::main().ShowShop();
    RunFrames(3);
    UIShop& shop = *ShopViewController::main().ui;
    ASSERT_GE(shop.listItem.size(), 1u);
    TapItem(shop.object(), 0);  // The video row.
    EXPECT_EQ(Common::gold(), 30);
    EXPECT_NE(shop.textGold->text().find("30"), std::string::npos);
    // A later video from elsewhere, heard by the same listener, pays nothing.
    fake->finished(GameServices::AdType::VIDEO, GameServices::AdStatus::SUCCESFULL, "");
    EXPECT_EQ(Common::gold(), 30);
    // A failed video pays nothing.
    videoStatus = GameServices::AdStatus::FAIL;
    // The fake reports the failure during the tap itself, so the balance can be compared without
    // running more frames.
    TapItem(shop.object(), 0);
    EXPECT_EQ(Common::gold(), 30);

    // The share row pays its 5 coins once, on the first target picked.
    const auto share =
        std::find_if(shop.listItem.begin(), shop.listItem.end(),
                     [](const ItemInfoPtr& row) { return row->id == UIShop::ID_GOLD_SHARE; });
    ASSERT_NE(share, shop.listItem.end());
    // The row's position in the list data doubles as the tap index, which holds as long as the
    // list shows its cells in data order with none hidden before it.
    TapItem(shop.object(), static_cast<int>(share - shop.listItem.begin()));
    RunFrames(3);
    ASSERT_TRUE(ShareViewController::main().ui);
    ASSERT_FALSE(ShareViewController::main().ui->listItem.empty());
    TapItem(ShareViewController::main().ui->object(), 0);
    // The second pick still goes out, as the two entries in `shared` show, but the balance moves
    // from 30 to 35 only once.
    TapItem(ShareViewController::main().ui->object(), 0);
    EXPECT_EQ(Common::gold(), 35);
    EXPECT_EQ(fake->shared, (std::vector<std::string>{"weixin", "weixin"}));

    // Closing the shop clears what it owes: a video that reports only after it, or the next
    // one played elsewhere, pays nothing.
    videoStatus = GameServices::AdStatus::SUCCESFULL;
    GameServices::AdFinished later;
    // This hook keeps the listener instead of calling it, which leaves the video unanswered while
    // the shop closes. The captured locals make it usable only within this test.
    FinishLinks::main().showAdVideo = [&] { later = fake->finished; };
    ShareViewController::main().Close();
    TapItem(shop.object(), 0);
    ShopViewController::main().Close();
    RunFrames(2);
    ASSERT_TRUE(later);
    later(GameServices::AdType::VIDEO, GameServices::AdStatus::SUCCESFULL, "");
    EXPECT_EQ(Common::gold(), 35);
}

TEST_F(ScreensTest, RatingRowPaysOnceADay) {
    Common::SetGold(0);
    // The services are set before the shop opens, because the rating row depends on there being a
    // review page.
    ScreenServices::Set(std::make_unique<RatableStore>());
    ScreenRouter::main().ShowShop();
    RunFrames(3);
    UIShop& shop = *ShopViewController::main().ui;
    ASSERT_GE(shop.listItem.size(), 2u);
    ASSERT_EQ(shop.listItem[1]->id, UIShop::ID_GOLD_COMMENT);
    TapItem(shop.object(), 1);
    // The second tap falls on the day the first one stored, so it adds nothing and the balance
    // stays at 5.
    TapItem(shop.object(), 1);
    EXPECT_EQ(Common::gold(), 5);
    EXPECT_EQ(Preferences::main().GetString(UIShop::KEY_HAS_COMMENT), screen_kit::GetDateString());
    // An old stored date stands for a new day, so the next tap pays again and takes the balance
    // from 5 to 10.
    Preferences::main().SetString(UIShop::KEY_HAS_COMMENT, "2000-01-01");
    TapItem(shop.object(), 1);
    EXPECT_EQ(Common::gold(), 10);
}

TEST_F(ScreensTest, SettingsSwitchesTheLanguageOfTheOpenScreens) {
    // The stored number and the live language both start at 6, Chinese, so that picking English,
    // stored as 10, is a real change to both.
    Preferences::main().SetInt("STR_KEY_LANGUAGE", 6);
    Language::main().SetLanguage(6, true);
    // A review page to rate on, so that the rating row is there.
    ScreenServices::Set(std::make_unique<RatableStore>());
    SettingViewController::main().Show(nullptr, nullptr);
    RunFrames(3);
    UISettingControllerBase& settings = *SettingViewController::main().uiSetting;
    // The editor's gate is open: five rows.
    EXPECT_EQ(settings.listItem.size(), 5u);
    settings.ShowLanguage(true);
    RunFrames(3);
    Object* english = nullptr;
    // The whole canvas is searched, not just the settings' own subtree, so the entry is found
    // wherever the language list is placed. The loop does not stop at a match, so the last one
    // wins.
    for (Object* obj : canvas().Subtree()) {
        auto* text = obj->Get<UIText>();
        if (text && text->text() == "English") english = obj;
    }
    ASSERT_NE(english, nullptr);
    TapOn(*english);
    driver().Wait(0.5);
    EXPECT_EQ(Preferences::main().GetInt("STR_KEY_LANGUAGE"), 10);
    // The settings were open throughout, so both the drawn title and the row data must have been
    // renewed in place rather than on the next opening.
    EXPECT_EQ(settings.textTitle->text(), "Settings");
    EXPECT_EQ(settings.listItem[2]->title, "Language");
}

TEST_F(ScreensTest, TheLanguageScreenOnItsOwnStoresThePickAndCloses) {
    LanguageViewController::main().Show(nullptr, nullptr);
    RunFrames(3);
    ASSERT_TRUE(LanguageViewController::main().ui);
    Object* chinese = nullptr;
    // The search stays inside the language screen, so the same word on another screen cannot be
    // tapped by mistake.
    for (Object* obj : LanguageViewController::main().ui->object().Subtree()) {
        auto* text = obj->Get<UIText>();
        if (text && text->text() == "中文") chinese = obj;
    }
    ASSERT_NE(chinese, nullptr);
    TapOn(*chinese);
    RunFrames(2);
    EXPECT_EQ(Preferences::main().GetInt("STR_KEY_LANGUAGE"), 6);
    EXPECT_TRUE(Language::main().IsChinese());
    EXPECT_FALSE(LanguageViewController::main().ui);
}

TEST_F(ScreensTest, LearningProgressHidesTheTitlesOfLevelsNotWon) {
    LevelManager::main().GetGuankaListOfPlace(0);
    // The second level of the place is marked won and the first is left alone, which gives one
    // cell of each kind to compare. The win is stored under the status prefix followed by the
    // level's id.
    const ItemInfoPtr won = LevelManager::main().GetGuankaListOfPlace(0).at(1);
    Preferences::main().SetInt(std::string(GameBase::KEY_GAME_STATUS_ITEM) + won->id,
                               GameBase::GAME_STATUS_FINISH);
    // The place is chosen before the page is pushed, so the page opens on the levels prepared
    // above.
    LevelManager::main().placeLevel = 0;
    navi.Push(&LearnViewController::main());
    RunFrames(3);
    UILearnProgress& page = *LearnViewController::main().ui;
    EXPECT_EQ(page.uiSegment->GetCount(), LevelManager::main().placeTotal());
    std::vector<UILearnProgressCellItem*> cells;
    for (Object* obj : page.object().Subtree()) {
        if (auto* cell = obj->Get<UILearnProgressCellItem>(); cell && obj->isActiveInScene())
            cells.push_back(cell);
    }
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[0]->textTitle->text(), UILearnProgressCellItem::kHiddenTitle);
    EXPECT_EQ(cells[1]->textTitle->text(), LanguageManager::main().LanguageOfGameItem(*won));
    // This rules out a level whose real name equals the hidden title, which would let the line
    // above pass without showing anything.
    EXPECT_NE(cells[1]->textTitle->text(), UILearnProgressCellItem::kHiddenTitle);
    // A picture filled with one colour keeps its shape and its pixel format.
    const TexturePtr shape = Texture::Create({2, 1}, PixelFormat::RGBA32);
    // Only the first of the two pixels is painted. The fill must turn its opaque blue to red and
    // leave the second fully transparent, which is how the shape survives.
    shape->SetPixel(0, 0, Color{0, 0, 1, 1});
    const TexturePtr filled = cells[0]->GetIconFillColor(*shape, Color::Red());
    ASSERT_TRUE(filled);
    EXPECT_EQ(filled->format(), PixelFormat::RGBA32);
    EXPECT_EQ(filled->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(filled->GetPixel(1, 0).a, 0);
    driver().Back();
    RunFrames(2);
    EXPECT_FALSE(LearnViewController::main().ui);
}

TEST_F(ScreensTest, HowToPlayOnAListLevelTurnsThePageAfterHalfAPageOfDrag) {
    // A riddle place: its levels are not picture levels, so both pages show.
    LevelManager::main().GetGuankaListOfPlace(4);
    ScreenRouter::main().ShowHowToPlay();
    driver().Wait(1);
    UIHowToPlayController& how = *HowToPlayViewController::main().uiController;
    ASSERT_EQ(how.totalPage, 2);
    EXPECT_TRUE(how.uiPage1->object().isActive());
    ASSERT_EQ(how.uiScrollDot->count(), 2);
    const Vec2 centre = CentreOf(*how.objScrollView);
    const float page = how.objContent->transform().worldBounds().width;
    // Drags to the left by a share of the page's width on screen, in ten even moves before the
    // release, so the scroll view sees a steady drag and not one jump. At 0.6 each move covers
    // 0.06 of a page.
    auto drag = [&](float fraction) {
        driver().Down(centre);
        for (int k = 1; k <= 10; ++k) driver().Move(centre - Vec2(fraction * page * k / 10, 0));
        driver().Up(centre - Vec2(fraction * page, 0));
        RunFrames(2);
    };
    // Less than half a page falls back to page 0, and the content must return to offset 0 exactly,
    // not merely keep its index.
    drag(0.4f);
    EXPECT_EQ(how.indexPage, 0);
    EXPECT_FLOAT_EQ(how.objScrollViewContent->transform().anchoredPosition.x, 0);
    drag(0.6f);
    EXPECT_EQ(how.indexPage, 1);
    EXPECT_EQ(how.uiScrollDot->indexSel, 1);
    // The offset is compared with the width in the content's own units, while the drag was
    // measured by its bounds in the world; the two differ when the canvas is scaled.
    EXPECT_FLOAT_EQ(how.objScrollViewContent->transform().anchoredPosition.x,
                    -how.objContent->transform().width());
}

TEST_F(ScreensTest, HowToPlayOpensAndClosesAndEveryTemplateLoads) {
    for (const char* path :
         {"Common/Prefab/Shop/UIShop", "Common/Prefab/Share/UIShare",
          "Common/Prefab/Comment/UIComment", "Common/Prefab/Setting/UILanguage",
          "AppCommon/Prefab/Love/UILoveController", "AppCommon/Prefab/Learn/UILearnProgress",
          "AppCommon/Prefab/Game/UIGameFail", "AppCommon/Prefab/Game/UIGameFinish",
          "AppCommon/Prefab/Game/UIGoldBar"}) {
        // Loading by path is enough to find a missing or renamed template; no instance is made
        // here.
        EXPECT_TRUE(PrefabCache::main().Load(path)) << path;
    }
    ScreenRouter::main().ShowHowToPlay();
    driver().Wait(1);
    ASSERT_TRUE(HowToPlayViewController::main().uiController);
    HowToPlayViewController::main().uiController->OnClickBtnBack();
    RunFrames(2);
    EXPECT_FALSE(HowToPlayViewController::main().uiController);
}

}  // namespace
}  // namespace zilun

namespace zilun {
namespace {

/// The screens, with a way to open the game's fail pop-up.
class FailPopupFixture : public ScreensFixture {
protected:
    // Returns the pop-up that the callback received. The callback writes to a local by reference,
    // so it has to run during the frames below, before this method returns.
    UIGameFail& OpenFailPopup() {
        UIGameFail* fail = nullptr;
        PopUpManager::main()->Show<UIGameFail>("AppCommon/Prefab/Game/UIGameFail",
                                               [&](UIGameFail& pop) { fail = &pop; }, {});
        RunFrames(2);
        // A fatal gtest check needs a function returning void, so a helper that returns a
        // reference throws to stop the test.
        if (!fail) throw std::runtime_error("the fail pop-up did not open");
        return *fail;
    }
};

class GateClosedTest : public FailPopupFixture {};

TEST_F(GateClosedTest, SettingsKeepsThreeRowsAndTheFailPopupNoReviveWhileTheGateIsClosed) {
    // On "xiaomi" the gate stays closed until the store version check opens it.
    WriteAsset("GameData/common/channel.json", R"({"channel_android": "xiaomi"})");
    // The channel file has to be written before the start, and the test's folders must come first
    // so that it is found ahead of the edition's own.
    StartScreens({1080, 1920}, true, Platform::Android);
    ASSERT_FALSE(AppCheckGate::appCheckHasFinished());
    SettingViewController::main().Show(nullptr, nullptr);
    RunFrames(3);
    std::vector<int> tags;
    for (const ItemInfoPtr& row : SettingViewController::main().uiSetting->listItem)
        tags.push_back(row->tag);
    // The whole list is compared, so an added row, a missing one or a changed order fails.
    EXPECT_EQ(tags, (std::vector<int>{TAG_SETTING_LANGUAGE, TAG_SETTING_BACKGROUND_MUSIC,
                                      TAG_SETTING_SOUND}));
    SettingViewController::main().Close();

    UIGameFail& fail = OpenFailPopup();
    EXPECT_FALSE(fail.btnRevive->object().isActive());
    // A revive without a video still replays the level.
    fail.OnClickBtnRevive();
    EXPECT_TRUE(fail.isClosing());
}

}  // namespace
}  // namespace zilun

namespace zilun {
namespace {

class HostVideoTest : public FailPopupFixture {
protected:
    void StartWithTestAdverts() {
        StartScreens({1080, 1920}, false, Platform::Android);
        // The advert host is registered before the AdKitCommon component is added, so the
        // component never runs without it.
        RegisterAdHost(JavaRegistry::main(), true);
        sceneRoot().object().Add<AdKitCommon>();
    }
    /// The first row of the open shop: the video.
    Object& ShopVideoRow() const {
        for (Object* obj : ShopViewController::main().ui->object().Subtree()) {
            if (obj->Get<UICellItemBase>() && obj->isActiveInScene()) return *obj;
        }
        throw std::runtime_error("the shop shows no row");
    }
    void TapShopVideoWithNoCoins() {
        // Starting from zero makes the final balance equal to what the videos paid.
        Common::SetGold(0);
        ScreenRouter::main().ShowShop();
        RunFrames(3);
        TapOn(ShopVideoRow());
    }
    /// Plays the host's test video to its end.
    void WatchToTheEnd() { RunFrames(60 * (kTestVideoSeconds + 2)); }
};

TEST_F(HostVideoTest, AReviveWatchedToItsEndReplaysAndTheBannerListenerStays) {
    StartWithTestAdverts();
    AdKitCommon& ads = *AdKitCommon::main();
    int bannerAnswers = 0;
    // As the game screen listens for its banner.
    ads.callbackFinish = [&](AdKitCommon::AdType, AdKitCommon::AdStatus, const std::string*) {
        ++bannerAnswers;
    };
    UIGameFail& fail = OpenFailPopup();
    ASSERT_TRUE(fail.btnRevive->object().isActiveInScene());
    TapOn(fail.btnRevive->object());
    WatchToTheEnd();
    EXPECT_TRUE(PopUpManager::main()->openPopups().empty()) << "the revive closes the pop-up";

    ads.AdBannerDidReceiveAd("1080:160");
    // The count runs from the moment the listener was set, so 1 means two things: the revive video
    // did not call it, and it was still in place for the banner afterwards.
    EXPECT_EQ(bannerAnswers, 1);
}

TEST_F(HostVideoTest, AShopVideoClosedBeforeItsEndLeavesNothingOwed) {
    StartWithTestAdverts();
    TapShopVideoWithNoCoins();
    // About one second at 60 frames a second, so the video is on screen but has not reached its
    // end.
    RunFrames(60);
    Object* close = Scene::main().Find("BtnClose");
    ASSERT_NE(close, nullptr) << "the test video is showing";
    TapOn(*close);
    RunFrames(2);
    ShopViewController::main().Close();
    RunFrames(2);

    // The home's video, which pays nothing of its own, watched to its end.
    FinishLinks::main().ShowAdVideo();
    // If the closed video had left a debt, this second video's success would settle it and the
    // balance would no longer be 0.
    WatchToTheEnd();
    EXPECT_EQ(Common::gold(), 0);
}

TEST_F(HostVideoTest, TheShopUnderItsVideoHearsNoBackAndTheVideoWatchedToItsEndPays) {
    StartWithTestAdverts();
    TapShopVideoWithNoCoins();
    RunFrames(60);
    // The video lies over the shop, so one press of the back key shows which of them receives it.
    driver().Back();
    RunFrames(2);
    EXPECT_TRUE(ShopViewController::main().ui) << "the video has the back key";
    EXPECT_NE(Scene::main().Find("HostTestVideo"), nullptr) << "and ignores it while it plays";
    // However the shop goes while its video plays, the video watched to its end pays.
    ShopViewController::main().Close();
    WatchToTheEnd();
    EXPECT_EQ(Common::gold(), UIShop::GOLD_VIDEO);
}

TEST_F(HostVideoTest, TheHostsTestVideoWatchedToItsEndPaysTheVideoRowOnce) {
    StartWithTestAdverts();
    TapShopVideoWithNoCoins();
    WatchToTheEnd();
    EXPECT_EQ(Common::gold(), UIShop::GOLD_VIDEO);
    // Another second of frames would bring out a late or repeated report, which would raise the
    // balance above one payment.
    RunFrames(60);
    EXPECT_EQ(Common::gold(), UIShop::GOLD_VIDEO);
}

}  // namespace
}  // namespace zilun
