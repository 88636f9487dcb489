/*
 * Drives the headless engine's platform side: locale names to languages, addresses to open or
 * refuse, the screen's shape, and the frame loop. The language tests need no engine; the others
 * call StartEngine first and then reach the singletons through main(). In these runs the
 * Application notes what it would have opened, and the tests read that list back. Game time moves
 * when a test runs frames or waits on the driver, so the results do not hang on the machine's
 * speed.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/system/system_language.h"
#include "engine/system/web_link.h"
#include "engine/template/schema.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

TEST(SystemLanguageTest, LocalesNameTheirLanguage) {
    // The region or the script tells the two Chinese forms apart, and a bare "zh" counts as
    // simplified. The encoding and the modifier are ignored, as in "pt_BR.utf8@euro". "C" and an
    // empty locale give English, while a well-formed name of no known language gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::ChineseSimplified},
        {"en_US.UTF-8", SystemLanguage::English},
        {"ja_JP", SystemLanguage::Japanese},
        {"pt_BR.utf8@euro", SystemLanguage::Portuguese},
        {"nb_NO", SystemLanguage::Norwegian},
        {"C", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
    EXPECT_EQ(LanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(LanguageName(SystemLanguage::Unknown), "Unknown");
}

TEST(SystemLanguageTest, TheFirstLocaleVariableThatIsSetWins) {
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Unset and empty are kept apart, so that the end of the test can put back exactly what was
    // there. The text is copied because setenv may invalidate the pointer getenv returned.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // LC_ALL is set but empty, which counts as not set: the answer comes from LC_MESSAGES, ahead
    // of LANG.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(LanguageOfEnvironment(), SystemLanguage::French);
    // The check above is an EXPECT, so this restoring also runs when it fails, and later tests in
    // the process see their own environment.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

using ApplicationTest = EngineFixture;

TEST_F(ApplicationTest, OnlyWebMailAndTextLinksAreOpenedAndHeadlessRunsOnlyNoteThem) {
    StartEngine();
    Application& application = Application::main();
    for (const char* url : {"https://example.org/app?id=1", "HTTP://example.org",
                            "mailto:a@example.org", "sms:10086"}) {
        EXPECT_TRUE(application.OpenUrl(url)) << url;
    }
    // Refused are other schemes, a space or newline inside, a missing host or recipient, and text
    // shaped like an option.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x",
                            "https://example.org/a b", "https:///path", "http://",
                            "mailto:", "https://example.org\n--help", "-h"}) {
        EXPECT_FALSE(application.OpenUrl(url)) << url;
    }
    EXPECT_EQ(application.opened(),
              (std::vector<std::string>{"https://example.org/app?id=1", "HTTP://example.org",
                                        "mailto:a@example.org", "sms:10086"}));
    application.CopyToClipboard("画蛇添足");
    EXPECT_EQ(application.clipboard(), "画蛇添足");
}

/// Whether a `Link` can reach the opener that also starts the mail and message programs.
template <class Link>
concept ReachesEveryOpener = requires(Application& app, const Link& link) {
    app.OpenUrl(link);
};

// Keeps the next assertion meaningful: were OpenUrl renamed, the concept would be false for every
// type and the negated one would hold for nothing.
static_assert(ReachesEveryOpener<std::string>);
static_assert(!ReachesEveryOpener<WebLink>, "an address from outside opens only as a web page");

TEST_F(ApplicationTest, AnAddressFromOutsideOpensOnlyAsAWebPage) {
    StartEngine();
    Application& application = Application::main();
    for (const char* url : {"mailto:a@example.org", "sms:10086", "file:///etc/passwd",
                            "market://details?id=x", "https:///path"}) {
        EXPECT_FALSE(application.OpenWebPage(WebLink(url))) << url;
    }
    EXPECT_TRUE(application.OpenWebPage(WebLink("https://example.org/app")));
    EXPECT_EQ(application.opened(), std::vector<std::string>{"https://example.org/app"});
}

TEST_F(ApplicationTest, ScreenOrientationFollowsItsShape) {
    StartEngine();
    Screen& screen = Screen::main();
    EXPECT_EQ(screen.orientation(), Orientation::Portrait);
    screen.isFlipped = true;
    EXPECT_EQ(screen.orientation(), Orientation::PortraitUpsideDown);
    // 2732 wide is more than 2048 high, so the shape turns to landscape while the flip set earlier
    // stays in force.
    screen.Resize({2732, 2048});
    EXPECT_EQ(screen.orientation(), Orientation::LandscapeRight);
    screen.isFlipped = false;
    EXPECT_EQ(screen.orientation(), Orientation::LandscapeLeft);
}

/// Notes what each frame saw, to show the order of a frame's steps.
class Stepper : public Component {
public:
    void OnFrame() override {
        framesSeen.push_back(Clock::main().frame());
        if (destroyNow) object().Destroy();
    }
    std::vector<std::int64_t> framesSeen;
    bool destroyNow = false;
};

ZILUN_COMPONENT(Stepper, Component) {}

using EngineTest = EngineFixture;

TEST_F(EngineTest, AFrameAdvancesTheClockBeforeRunningTheScene) {
    StartEngine({.seed = 99});
    Stepper& stepper = Object::Create("Stepper").Add<Stepper>();
    const Handle<Stepper> handle = &stepper;
    bool posted = false;
    // A delay of 0 waits for the next frame; the list is still empty if the call comes before
    // OnFrame.
    stepper.CallAfter(0, [&] { posted = stepper.framesSeen.empty(); });
    RunFrames(1);
    EXPECT_EQ(stepper.framesSeen, (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(posted) << "delayed calls run before the scene's frame";
    EXPECT_DOUBLE_EQ(Clock::main().now(), Driver::kFrameSeconds);

    stepper.destroyNow = true;
    RunFrames(1);
    // From here the reference stepper dangles; the handle is what may still be asked.
    EXPECT_FALSE(handle);

    // The draws match only if equally many came before each, so the two frames above must take
    // nothing from Random.
    const int drawn = Random::main().Range(0, 1 << 30);
    StopEngine();
    StartEngine({.seed = 99});
    EXPECT_EQ(Clock::main().frame(), 0) << "a new engine starts a new clock";
    EXPECT_TRUE(Scene::main().roots().empty());
    EXPECT_EQ(Random::main().Range(0, 1 << 30), drawn) << "the seed is installed";
    EXPECT_THROW(Engine({.headless = true}), Error) << "one engine at a time";
}

TEST_F(EngineTest, TheHeadlessCalendarMovesWithGameTime) {
    StartEngine();
    const Clock::LocalTime start = Clock::main().localTime();
    driver().Wait(3600);
    const auto passed = Clock::main().localTime() - start;
    // 3600 seconds are 3'600'000 counts, so the local time counts milliseconds; 100 are allowed
    // either way.
    EXPECT_NEAR(static_cast<double>(passed.count()), 3'600'000.0, 100.0);
}

TEST_F(EngineTest, TheDriverTapsFromTheTopLeftAndResizesTheCanvases) {
    WriteResource("Test/Screen.xml", R"(<Object name="Screen" margin="0">
  <Canvas/>
  <Object name="Corner" anchors="0 1" pivot="0 1" size="100 50"/>
</Object>)");
    StartEngine({.screenSize = {1080, 1920}});
    Template::Load("Test/Screen")->Instantiate();
    driver().Frame();
    // Dumps anew on each call, since a resize changes the rectangles; a missing Corner gives an
    // empty entry that fails the rectangle checks instead of ending the test.
    const auto corner = [] {
        for (const Driver::Entry& entry : Driver::Dump()) {
            if (entry.name == "Corner") return entry;
        }
        return Driver::Entry{};
    };
    EXPECT_EQ(corner().rect, (Rect{0, 0, 100, 50})) << "rectangles are measured from the top left";
    EXPECT_EQ(corner().components, std::vector<std::string>{});
    // No frame is run after this, so Resize itself must have laid the canvas out by the next
    // checks.
    driver().Resize({600, 800});
    EXPECT_EQ(Screen::main().size(), Size(600, 800));
    EXPECT_EQ(corner().rect, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(Scene::main().Find("Screen")->transform().worldBounds(), (Rect{0, 0, 600, 800}));
}

}  // namespace
}  // namespace zilun
