/*
 * Checks the two readers of the app list, the loader that fetches such a list over HTTP, the
 * signed list address and the house banner that shows an entry. The reader tests pass JSON
 * straight in, while the loader and banner tests first queue answers on the fixture's loopback
 * server and then pump transfers and frames until the callbacks have run. The banner cases share a
 * fixture that writes the files, starts the engine and builds the advert front and the banner, in
 * that order. It leaves the main picture for each case to answer, so the case decides whether the
 * banner can appear.
 */
#include <filesystem>

#include "engine/base/error.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/graphics/texture.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/template/template.h"
#include "services/ads/ad_kit_common.h"
#include "services/http/http_request.h"
#include "services/http/service_settings.h"
#include "services/promo/more_app_parser.h"
#include "services/promo/ui_ad_banner.h"
#include "services/services_fixture.h"

namespace zilun {
namespace {

/// Five apps: one per rule of the two readers. This app is "Zilun", package "org.zilun.test".
constexpr const char* kList = R"({"app": [
  {"title": "字谜", "detail": "猜字", "pic": "https://p/1.png", "icon": "https://i/1.png",
   "PACKAGE": {"android": "org.zilun.riddle", "ios": "1"},
   "APPID": {"xiaomi": "11", "taptap": "21"}, "URL": {"android": "https://u/1", "ios": ""}},
  {"title": "诗词", "pic": "https://p/2.png", "icon": "https://i/2.png",
   "PACKAGE": {"android": "org.zilun.poem", "ios": "2"},
   "APPID": {"taptap": "22"}, "URL": {"android": "https://u/2", "ios": ""}},
  {"title": "字轮 HD", "pic": "https://p/3.png", "icon": "https://i/3.png",
   "PACKAGE": {"android": "org.zilun.test.pad", "ios": "3"},
   "APPID": {"xiaomi": "13", "taptap": "23"}, "URL": {"android": "https://u/3", "ios": ""}},
  {"title": "Zilun", "pic": "https://p/4.png", "icon": "https://i/4.png",
   "PACKAGE": {"android": "org.other", "ios": "4"},
   "APPID": {"xiaomi": "14", "taptap": "24"}, "URL": {"android": "https://u/4", "ios": ""}},
  {"title": "无链接", "pic": "https://p/5.png", "icon": "https://i/5.png",
   "PACKAGE": {"android": "org.zilun.nolink", "ios": "5"},
   "APPID": {"xiaomi": "15", "taptap": "25"}, "URL": {"android": "", "ios": ""}}]})";

// Reduces a list to its titles in list order, so that one comparison checks which entries were
// kept, how many there are and how they are sorted.
std::vector<std::string> Titles(const std::vector<ItemInfoPtr>& list) {
    std::vector<std::string> titles;
    titles.reserve(list.size());
    for (const ItemInfoPtr& item : list) titles.push_back(item->title);
    return titles;
}

class PromotionTest : public ServicesFixture {
protected:
    void SetUp() override {
        // The base leaves blank hosts on disk before the app starts. The cases below pass full
        // addresses or write a hosts file of their own.
        ServicesFixture::SetUp();
        StartApp();  // Channel "xiaomi".
    }
};

