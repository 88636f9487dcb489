/*
 * Walks by simulated taps from the home through the places and the level grid into a game and
 * back, checking which pages, locks, buttons and prompts appear on the way. Earlier play and
 * earlier days are imitated by writing preferences after the start but before the page that
 * depends on them opens. Tests about channels and hosts write their own JSON assets to a temporary
 * folder and set assetsFirst before StartGame. Where a store or a list of apps is needed, a local
 * HTTP server answers for it and can also count the requests.
 */
#include <filesystem>
#include <map>
#include <memory>

#include "content/db/favourites/db_love.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/utf8.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/scene/screen_router.h"
#include "framework/app/settings/common.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_letter_item.h"
#include "game/finish/finish_views.h"
#include "game/flow/game_view_controller.h"
#include "game/lists/cells/list_cells.h"
#include "game/lists/pages/guanka_view_controller.h"
#include "screens/home/controller/home_view_controller.h"
#include "screens/router/screens_router.h"
#include "screens/shop/shop_view_controller.h"
#include "support/loopback_http.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The road from the home into a level, by taps alone.
class RoadTest : public RoadFixture {
protected:
    /// The level item of the grid with that index, when its row is shown.
    static UICellItemBase* LevelCell(int index) { return ShownItem("UIGuankaController", index); }

    // A cell of another type, or one without a title, counts as not showing it, because the failed
    // cast gives null. The text itself is not looked at.
    static bool TitleShown(const UICellItemBase& cell) {
        const auto* level = dynamic_cast<const UIGuankaZezeRazizez*>(&cell);
        return level && level->textTitle && level->textTitle->object().isActiveInScene();
    }

    /// Home, play, the first place: the level page of place 0.
    void OpenFirstPlace() {
        // Must be called on the home. A failed ASSERT ends this helper only, not the test that
        // called it.
        TapNamed("BtnPlay");
        ASSERT_NE(Shown("UIPlaceController"), nullptr);
        UICellItemBase* first = ShownItem("UIPlaceController", 0);
        ASSERT_NE(first, nullptr);
        TapOn(first->object());
        ASSERT_NE(Shown("UIGuankaController"), nullptr);
    }

