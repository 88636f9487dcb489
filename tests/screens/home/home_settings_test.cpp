/*
 * Drives the settings screen from the home by simulated taps and checks what the home, the alerts
 * and the stored switches show afterwards. Screens are found through the objects active in the
 * scene, so a lookup is repeated after a step that may have changed them. A typical test starts
 * the game, opens the settings, taps a row found by its tag and goes back before it reads the
 * home. The update tests instead lend the version singleton a prepared record, which both the
 * version row and the home's offer then use.
 */
#include <string>
#include <string_view>

#include "engine/audio/sound.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "screens/home/actions/home_actions.h"
#include "screens/home/controller/home_view_controller.h"
#include "screens/settings/setting_view_controller.h"
#include "services/version/app_version.h"
#include "services/version/app_version_base.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The settings opened from the home, by taps alone, and what the home shows when they close.
class HomeSettingsTest : public RoadFixture {
protected:
    /// The shown settings row of that tag.
    static UISettingCellItem* Row(int tag) {
        // The first match wins. Null covers both a row that is not active and settings that are
        // not open, so callers check it before they tap.
        for (Object* object : Scene::main().ActiveObjects()) {
            auto* row = object->Get<UISettingCellItem>();
            if (row && row->tagValue == tag) return row;
        }
        return nullptr;
    }

    /// The shown object that draws exactly `text`.
    static Object* ShownText(const std::string& text) {
        // The loop has no early exit: when several active labels carry the same text, the last one
        // listed is returned.
        Object* found = nullptr;
        for (Object* object : Scene::main().ActiveObjects()) {
            const auto* label = object->Get<UIText>();
            if (label && label->text() == text) found = object;
        }
        return found;
    }

    // A missing home or name label gives an empty string, so a comparison with a real name fails
    // instead of reading through null.
    static std::string HomeName() {
        UIHomeBase* home = HomeViewController::main().uiHome.get();
        return home && home->TextName ? home->TextName->text() : "";
    }

    // The texture pointer stands for the button's look: on and off are told apart by identity, not
    // by pixels. Null means the button is not shown; a shown one must have a UIButton with a
    // background image, as that is not checked.
    static TexturePtr LookOf(const char* button) {
        Object* shown = Shown(button);
        if (!shown) return nullptr;
        return shown->Get<UIButton>()->imageBg->image->sprite.texture;
    }

    /// The alert that opened last, once it is on screen.
    static UIViewAlert* ShownAlert() {
        Object* shown = Shown("UIViewAlert");
        return shown ? shown->Get<UIViewAlert>() : nullptr;
    }

    // Starts on the home and ends there. A failed ASSERT leaves this helper only, and the calling
    // test goes on.
    void ChooseLanguage(const char* shownName) {
        TapNamed("BtnSetting");
        ASSERT_NE(Row(TAG_SETTING_LANGUAGE), nullptr);
        TapOn(Row(TAG_SETTING_LANGUAGE)->object());
        // The language names can be looked up only now, because the tap on the row above brings up
        // the list.
        ASSERT_NE(ShownText(shownName), nullptr);
        TapOn(*ShownText(shownName));
        TapNamed("BtnBack");
        // One tap on back has to leave the settings altogether, otherwise the next search for
        // BtnSetting would not begin on the home.
        ASSERT_FALSE(SettingViewController::main().isActive);
    }
};

TEST_F(HomeSettingsTest, TheHomesNameFollowsTheLanguageChosenInTheSettings) {
    struct Case {
        const char* edition;
        Size screen;
        const char* chinese;
        // Compared as a prefix: rfind from position 0 returns 0 only when the shown name starts
        // with this text. The Chinese name is compared whole.
        const char* english;
    };
    // The word home and the entrance home, upright and on a tablet.
    for (const Case& c : {Case{"idiom", {1080, 1920}, "字轮成语", "Zilun Idioms"},
                          Case{"kids", {2048, 1536}, "字轮宝宝", "Zilun Kids"}}) {
        SCOPED_TRACE(c.edition);
        StartGame(c.edition, c.screen);
        Wait(1);
        ASSERT_EQ(HomeName(), c.chinese);
        ChooseLanguage("English");
        // In landscape the name is the tablet's, cut where its "HD" began.
        EXPECT_EQ(HomeName().rfind(c.english, 0), 0u) << HomeName();
        ChooseLanguage("中文");
        EXPECT_EQ(HomeName(), c.chinese);
        StopEngine();
    }
}