// On channel "xiaomi" the first reader keeps only entry 1: entry 2 has no "xiaomi" id, entry 3 is
// this app's package with ".pad" added, entry 4 has this app's title and entry 5 has an empty
// android link. The banner reader drops the last three for the same reasons but keeps entry 2,
// whose "taptap" id is there.
TEST_F(PromotionTest, BothReadersDropThisAppAndEntriesWithoutALink) {
    std::vector<ItemInfoPtr> apps;
    MoreAppParser::parserJson(ToBytes(kList), apps);
    EXPECT_EQ(Titles(apps), (std::vector<std::string>{"字谜"}))
        << "诗词 has no id in the xiaomi store";
    EXPECT_EQ(apps[0]->appid, "11");
    // The artist field repeats the title; it does not hold the "detail" text "猜字".
    EXPECT_EQ(apps[0]->artist, "字谜");
    EXPECT_EQ(apps[0]->id, "org.zilun.riddle");
    EXPECT_TRUE(apps[0]->icon.empty()) << "the more-apps reader ignores icons";

    std::vector<ItemInfoPtr> banner;
    MoreAppParser::parserJsonAdBanner(ToBytes(kList), banner);
    EXPECT_EQ(Titles(banner), (std::vector<std::string>{"字谜", "诗词"}));
    EXPECT_EQ(banner[1]->appid, "22") << "the house banner reads TapTap's id";
    EXPECT_EQ(banner[1]->icon, "https://i/2.png");
    // Entry 2 has no "detail" key at all, so that key is optional: the description stays empty and
    // the entry is kept.
    EXPECT_TRUE(banner[1]->description.empty());

    // Both entries have pictures, ids for both stores and a link. The empty title in one and the
    // empty package in the other are the only reasons left to drop them.
    constexpr const char* kNameless = R"({"app": [
      {"title": "", "pic": "p", "icon": "i", "PACKAGE": {"android": "org.a"},
       "APPID": {"xiaomi": "1", "taptap": "1"}, "URL": {"android": "https://u/a"}},
      {"title": "b", "pic": "p", "icon": "i", "PACKAGE": {"android": ""},
       "APPID": {"xiaomi": "2", "taptap": "2"}, "URL": {"android": "https://u/b"}}]})";
    // The two readers have the same signature, so their addresses share one type and a single loop
    // can hold both to the rule.
    for (const auto read : {&MoreAppParser::parserJson, &MoreAppParser::parserJsonAdBanner}) {
        std::vector<ItemInfoPtr> nameless;
        read(ToBytes(kNameless), nameless);
        EXPECT_TRUE(nameless.empty()) << "no title or no package: never listed";
    }
}

// A missing key is treated differently from an empty value, which only drops its entry. The cases
// lack the "app" array, then "pic", then "PACKAGE", and the last is no JSON at all; each has to
// throw instead of giving a shorter list.
TEST_F(PromotionTest, AnEntryWithoutARequiredKeyStopsTheReading) {
    const char* cases[] = {
        R"({"apps": []})",
        R"({"app": [{"title": "x", "PACKAGE": {"android": "a"}, "APPID": {}, "URL": {"android": "u"}}]})",
        R"({"app": [{"title": "x", "pic": "p", "APPID": {}, "URL": {"android": "u"}}]})",
        "not json",
    };
    for (const char* list : cases) {
        std::vector<ItemInfoPtr> apps;
        EXPECT_THROW(MoreAppParser::parserJson(ToBytes(list), apps), Error) << list;
    }
}

TEST_F(PromotionTest, TheParserLoadsAListFromTheWebAndTellsItsListener) {
    server.Answer("/apps.json", 200, kList);
    server.Answer("/broken.json", 200, R"({"app": [{"title": "x"}]})");
    MoreAppParser parser;
    int told = 0;
    // Adds up the apps it is handed, not the calls, so one load that keeps one app brings the sum
    // to 1.
    parser.callback = [&told](MoreAppParser&, const std::vector<ItemInfoPtr>& list) {
        told += static_cast<int>(list.size());
    };
    parser.startParserAppList(server.Url("/apps.json"));
    // The load only ends while transfers and frames are pumped, so the callback's result can be
    // read after this call and not before.
    FinishTransfers();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Titles(parser.listApp), (std::vector<std::string>{"字谜"}));

    // This answer arrives with status 200 but its entry has only a title, so it fails in the
    // reader. The next address was never given an answer, so it fails as a load. The sum has to
    // stay at 1 after both.
    parser.startParserAppList(server.Url("/broken.json"));
    FinishTransfers();
    parser.startParserAppList(server.Url("/missing.json"));
    FinishTransfers();
    EXPECT_EQ(told, 1) << "neither a bad list nor a failed load is told";
}