    /// The first level on the second day of use, the rating prompt's day.
    void OpenTheFirstLevelOnTheSecondDay() {
        // Both keys end in the app version, so the stored days count for this version alone. The
        // flag is set to 1 and the time to 86,400 seconds ago, which is exactly one day.
        const std::string version = Common::GetAppVersion();
        Preferences::main().SetInt(std::string(settings_keys::FIRST_USE) + version, 1);
        Preferences::main().SetString(std::string(settings_keys::FIRST_USE_SECOND) + version,
                                      std::to_string(Common::GetCurrentTimeSecond() - 86'400));
        // The preferences have to be written before this walk, since the prompt is expected once
        // the level has opened.
        OpenFirstPlace();
        TapOn(LevelCell(0)->object());
        Wait(0.5f);
    }
};

TEST_F(RoadTest, PlayLeadsThroughThePlacesToTheFirstLevelAndBackKeysStepBack) {
    StartGame("idiom");
    ASSERT_NE(Shown("UIHomeZezeRazizez"), nullptr);
    OpenFirstPlace();
    EXPECT_EQ(LevelManager::main().placeLevel, 0);
    auto* title = Shown("UIGuankaController")->FindDescendant("Text")->Get<UIText>();
    EXPECT_EQ(title->text(), "春柳成语");

    // Each back key undoes one step, from levels to places and from places to home, and half a
    // second is left for the pages to change.
    driver().Back();
    Wait(0.5f);
    EXPECT_EQ(Shown("UIGuankaController"), nullptr);
    EXPECT_NE(Shown("UIPlaceController"), nullptr);
    driver().Back();
    Wait(0.5f);
    EXPECT_NE(Shown("UIHomeZezeRazizez"), nullptr);
}

TEST_F(RoadTest, OnlyTheLevelAfterTheLastWonOneAndThoseBeforeItOpen) {
    StartGame("idiom");
    // The value is the index of the last won level, counted from 0. With 4 stored, levels 0 to 4
    // are won, 5 is the next to play and 6 is the first locked one. It is written before the grid
    // opens, so the cells are built from it.
    Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 4);
    OpenFirstPlace();
    for (int i = 0; i <= 4; ++i) {
        ASSERT_NE(LevelCell(i), nullptr);
        EXPECT_TRUE(TitleShown(*LevelCell(i))) << "won level " << i << " shows its number";
        EXPECT_FALSE(LevelCell(i)->IsLock());
    }
    EXPECT_FALSE(TitleShown(*LevelCell(5))) << "the next one shows the play mark";
    EXPECT_FALSE(LevelCell(5)->IsLock());
    EXPECT_TRUE(LevelCell(6)->IsLock());

    TapOn(LevelCell(6)->object());
    EXPECT_NE(Shown("UIGuankaController"), nullptr) << "a locked level ignores the tap";
    // The open level takes the same kind of tap that the locked one ignored, which shows that the
    // lock made the difference and not the way of tapping.
    TapOn(LevelCell(5)->object());
    EXPECT_EQ(LevelManager::main().gameLevel(), 5);
    EXPECT_TRUE(GameViewController::main().isActive);
    EXPECT_EQ(Shown("UIGuankaController"), nullptr);
}

TEST_F(RoadTest, ANewPlaceOpensItsFirstLevelOnly) {
    StartGame("idiom");
    // No finished level is stored here, which differs from a stored 0: that would mean level 0 is
    // won and would open level 1 as well.
    OpenFirstPlace();
    EXPECT_FALSE(LevelCell(0)->IsLock());
    EXPECT_TRUE(LevelCell(1)->IsLock());
    TapOn(LevelCell(1)->object());
    EXPECT_FALSE(GameViewController::main().isActive);
    TapOn(LevelCell(0)->object());
    EXPECT_TRUE(GameViewController::main().isActive);
}

TEST_F(RoadTest, EachPageOnTheWayBackFromALevelShowsOnlyItsOwnTitleBar) {
    // The lists and the game draw their own top bands; the navigation bar stays hidden under all.
    struct Case {
        Size screen;
        bool backKey;
    };
    // Both orientations are combined with both ways out of a level, the back key and the button on
    // the screen.
    for (const Case& c : {Case{{1080, 1920}, true}, Case{{1080, 1920}, false},
                          Case{{1920, 1080}, true}, Case{{1920, 1080}, false}}) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y
                                          << (c.backKey ? " back key" : " back button"));
        StartGame("idiom", c.screen);
        OpenFirstPlace();
        EXPECT_EQ(Shown("UINaviBar"), nullptr);
        // The second round enters the level from a page that was itself reached by going back, so
        // a bar left over from the first return would show here.
        for (int round = 0; round < 2; ++round) {
            TapOn(LevelCell(0)->object());
            ASSERT_TRUE(GameViewController::main().isActive);
            EXPECT_EQ(Shown("UINaviBar"), nullptr);
            if (c.backKey) {
                driver().Back();
            } else {
                TapNamed("BtnBack");
            }
            Wait(0.5f);
            ASSERT_NE(Shown("UIGuankaController"), nullptr);
            EXPECT_EQ(Shown("UINaviBar"), nullptr) << "round " << round;
            EXPECT_EQ(Shown("UIGuankaController")->FindDescendant("Text")->Get<UIText>()->text(),
                      "春柳成语");
        }
        driver().Back();
        Wait(0.5f);
        ASSERT_NE(Shown("UIPlaceController"), nullptr);
        EXPECT_EQ(Shown("UINaviBar"), nullptr);
    }
}

TEST_F(RoadTest, TheLevelGridRefitsItsRowsWhenTheScreenTurns) {
    StartGame("idiom");
    OpenFirstPlace();
    auto& page = *Shown("UIGuankaController")->Get<UIGuankaController>();
    const int upright = page.oneCellNum;
    driver().Resize({1920, 1080});
    Wait(0.5f);
    // The turn must change the number of items in a row, or the comparison below would also pass
    // for rows that were never refitted.
    ASSERT_NE(page.oneCellNum, upright);
    for (auto* row : Shown("UIGuankaController")->GetAllInSubtree<UICellBase>()) {
        // Hidden rows are left out; only those on screen have to hold the new number of items.
        if (!row->object().isActiveInScene()) continue;
        EXPECT_EQ(row->itemCount(), page.oneCellNum) << row->object().name;
    }
    // The sizes hold through further layouts.
    const int heightCell = page.heightCell;
    // Laying out again on an unchanged screen must change nothing. A height worked out from its
    // own previous result would drift with these two calls.
    page.LayOut();
    page.LayOut();
    EXPECT_EQ(page.heightCell, heightCell);
}