TEST_F(HomeSettingsTest, TheHomesSwitchesShowWhatTheSettingsTurned) {
    StartGame("idiom");
    // This is the reference look. Both buttons share one texture while they are on, so a later
    // difference from it means off.
    const TexturePtr on = LookOf("BtnMusic");
    ASSERT_NE(on, nullptr);
    ASSERT_TRUE(LookOf("BtnSound") == on);

    TapNamed("BtnSetting");
    for (int tag : {TAG_SETTING_BACKGROUND_MUSIC, TAG_SETTING_SOUND}) {
        ASSERT_NE(Row(tag), nullptr);
        TapOn(Row(tag)->btnSwitch->object());
    }
    // The taps have already stored both values while the settings are still open; closing them is
    // not what saves.
    ASSERT_FALSE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    ASSERT_FALSE(Common::GetBool("KEY_ENABLE_PLAYSOUND"));
    TapNamed("BtnBack");

    // Neither home button was tapped, so a changed look proves that the home took the new values
    // over on return.
    EXPECT_TRUE(LookOf("BtnMusic") != on);
    EXPECT_TRUE(LookOf("BtnSound") != on);
    // The next tap turns music on again, as the button shows.
    TapNamed("BtnMusic");
    EXPECT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    EXPECT_TRUE(LookOf("BtnMusic") == on);
}

TEST_F(HomeSettingsTest, MusicIsOnFromTheStartAndTheSwitchesGiveItBack) {
    StartGame("idiom");
    ASSERT_TRUE(Common::GetBool("KEY_BACKGROUND_MUSIC"));
    MusicBgPlay* music = MusicBgPlay::main().get();
    ASSERT_NE(music, nullptr);
    // The shipped music, not a silent source.
    ASSERT_NE(music->audioSource->clip, nullptr);
    EXPECT_EQ(music->audioSource->clip->name(), "AppCommon/Audio/Bg");

    // Emptying the clip gives the last check its meaning: after one tap for off and one for on, it
    // is set again only if switching on assigns it.
    music->audioSource->clip = nullptr;
    TapNamed("BtnMusic");
    TapNamed("BtnMusic");
    EXPECT_NE(music->audioSource->clip, nullptr) << "switched on again, the music plays";
}

TEST_F(HomeSettingsTest, TheVersionRowWithNoNewerVersionSaysTheGameIsUpToDate) {
    struct Case {
        const char* language;
        const char* title;
        const char* message;
        const char* yes;
    };
    // No store is configured, so no newer version is known.
    StartGame("idiom");
    // One run of the game serves both passes. The first picks the language already in use, the
    // second really changes it.
    for (const Case& c : {Case{"中文", "版本更新", "已经是最新版本了。", "确定"},
                          Case{"English", "Updates", "You have the latest version.", "OK"}}) {
        ChooseLanguage(c.language);
        TapNamed("BtnSetting");
        ASSERT_NE(Row(TAG_SETTING_VERSION), nullptr);
        TapOn(Row(TAG_SETTING_VERSION)->object());
        UIViewAlert* alert = ShownAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->textTitle->text(), c.title);
        EXPECT_EQ(alert->textMsg->text(), c.message);
        EXPECT_EQ(alert->btnYes->text(), c.yes);
        // With nothing to update there is nothing to refuse, so the alert offers a single answer.
        EXPECT_FALSE(alert->btnNo->object().isActive());
        TapOn(alert->btnYes->object());
        EXPECT_EQ(ShownAlert(), nullptr);
        TapNamed("BtnBack");
    }
}

TEST_F(HomeSettingsTest, AnUpdateOpensTheStoresWebPageAndNothingElse) {
    // The store's address may come from its downloaded answer (the App Store's trackViewUrl): the
    // settings' version row and the home's update offer open it only as a web page.
    StartGame("idiom");
    AppVersionBase store;
    store.appNeedUpdate = true;
    store.strUpdateNote = "1.1";
    // Only the address of this local record is handed over. Both ways to the update offer read it,
    // and later changes to the record, such as the address set in the loop, are seen through it.
    AppVersion::main().appVersionBase = &store;
    for (const char* url : {"mailto:a@b?attach=~/.ssh/id_rsa", "https://apps.example/zilun"}) {
        SCOPED_TRACE(url);
        // The address passes through WebLink before it is stored, so the test covers that step
        // together with the two places that open the result.
        store.strUrlAppstore = WebLink(url);
        const bool opens = std::string_view(url).starts_with("https:");
        const auto answerYes = [&] {
            UIViewAlert* alert = ShownAlert();
            ASSERT_NE(alert, nullptr);
            // The list of opened addresses keeps growing through the test, so the count is taken
            // just before the tap. The mailto address must add 0 to it, the https one exactly 1.
            const std::size_t before = Application::main().opened().size();
            TapOn(alert->btnYes->object());
            EXPECT_EQ(Application::main().opened().size(), before + (opens ? 1 : 0));
            if (opens) {
                EXPECT_EQ(Application::main().opened().back(), url);
            }
        };
        TapNamed("BtnSetting");
        ASSERT_NE(Row(TAG_SETTING_VERSION), nullptr);
        TapOn(Row(TAG_SETTING_VERSION)->object());
        answerYes();
        TapNamed("BtnBack");
        // The second way to the same alert is called directly, without a tap, and gets half a
        // second to appear.
        home_actions::OfferUpdate();
        Wait(0.5f);
        answerYes();
    }
    AppVersion::main().appVersionBase = nullptr;
}