TEST_F(PromotionTest, AListFarLargerThanAnyListOfAppsIsRefusedAndNotCached) {
    // Empty entries by the hundred thousand: each costs the parser far more than its bytes.
    std::string hostile = R"({"app": [)";
    while (hostile.size() < (std::size_t{3} << 20)) hostile += "{},";
    // The last entry has no comma after it, so the text is well-formed JSON and cannot be refused
    // for its syntax.
    hostile += "{}]}";
    server.Answer("/hostile.json", 200, hostile);
    MoreAppParser parser;
    int told = 0;
    parser.callback = [&told](MoreAppParser&, const std::vector<ItemInfoPtr>&) { ++told; };
    parser.startParserAppList(server.Url("/hostile.json"));
    FinishTransfers();
    EXPECT_EQ(told, 0);
    // The cache path is derived from the address, so the same address is used to look for a file
    // that the refused answer might have left.
    EXPECT_FALSE(
        std::filesystem::exists(HttpRequest::GetCatchFilePathOfUrl(server.Url("/hostile.json"))));
}

// Encodes a plain picture of the given size. RGBA32 takes four bytes a pixel, so 64 by 64 needs
// 16,384 bytes, and each of them, alpha included, is 200.
std::string Png(Size size) {
    const TexturePtr picture = Texture::Create(size, PixelFormat::RGBA32);
    picture->SetRawPixels(Bytes(static_cast<std::size_t>(size.x * size.y * 4), 200));
    const Bytes png = picture->EncodePng();
    return std::string(AsText(png));
}

// The banner's list is signed with the top-level pair and "home" with its own. Escaping keeps a
// value from breaking the query: "&" becomes %26, "=" %3D, a space %20, "#" %23 and "+" %2B. The
// list "more" is not in the file and gets empty values; it does not fall back on the top-level
// pair.
TEST_F(PromotionTest, EveryListIsSignedInOneShapeWithItsValuesEscaped) {
    WriteAsset("GameData/common/services.json", R"({"hosts": {"cloud": "https://cloud.test"},
        "sign": "0b5e&x=1", "t": "17 18",
        "app_lists": {"home": {"sign": "51a#", "t": "+29"}}})");
    // The app was started before this file was written, so the settings have to be read again.
    ServiceSettings::Reload();
    const ServiceSettings& settings = ServiceSettings::main();
    EXPECT_EQ(UIAdBanner::URL_AD_LIST(),
              "https://cloud.test/adbanner/ad_list.json?sign=0b5e%26x%3D1&t=17%2018");
    EXPECT_EQ(settings.SignedListUrl("/AppCenter/a.json", settings.AppList("home")),
              "https://cloud.test/AppCenter/a.json?sign=51a%23&t=%2B29");
    EXPECT_EQ(settings.SignedListUrl("/AppCenter/a.json", settings.AppList("more")),
              "https://cloud.test/AppCenter/a.json?sign=&t=")
        << "a list without a signature of its own";
    WriteAsset("GameData/common/services.json", R"({"hosts": {"cloud": ""}})");
    ServiceSettings::Reload();
    EXPECT_EQ(UIAdBanner::URL_AD_LIST(), "") << "a blank host sends nothing";
}