TEST_F(RoadTest, AHomeTurnedLooksAsOneStartedThatWay) {
    const auto placesOf = [] {
        std::map<std::string, Rect> places;
        for (const char* name : {"Name", "BtnPlay", "BtnAddLove", "BtnAdVideo", "BtnShare",
                                 "BtnSetting", "BtnSound", "BtnMusic"}) {
            // A button that is not shown gets no entry, so the size of the map also tells how many
            // were found.
            if (const Object* shown = Shown(name)) places[name] = Driver::RectOf(*shown);
        }
        return places;
    };
    // The word home's bars, and the entrance home, whose seal bobs a tenth of its height about
    // its place.
    for (const auto& [edition, buttons] : {std::pair{"idiom", 8u}, std::pair{"kids", 6u}}) {
        // The first run starts in the target size and gives the reference; the second starts in
        // the other size and is turned. Both directions are tried.
        for (const auto& [from, to] : {std::pair{Size{1080, 1920}, Size{1920, 1080}},
                                       std::pair{Size{1920, 1080}, Size{1080, 1920}}}) {
            SCOPED_TRACE(std::string(edition) + " " + std::to_string(from.x) + " turned to " +
                         std::to_string(to.x));
            StartGame(edition, to);
            Wait(2);
            const auto started = placesOf();
            StopEngine();
            // Without this count, a button missing from both runs would go unnoticed. The word
            // home shows all eight names, the entrance home six of them.
            ASSERT_EQ(started.size(), buttons);

            StartGame(edition, from);
            Wait(2);
            driver().Resize(to);
            Wait(0.5f);
            const auto turned = placesOf();
            ASSERT_EQ(turned.size(), started.size());
            for (const auto& [name, rect] : started) {
                // Equal sizes do not prove equal names; at() throws if the turned home lacks this
                // one.
                const Rect& now = turned.at(name);
                // The two runs may catch the seal at opposite ends of its swing, two bobs apart.
                // For a height of 300 the bob is 30, and y may differ by 61. Everything else gets
                // a tolerance of 1.
                const float bob = name == "BtnPlay" ? rect.height / 10 : 0;
                EXPECT_NEAR(now.x, rect.x, 1) << name;
                EXPECT_NEAR(now.y, rect.y, 1 + 2 * bob) << name;
                EXPECT_NEAR(now.width, rect.width, 1) << name;
                EXPECT_NEAR(now.height, rect.height, 1) << name;
            }
            StopEngine();
        }
    }
}

TEST_F(RoadTest, TheMusicButtonFlipsItsSwitchAndGreysOut) {
    StartGame("idiom");
    ASSERT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    Object* music = Shown("BtnMusic");
    ASSERT_NE(music, nullptr);
    // The pointer is kept across both taps, so the test relies on the button changing its texture
    // in place instead of being built anew.
    auto* bg = music->Get<UIButton>()->imageBg.get();
    const auto onLook = bg->image->sprite.texture;
    TapOn(*music);
    EXPECT_FALSE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    EXPECT_NE(bg->image->sprite.texture, onLook);
    TapOn(*music);
    EXPECT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    EXPECT_EQ(bg->image->sprite.texture, onLook);
}

TEST_F(RoadTest, BackOnTheHomeAsksAndYesQuits) {
    StartGame("idiom");
    driver().Back();
    Wait(0.5f);
    ASSERT_NE(Shown("BtnYes"), nullptr);
    // The back key alone must only ask; the quit is requested by the answer.
    EXPECT_FALSE(Application::main().quitRequested());
    TapNamed("BtnYes");
    EXPECT_TRUE(Application::main().quitRequested());
}

TEST_F(RoadTest, BackWhileTheFirstInterstitialShowsClosesItAndAsksNothing) {
    // Has to be set before the start, because the advert is expected on the first home.
    testAds = true;
    StartGame("idiom");
    Wait(1);
    ASSERT_NE(Shown("TestInterstitial"), nullptr) << "the home's first advert";
    driver().Back();
    Wait(0.5f);
    EXPECT_EQ(Shown("TestInterstitial"), nullptr);
    EXPECT_EQ(Shown("BtnYes"), nullptr) << "no exit alert under the advert";
    // The first back was used up by the advert, so it takes this second one to reach the home's
    // own question.
    driver().Back();
    Wait(0.5f);
    EXPECT_NE(Shown("BtnYes"), nullptr) << "with the advert gone, back asks as ever";
}

