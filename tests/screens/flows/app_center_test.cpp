/*
 * Serves app lists and pictures from a loopback server and follows them through the home strip and
 * the more-apps page, from download to tap. Entry builds the JSON of one app, and Start points the
 * "cloud" host of the service settings at the server. The views then fetch their list and the
 * pictures it names, which is why answers are set before Start and Settle runs before the checks.
 * A tap ends in `opened` through StoreRecorder or, without it, in the application's own list of
 * opened links.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/graphics/texture.h"
#include "engine/system/application.h"
#include "framework/app/caches/prefab_cache.h"
#include "screens/appcenter/app_center.h"
#include "screens/router/screen_services.h"
#include "screens_fixture.h"
#include "services/http/service_settings.h"
#include "support/loopback_http.h"

namespace zilun {
namespace {

/// Where the store links lead.
class StoreRecorder : public ScreenServices {
public:
    // Keeps a reference to the caller's vector, so the recorder must be gone before that vector
    // is.
    explicit StoreRecorder(std::vector<std::string>& opened) : opened_(opened) {}
    void GotoToAppstoreApp(const std::string& store, const std::string& package,
                           const std::string& market, const WebLink& url) override {
        opened_.push_back(store + ":" + market + ":" + package + ":" + url.text());
    }

private:
    std::vector<std::string>& opened_;
};

std::string Entry(const std::string& name, const std::string& pic, std::string url = "") {
    if (url.empty()) url = "https://example.org/" + name;
    return fmt::format(
        R"({{"pic": "{}", "title": "{}", "PACKAGE": {{"android": "org.example.{}", "ios": "org.example.{}"}},
        "APPID": {{"appstore": "id-{}", "taptap": "id-{}"}}, "URL": {{"android": "{}", "ios": "{}"}}}})",
        pic, name, name, name, name, name, url, url);
}

class AppCenterTest : public ScreensFixture {
protected:
    /// With `recordStores` the store links are only noted; without, they take the game's road.
    void Start(const std::string& cloud, bool recordStores = true) {
        WriteAsset("GameData/common/services.json",
                   fmt::format(R"({{"hosts": {{"cloud": "{}"}}}})", cloud));
        StartScreens({1080, 1920}, true);
        // Puts the file written above into use before a view asks for its list.
        ServiceSettings::Reload();
        if (recordStores) ScreenServices::Set(std::make_unique<StoreRecorder>(opened));
    }
    void TearDown() override {
        // Drops the recorder while `opened`, which it refers to, still exists.
        ScreenServices::Set(nullptr);
        ScreensFixture::TearDown();
    }
    /// An app strip in the home view, as the home template places it.
    UIHomeAppCenter& NewStrip() {
        return *PrefabCache::main()
                    .Load("Common/Prefab/AppCenter/UIHomeAppCenter")
                    ->Instantiate(home.view ? &home.view->object() : nullptr)
                    .Get<UIHomeAppCenter>();
    }
    // Waits 3.0 in all, in steps of 0.1, because the downloads follow one another: a picture can
    // only be asked for once its list has arrived.
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            driver().Wait(0.1);
        }
    }
    // A real picture from the built idiom edition. If the file cannot be opened the result is an
    // empty string, and the checks for a shown picture fail.
    static std::string Png() {
        const Path build =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
        std::ifstream file(build / "editions/idiom/resources/Common/UI/Share/share_icon_qq.png",
                           std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    testing::LoopbackHttp server;
    std::vector<std::string> opened;
};

TEST_F(AppCenterTest, StripAndMoreAppsFillFromTheServerAndOpenTheTappedApp) {
    server.Answer("/pic.png", 200, Png());
    server.Answer("/AppCenter/applist_home_Brisolet.json", 200,
                  "{\"app\": [" + Entry("alpha", server.Url("/pic.png")) + "," +
                      Entry("beta", server.Url("/pic.png")) + "]}");
    // Nothing answers for /missing.png, so "delta" is listed but never gets a picture.
    server.Answer("/AppCenter/applist_moreapp_Brisolet.json", 200,
                  "{\"app\": [" + Entry("gamma", server.Url("/pic.png")) + "," +
                      Entry("delta", server.Url("/missing.png")) + "]}");
    Start(server.Url(""));

    // The editor plays the "xiaomi" channel, whose store app takes the package.
    // The strip: two usable apps fetch two icons; the third button stays clear and does nothing.
    UIHomeAppCenter& strip = NewStrip();
    Object& stripObject = strip.object();
    Settle();
    ASSERT_EQ(strip.listApp.size(), 2u);
    ASSERT_TRUE(stripObject.isActive());
    // Reads the alpha of a button's image: 1 once an icon is shown, 0 while the button is clear.
    const auto colourOf = [&](int k) {
        return strip.btnAppIcon[k]->object().Get<Image>()->color.a;
    };
    EXPECT_EQ(colourOf(0), 1.0f);
    EXPECT_EQ(colourOf(1), 1.0f);
    EXPECT_EQ(colourOf(2), 0.0f);
    // The strip has more buttons than apps here, so index 2 has no entry in listApp and the tap
    // must do nothing.
    TapOn(strip.btnAppIcon[2]->object());
    EXPECT_TRUE(opened.empty());
    TapOn(strip.btnAppIcon[1]->object());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "xiaomi:com.xiaomi.market:org.example.beta:https://example.org/beta");

    // More apps: a row per app in portrait, each with its picture or its spinner.
    MoreViewController::main().Show(nullptr, nullptr);
    Settle();
    UIMoreAppController& more = *MoreViewController::main().uiMoreApp;
    ASSERT_EQ(more.listItem.size(), 2u);
    EXPECT_EQ(more.oneCellNum, 1);
    std::vector<UIMoreAppCellItem*> cells;
    for (Object* obj : more.object().Subtree()) {
        // Subtree also yields inactive objects, so only cells that are active in the scene are
        // counted.
        if (auto* cell = obj->Get<UIMoreAppCellItem>(); cell && obj->isActiveInScene())
            cells.push_back(cell);
    }
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0]->imageItem->texture);
    EXPECT_FALSE(cells[1]->imageItem->texture);
    TapOn(cells[0]->object());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "xiaomi:com.xiaomi.market:org.example.gamma:https://example.org/gamma");
    driver().Back();
    // The page goes away over the next frames, after which the controller's pointer to it is
    // empty.
    RunFrames(2);
    EXPECT_FALSE(MoreViewController::main().uiMoreApp);
}

/// A picture of one colour, as a PNG.
std::string PngOf(Size size) {
    const TexturePtr picture = Texture::Create(size, PixelFormat::RGBA32);
    // All four channels of each pixel are 180. The buffer takes width * height * 4 bytes, which is
    // 64 MiB for 8192 by 2048; the cast makes the product a size_t from the first factor on.
    picture->SetRawPixels(Bytes(static_cast<std::size_t>(size.x) * size.y * 4, 180));
    const Bytes png = picture->EncodePng();
    return std::string(AsText(png));
}

/// A PNG whose header claims `size` and that holds no picture: a few dozen bytes.
std::string HeaderOnlyPng(Size size) {
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk.
    std::string png = PngOf({1, 1}).substr(0, 33);
    for (int i = 0; i < 4; ++i) {
        // Width sits at bytes 16 to 19 and height at 20 to 23, highest byte first: 8192 is written
        // as 00 00 20 00.
        png[16 + i] = static_cast<char>(static_cast<unsigned>(size.x) >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(static_cast<unsigned>(size.y) >> (24 - 8 * i));
    }
    // The closing chunk begins with zero bytes, so the length 12 must be given, or the string
    // would end at the first of them. The whole comes to 45 bytes.
    return png + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
}

TEST_F(AppCenterTest, APictureIsDecodedNearItsDrawnSizeAndAHugeOrBrokenOneCostsNothing) {
    const std::string icon = PngOf({1024, 1024});
    struct Case {
        const char* path;
        std::string png;
        int largestSide;  ///< Of the texture shown; 0 for none.
    };
    // The strip must reduce the 1024-pixel icon to 512 or less, and show nothing for a header
    // without a picture or for a file cut in half.
    const Case strip[] = {
        {"/claims.png", HeaderOnlyPng({8192, 8192}), 0},
        {"/icon.png", icon, 512},
        {"/cut.png", icon.substr(0, icon.size() / 2), 0},
    };
    // The page refuses the 8192 by 2048 picture although it is whole, and still shows the one that
    // is 2048 wide.
    const Case more[] = {
        {"/claims-pic.png", HeaderOnlyPng({16384, 4096}), 0},
        {"/huge-pic.png", PngOf({8192, 2048}), 0},
        {"/pic.png", PngOf({2048, 1024}), 2048},
    };
    std::string list, moreList;
    for (const Case& c : strip) {
        server.Answer(c.path, 200, c.png);
        // `c.path + 1` skips the slash, so "/icon.png" gives the name "icon.png". The comma goes
        // before each entry but the first.
        list += (list.empty() ? "" : ",") + Entry(c.path + 1, server.Url(c.path));
    }
    for (const Case& c : more) {
        server.Answer(c.path, 200, c.png);
        moreList += (moreList.empty() ? "" : ",") + Entry(c.path + 1, server.Url(c.path));
    }
    server.Answer("/AppCenter/applist_home_Brisolet.json", 200, "{\"app\": [" + list + "]}");
    server.Answer("/AppCenter/applist_moreapp_Brisolet.json", 200, "{\"app\": [" + moreList + "]}");
    Start(server.Url(""));

    UIHomeAppCenter& icons = NewStrip();
    Settle();
    ASSERT_EQ(icons.listApp.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(strip[k].path);
        // Button k shows entry k of the list, so the cases are matched by index alone.
        const Sprite& sprite = icons.btnAppIcon[k]->object().Get<Image>()->sprite;
        if (strip[k].largestSide == 0) {
            EXPECT_FALSE(sprite.texture);
            continue;
        }
        ASSERT_TRUE(sprite.texture);
        EXPECT_LE(std::max(sprite.texture->width(), sprite.texture->height()),
                  strip[k].largestSide);
        // Together with the check above, the icon's width must lie between 176 and 512.
        EXPECT_GE(sprite.texture->width(), 176) << "no smaller than it is drawn";
    }

    // Opened again, the pictures come from the cache, inside the cells' own filling.
    for (const char* time : {"first", "again"}) {
        SCOPED_TRACE(time);
        MoreViewController::main().Show(nullptr, nullptr);
        Settle();
        std::vector<UIMoreAppCellItem*> cells;
        for (Object* obj : MoreViewController::main().uiMoreApp->object().Subtree()) {
            if (auto* cell = obj->Get<UIMoreAppCellItem>(); cell && obj->isActiveInScene())
                cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(more[k].path);
            const TexturePtr& shown = cells[k]->imageItem->texture;
            // A texture is expected exactly where largestSide is not 0.
            EXPECT_EQ(shown != nullptr, more[k].largestSide != 0);
            if (shown) {
                // Comparing the width is enough, as the one picture shown is wider than it is
                // high.
                EXPECT_LE(shown->width(), more[k].largestSide);
            }
        }
        // The page must be closed between the passes, so that the second Show fills new cells.
        MoreViewController::main().uiMoreApp->OnClickBtnBack();
        RunFrames(2);
    }
}

TEST_F(AppCenterTest, ALinkFromAListOpensOnlyAsAWebPage) {
    server.Answer("/pic.png", 200, Png());
    server.Answer("/AppCenter/applist_home_Brisolet.json", 200,
                  "{\"app\": [" +
                      Entry("alpha", server.Url("/pic.png"), "mailto:a@b?attach=~/.ssh/id_rsa") +
                      "," + Entry("beta", server.Url("/pic.png")) + "]}");
    server.Answer("/AppCenter/applist_moreapp_Brisolet.json", 200,
                  "{\"app\": [" +
                      Entry("gamma", server.Url("/pic.png"), "sms:+100?body=~/.ssh/id_rsa") + "]}");
    // Without the recorder a tap takes the real road, which ends in Application's list of opened
    // links.
    Start(server.Url(""), false);
    UIHomeAppCenter& strip = NewStrip();
    Settle();
    // The entry with the mail link is kept in the list; it is the tap on it that must open
    // nothing.
    ASSERT_EQ(strip.listApp.size(), 2u);
    // Links may have been opened before this point, so the checks compare with this count and not
    // with zero.
    const std::size_t before = Application::main().opened().size();
    TapOn(strip.btnAppIcon[0]->object());
    EXPECT_EQ(Application::main().opened().size(), before) << "no mail link from a list";
    TapOn(strip.btnAppIcon[1]->object());
    ASSERT_EQ(Application::main().opened().size(), before + 1);
    EXPECT_EQ(Application::main().opened().back(), "https://example.org/beta");

    MoreViewController::main().Show(nullptr, nullptr);
    Settle();
    UIMoreAppController& more = *MoreViewController::main().uiMoreApp;
    ASSERT_EQ(more.listItem.size(), 1u);
    for (Object* obj : more.object().Subtree()) {
        if (obj->Get<UIMoreAppCellItem>() && obj->isActiveInScene()) TapOn(*obj);
    }
    EXPECT_EQ(Application::main().opened().size(), before + 1) << "no text-message link either";
}

TEST_F(AppCenterTest, EachListIsSignedWithTheCredentialsOfTheServiceSettings) {
    StartScreens({1080, 1920}, true);
    WriteAsset("GameData/common/services.json", R"({"hosts": {"cloud": "https://cloud.test"},
        "app_lists": {"home": {"sign": "51a", "t": "17"}, "more": {"sign": "c0de", "t": "29"}}})");
    // The file was written after the screens started, so the signs reach the addresses only
    // through this reload. No request is needed: the test compares the built addresses.
    ServiceSettings::Reload();
    EXPECT_EQ(app_lists::Url("home"),
              "https://cloud.test/AppCenter/applist_home_Brisolet.json?sign=51a&t=17");
    EXPECT_EQ(app_lists::Url("more"),
              "https://cloud.test/AppCenter/applist_moreapp_Brisolet.json?sign=c0de&t=29");
}

TEST_F(AppCenterTest, WithoutANetworkTheStripReadsItsEmptyPackedListAndMoreAppsStaysEmpty) {
    Start(server.Url("").substr(0, 0));  // A blank host: every request fails at once.
    Object& stripObject = NewStrip().object();
    Settle();
    EXPECT_TRUE(stripObject.Get<UIHomeAppCenter>()->listApp.empty());
    MoreViewController::main().Show(nullptr, nullptr);
    Settle();
    // The page opens even with nothing to list, and can be closed as usual.
    ASSERT_TRUE(MoreViewController::main().uiMoreApp);
    EXPECT_TRUE(MoreViewController::main().uiMoreApp->listItem.empty());
    MoreViewController::main().uiMoreApp->OnClickBtnBack();
    RunFrames(2);
    EXPECT_FALSE(MoreViewController::main().uiMoreApp);
    // Neither view may have reached the loopback server, or the empty lists above would prove
    // nothing about a missing network.
    EXPECT_EQ(server.requests(), 0);
}

}  // namespace
}  // namespace zilun