// Builds a banner fed by a list of one app, whose icon is answered here. A case must answer
// "/pic.png" before it pumps transfers; the banner learns that address only from the list.
class HouseBannerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        CopyBuiltResource("Common/Prefab/AdKit/Banner/UIAdBanner.xml");
        CopyBuiltResource("Common/UI/Home/AdBannerIconAd.png");
        // "APPID" is empty on purpose of the case: the banner shows an app even when the list has
        // no store id for it.
        const std::string list = R"({"app": [{"title": "字谜", "detail": "猜字",
            "pic": ")" + server.Url("/pic.png") +
                                 R"(", "icon": ")" + server.Url("/icon.png") +
                                 R"(", "PACKAGE": {"android": "org.zilun.riddle"},
            "APPID": {}, "URL": {"android": ")" +
                                 LinkOfTheApp() + R"("}}]})";
        server.Answer("/adbanner/ad_list.json", 200, list);
        server.Answer("/icon.png", 200, Png({64, 64}));
        // Hosts, channel and app configuration are all written before StartApp, so that the engine
        // starts with them in place.
        WriteHostsToServer();
        WriteChannel("taptap");
        WriteResource("ConfigData/config/config_common.json",
                      R"({"APP_TYPE": "ZezeRazizez", "APP_NAME_KEYWORD": "Test", "NO_AD_DAY": "3",
                          "APP_FOR_KIDS": false, "SHARE_APP_URL": "https://example.org/zilun"})");
        StartApp();
        front = &Object::Create("AppScene").Add<AdKitCommon>();
        // Keeps each report's text, so that a case can tell what the banner last told the advert
        // front.
        front->callbackFinish = [this](AdKitCommon::AdType, AdKitCommon::AdStatus,
                                       const std::string* str) { reports.push_back(*str); };
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>();
        banner = &Template::Load(UIAdBanner::PREFAB_UIAdBanner)
                      ->Instantiate(&canvas)
                      .Require<UIAdBanner>();
    }

    // Called from SetUp while the list is put together. A derived fixture changes the link by
    // overriding this, without repeating the set-up.
    virtual std::string LinkOfTheApp() const { return "https://example.org/riddle"; }

    AdKitCommon* front = nullptr;
    UIAdBanner* banner = nullptr;
    std::vector<std::string> reports;
};

TEST_F(HouseBannerTest, ItShowsOnlyOnceBothPicturesHaveComeAndOpensTheAppShown) {
    server.Answer("/pic.png", 200, Png({640, 100}));
    EXPECT_FALSE(banner->object().isActive());
    FinishTransfers();
    // The frames between the two waits let the banner act on what has arrived; the second wait
    // finishes any transfer that this started.
    RunFrames(2);
    FinishTransfers();
    ASSERT_TRUE(banner->object().isActive());
    EXPECT_EQ(banner->textTitle->text, "字谜");
    EXPECT_EQ(banner->textDetail->text, "猜字");
    EXPECT_FALSE(reports.empty()) << "the banner tells the advert front its size";

    // One app: the rotation shows it again, from the cache.
    const int requests = server.requests();
    // 60 * 31 is 1,860 frames. With one app in the list the index has to come back to 0, and the
    // unchanged request count shows that nothing was fetched again.
    RunFrames(60 * 31);
    EXPECT_EQ(banner->indexAd, 0);
    EXPECT_EQ(server.requests(), requests);

    banner->OnClickAd();
    ASSERT_FALSE(Application::main().opened().empty()) << "not a children's build: no gate";
    EXPECT_EQ(Application::main().opened().back(), "https://example.org/riddle");
    // The size reports made while the banner came up are cleared, so the list below holds only
    // what closing it reports.
    reports.clear();
    banner->OnClickBtnClose();
    EXPECT_EQ(reports, std::vector<std::string>{"0:0"});
    EXPECT_FLOAT_EQ(front->heightAdCanvas, 0);
}

TEST_F(HouseBannerTest, APictureThatIsNoPictureKeepsItHidden) {
    // The status is 200 and the icon is good, so the main picture's failed decoding is the one
    // thing that keeps the banner hidden.
    server.Answer("/pic.png", 200, "<html>not a picture</html>");
    FinishTransfers();
    RunFrames(2);
    FinishTransfers();
    EXPECT_FALSE(banner->object().isActive());
}

/// A list from the web is no source of links to anything but web pages.
class HouseBannerMailLinkTest : public HouseBannerTest {
protected:
    std::string LinkOfTheApp() const override { return "mailto:a@b?attach=~/.ssh/id_rsa"; }
};

TEST_F(HouseBannerMailLinkTest, ATapOpensNothingButAWebPage) {
    server.Answer("/pic.png", 200, Png({640, 100}));
    FinishTransfers();
    RunFrames(2);
    FinishTransfers();
    // The link does not stop the entry from being listed or shown. It is the tap that has to open
    // nothing.
    ASSERT_TRUE(banner->object().isActive());
    banner->OnClickAd();
    EXPECT_TRUE(Application::main().opened().empty());
}

}  // namespace
}  // namespace zilun