TEST_F(RoadTest, TheWordHomeTellsThatItIsLaidOutEachTimeItIsBuilt) {
    StartGame("words");
    int finished = 0;
    // Set after the first home has been built, so that building is not counted. Leaving for the
    // places and coming back builds the home once more, which gives exactly 1.
    HomeViewController::main().callbackUIFinish = [&finished] { ++finished; };
    TapNamed("BtnPlay");
    driver().Back();
    Wait(0.5f);
    EXPECT_NE(Shown("UIHomeZezeRazizez"), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(RoadTest, VideoButtonsWaitForTheReviewGateAndNeverShowOnGooglePlay) {
    struct Case {
        const char* channel;
        bool gateOpen;
        bool shown;
    };
    // On xiaomi the gate decides alone. On gp the buttons stay hidden even with the gate open, and
    // on taptap they show even with it closed.
    for (const Case& c : {Case{"xiaomi", false, false}, Case{"xiaomi", true, true},
                          Case{"gp", true, false}, Case{"taptap", false, true}}) {
        TemporaryFolder channel;
        // The pieces join into one JSON object; for gp the file reads {"channel_android": "gp"}.
        channel.Write("GameData/common/channel.json",
                      std::string(R"({"channel_android": ")") + c.channel + "\"}");
        // A host for the lists of other apps, so that only the gate and the channel decide.
        channel.Write("GameData/common/services.json", R"({"hosts": {"cloud": "http://127.0.0.1:)" +
                                                           std::to_string(testing::ClosedPort()) +
                                                           "\"}}");
        // The folder must be named before the start, so that its channel and hosts are the ones
        // this run reads.
        assetsFirst = channel.path();
        StartGame("idiom");
        // Written after the start, so it replaces whatever the start itself stored under this key.
        Preferences::main().SetInt("app_check_finished", c.gateOpen ? 1 : 0);
        // The rules are applied each time the home is built.
        TapNamed("BtnPlay");
        driver().Back();
        Wait(0.5f);
        ASSERT_NE(Shown("UIHomeZezeRazizez"), nullptr);
        EXPECT_EQ(Shown("BtnAdVideo") != nullptr, c.shown) << c.channel << " " << c.gateOpen;
        EXPECT_EQ(Shown("BtnMore") != nullptr, c.shown) << c.channel << " " << c.gateOpen;
        // The packed list of apps is empty, and an empty strip would be clear buttons.
        EXPECT_EQ(Shown("UIHomeAppCenter"), nullptr) << c.channel << " " << c.gateOpen;
        StopEngine();
    }
}

TEST_F(RoadTest, ARatingOrMoreAppsControlWithNowhereToGoIsNotShown) {
    testing::LoopbackHttp server;  // Answers every page with 404: no version, the gate opens.
    // Everything below is checked twice against the same flag: absent while the hosts are blank,
    // present once they point to the local server.
    for (const bool configured : {false, true}) {
        SCOPED_TRACE(configured ? "hosts set" : "hosts blank, as shipped");
        TemporaryFolder assets;
        assets.Write("GameData/common/channel.json", R"({"channel_android": "xiaomi"})");
        const std::string host = configured ? server.Url("") : "";
        // Both hosts get the same address, so one server stands for the cloud and for the store.
        std::string services = R"({"hosts": {"cloud": ")";
        services.append(host).append(R"(", "xiaomi": ")").append(host).append("\"}}");
        assets.Write("GameData/common/services.json", services);
        assetsFirst = assets.path();
        StartGame("idiom");
        ASSERT_NE(Shown("UIHomeZezeRazizez"), nullptr);
        EXPECT_EQ(Shown("BtnMore") != nullptr, configured);

        TapNamed("BtnSetting");
        bool rateUs = false;
        // The rating row is recognised by its visible text. Inactive objects are skipped, so a
        // hidden label with these words does not count.
        for (const Object* cell : Shown("UISettingController")->Subtree()) {
            const auto* text = cell->Get<UIText>();
            if (text && cell->isActiveInScene() && text->text() == "给个好评") rateUs = true;
        }
        EXPECT_EQ(rateUs, configured);
        driver().Back();
        Wait(0.5f);

        // The shop's rating row, which pays for a review, and the last level's rating button.
        ScreenRouter::main().ShowShop();
        Wait(0.5f);
        // Fatal, because the loop below reads through this pointer.
        ASSERT_TRUE(ShopViewController::main().ui);
        bool ratingRow = false;
        // The search goes through the shop's data and not the screen, so a row scrolled out of
        // view is found too.
        for (const ItemInfoPtr& row : ShopViewController::main().ui->listItem)
            ratingRow = ratingRow || row->id == UIShop::ID_GOLD_COMMENT;
        EXPECT_EQ(ratingRow, configured);
        driver().Back();
        Wait(0.5f);
        // The finish view is put under the home on its own, which spares the test from winning a
        // last level. It is destroyed again before the walk to the levels begins.
        Object& finish = PrefabCache::main()
                             .Load("AppCommon/Prefab/Game/UIGameFinish")
                             ->Instantiate(Shown("UIHomeZezeRazizez"));
        Wait(0.1f);
        const UIGameFinish* view = finish.Get<UIGameFinish>();
        // The button must exist in both passes. Only then does the next check tell a hidden button
        // from one that is missing.
        ASSERT_TRUE(view && view->btnComment);
        EXPECT_EQ(view->btnComment->object().isActiveInScene(), configured);
        finish.Destroy();

        // The rating prompt's day, when it has a page to open.
        OpenTheFirstLevelOnTheSecondDay();
        EXPECT_EQ(Shown("UIViewAlert") != nullptr, configured);
        StopEngine();
        // A new player, whose first start runs the store check that finds the review page.
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            std::filesystem::remove_all(entry.path());
    }
}

TEST_F(RoadTest, ALaterRunThatMakesNoStoreCheckStillPromptsAndOpensTheReviewPage) {
    testing::LoopbackHttp server;  // Answers every page with 404: no version, the gate opens.
    TemporaryFolder assets;
    assets.Write("GameData/common/channel.json", R"({"channel_android": "xiaomi"})");
    assets.Write("GameData/common/services.json",
                 R"({"hosts": {"xiaomi": ")" + server.Url("") + "\"}}");
    assetsFirst = assets.path();
    // This run is there to carry out the store check and leave its result in the preferences for
    // the next one.
    StartGame("idiom");
    // The default is 0, so reading 1 proves that the check has finished and was stored.
    ASSERT_EQ(Preferences::main().GetInt("app_check_finished", 0), 1);
    StopEngine();

    StartGame("idiom");
    // Taken after the second start, so requests made while starting are included. From here until
    // the review page opens the number must not change.
    const int checks = server.requests();
    OpenTheFirstLevelOnTheSecondDay();
    ASSERT_NE(Shown("UIViewAlert"), nullptr) << "the prompt asks in this run too";
    TapNamed("BtnYes");
    ASSERT_FALSE(Application::main().opened().empty());
    const std::string prompted = Application::main().opened().back();
    // The address is made from the configured xiaomi host, so it shows that the page was found
    // again without asking the store.
    EXPECT_EQ(prompted, server.Url("/details?id=org.zilun.road"));
    EXPECT_EQ(server.requests(), checks) << "known without a request";
}