TEST_F(HomeSettingsTest, ALongReleaseNoteStaysInsideTheUpdateCardAboveItsButtons) {
    StartGame("idiom");
    AppVersionBase store;
    store.appNeedUpdate = true;
    // Eight short paragraphs, 616 characters in all.
    std::string note;
    for (int i = 0; i < 8; ++i) {
        // The break goes between paragraphs only, so the note does not end in an empty line.
        if (i > 0) note += "\n";
        for (int k = 0; k < 76; ++k) note += "修";
    }
    store.strUpdateNote = note;
    AppVersion::main().appVersionBase = &store;
    home_actions::OfferUpdate();
    Wait(0.5f);
    UIViewAlert* alert = ShownAlert();
    ASSERT_NE(alert, nullptr);

    // What the message draws, in its own space, against its own rectangle.
    Painter painter;
    painter.Begin({}, 1, 1, std::nullopt);
    alert->textMsg->title->Paint(painter);
    const Rect area = alert->textMsg->transform().rect();
    // The bounds start inside out, so the first vertex replaces both of them.
    Vec2 low(1e9f), high(-1e9f);
    for (const DrawBatch& batch : painter.batches()) {
        for (const Vertex& corner : batch.vertices) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    // This check has to be fatal: with no vertices the bounds stay at 1e9 and -1e9, and all four
    // comparisons below would pass for an empty message.
    ASSERT_LT(low.x, high.x) << "the message draws something";
    EXPECT_GE(low.x, area.x - 1);
    EXPECT_GE(low.y, area.y - 1);
    EXPECT_LE(high.x, area.max().x + 1);
    EXPECT_LE(high.y, area.max().y + 1);
    EXPECT_TRUE(alert->btnYes->object().isActiveInScene());
    // The message's rectangle lies above the buttons, inside the card.
    const Rect message = Driver::RectOf(alert->textMsg->object());
    const Rect yes = Driver::RectOf(alert->btnYes->object());
    const Rect card = Driver::RectOf(*alert->objContent);
    // In these rectangles y grows downwards, so a bottom edge is max().y, and lying above means
    // having the smaller y.
    EXPECT_LE(message.max().y, yes.min().y);
    EXPECT_LE(yes.max().y, card.max().y);
    AppVersion::main().appVersionBase = nullptr;
}

TEST_F(HomeSettingsTest, TheSettingsDimTheWholeHomeBehindThem) {
    // As under every other pop-up: a dark veil over the whole screen, under the card, also once
    // the screen has turned.
    const auto dimmed = [](Size screen) {
        // Without a settings view the answer is false, so the expectation fails instead of
        // crashing.
        UISettingControllerBase* settings = SettingViewController::main().uiSetting.get();
        if (!settings) return false;
        for (Object* part : settings->object().Subtree()) {
            const auto* image = part->Get<Image>();
            if (!image || !part->isActiveInScene() || image->color.a < 0.5f) continue;
            const Rect rect = Driver::RectOf(*part);
            // Dark means that red, green and blue add up to less than 1. Black gives 0 and counts;
            // white gives 3 and does not, however opaque it is.
            const Color c = image->color;
            if (rect.min().x <= 0 && rect.min().y <= 0 &&
                rect.max().x >= static_cast<float>(screen.x) &&
                rect.max().y >= static_cast<float>(screen.y) && c.r + c.g + c.b < 1.0f) {
                return true;
            }
        }
        return false;
    };
    StartGame("idiom");
    TapNamed("BtnSetting");
    EXPECT_TRUE(dimmed({1080, 1920}));
    // The settings stay open during the turn. A veil still 1080 wide would leave part of the 2048
    // wide screen uncovered and fail the second check.
    driver().Resize({2048, 1536});
    Wait(0.5f);
    EXPECT_TRUE(dimmed({2048, 1536}));
}

}  // namespace
}  // namespace zilun