TEST_F(RoadTest, TheAppStripShowsOnScreenOnceItHasApps) {
    testing::LoopbackHttp server;
    // The picture's path gets no answer of its own on the server, so its download fails. The test
    // is about where the strip stands, not about what the icons draw.
    const std::string app = R"({"pic": ")" + server.Url("/none.png") +
                            R"(", "title": "alpha", "PACKAGE": {"android": "org.example.alpha"},
        "APPID": {"taptap": "id-alpha"}, "URL": {"android": "https://example.org/alpha"}})";
    server.Answer("/AppCenter/applist_home_Brisolet.json", 200, "{\"app\": [" + app + "]}");
    TemporaryFolder assets;
    assets.Write("GameData/common/channel.json", R"({"channel_android": "taptap"})");
    assets.Write("GameData/common/services.json",
                 R"({"hosts": {"cloud": ")" + server.Url("") + "\"}}");
    assetsFirst = assets.path();
    for (const Size& screen : {Size{1080, 1920}, Size{2048, 1536}}) {
        StartGame("idiom", screen);
        // The list arrives over HTTP, so the strip is polled for: at most 30 waits of 0.1, about 3
        // seconds, ending as soon as it shows.
        for (int i = 0; i < 30 && !Shown("UIHomeAppCenter"); ++i) Wait(0.1f);
        Object* strip = Shown("UIHomeAppCenter");
        ASSERT_NE(strip, nullptr) << screen.x;
        // The list holds a single app, yet all three icons have to stand on screen. Only their
        // centres are tested, not their edges.
        for (const char* icon : {"Icon0", "Icon1", "Icon2"}) {
            const Vec2 centre = CentreOf(*Shown(icon));
            EXPECT_TRUE(centre.x > 0 && centre.x < static_cast<float>(screen.x) && centre.y > 0 &&
                        centre.y < static_cast<float>(screen.y))
                << icon << " at " << centre.x << "," << centre.y << " on " << screen.x;
        }
        StopEngine();
    }
}

TEST_F(RoadTest, TheEntranceHomeTakesNoPlayTapUntilItsButtonHasArrived) {
    StartGame("kids");
    ASSERT_NE(Shown("UIHomeDefault"), nullptr);
    TapNamed("BtnPlay");
    driver().Back();
    // Two single frames, not a Wait: half a second would let the button arrive, and the moving
    // state would be missed.
    driver().Frame();
    driver().Frame();
    // The home is built again and its play button is on its way in.
    ASSERT_NE(Shown("UIHomeDefault"), nullptr);
    // The centre is read at this moment, so the tap goes where the button is now and not to its
    // final place.
    driver().Tap(CentreOf(*Shown("BtnPlay")));
    EXPECT_EQ(Shown("UIPlaceController"), nullptr);
    Wait(0.5f);
    // The same button is tapped again after the wait. That it works now shows the earlier tap was
    // refused for its timing.
    TapNamed("BtnPlay");
    EXPECT_NE(Shown("UIPlaceController"), nullptr);
}

TEST_F(RoadTest, TheChildrensShareAsksAGrownUpFirstAndOthersGoStraightToThePicker) {
    for (const char* edition : {"kids", "idiom"}) {
        StartGame(edition);
        RegisterScreens();
        ASSERT_NE(Shown("BtnShare"), nullptr) << edition;
        TapNamed("BtnShare");
        Wait(0.5f);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const bool kids = std::string_view(edition) == "kids";
        // Exactly one of the two pages may show: the gate without the picker for kids, the picker
        // without the gate for idiom.
        EXPECT_EQ(Shown("UIParentGate") != nullptr, kids) << edition;
        EXPECT_EQ(Shown("UIShare") != nullptr, !kids) << edition;
    }
}

TEST_F(RoadTest, APoemLevelShowsItsCharactersOnARingAndALockedOneALock) {
    StartGame("poem");
    // A stored 0 means that level 0 is won, so index 1 is the next to play and index 2 the first
    // locked one.
    Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 0);
    OpenFirstPlace();
    auto* playable = dynamic_cast<UIGuankaZezeRazizez*>(LevelCell(1));
    auto* locked = dynamic_cast<UIGuankaZezeRazizez*>(LevelCell(2));
    ASSERT_NE(playable, nullptr);
    ASSERT_NE(locked, nullptr);
    UIGuankaItemPoem* ring = playable->uiGuankaItem.get();
    ASSERT_NE(ring, nullptr);
    // The item is read only when the place has more than one level. Otherwise the pointer is null
    // and the ASSERT below fails, instead of an index going out of range.
    const auto level =
        LevelManager::main().maxGuankaNum() > 1
            ? std::dynamic_pointer_cast<WordItemInfo>(
                  Shown("UIGuankaController")->Get<UIGuankaController>()->listItem[1])
            : nullptr;
    ASSERT_NE(level, nullptr);
    // One item stands for one character of the id, so the length is counted in characters and not
    // bytes: five Chinese characters are 15 bytes in UTF-8 but must give 5 items.
    ASSERT_EQ(static_cast<int>(ring->listItem.size()), utf8::Length(level->id));
    const Vec2 first = ring->listItem[0]->transform().anchoredPosition;
    // Positions on the ring are relative, with y growing upwards, unlike the screen rectangles. An
    // x near 0 with a positive y is therefore the top.
    EXPECT_NEAR(first.x, 0, 0.5f);
    EXPECT_GT(first.y, 0) << "the first character stands at the top";
    // The shown number is the index plus one, so the cell at index 1 reads 2.
    EXPECT_EQ(ring->textTitle->text(), "2");

    UIGuankaItemPoem* lockedRing = locked->uiGuankaItem.get();
    ASSERT_NE(lockedRing, nullptr);
    // A locked level gives nothing away: no characters are created and the number is hidden, which
    // leaves the lock.
    EXPECT_TRUE(lockedRing->listItem.empty());
    EXPECT_TRUE(lockedRing->imageLock->object().isActiveInScene());
    EXPECT_FALSE(lockedRing->textTitle->object().isActiveInScene());
}

}  // namespace
}  // namespace zilun
