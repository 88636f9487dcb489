#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/refusing_disk.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The game's notice while the player's folder takes no write, in the game's words: the storage
/// only reports the refusal, so a phone's host, which draws nothing of it, shows it all the same.
class RefusedFolderTest : public RoadFixture {
protected:
    /// The texts of the notices on screen now.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (Object* root : Scene::main().roots()) {
            if (!root->alive() || root->name != "ServiceNotice") continue;
            Object* label = root->FindDescendant("Label");
            const Text* text = label ? label->Get<Text>() : nullptr;
            texts.push_back(text ? text->text : "");
        }
        return texts;
    }

    RefusingDisk disk_;
};

auto SaysSo(const char* words) { return ::testing::ElementsAre(::testing::HasSubstr(words)); }

TEST_F(RefusedFolderTest, AFolderThatRefusesAtStartIsToldOnceInTheGamesLanguage) {
    struct Case {
        SystemLanguage language;
        const char* words;
    };
    for (const Case& c : {Case{SystemLanguage::English, "progress will not be saved"},
                          Case{SystemLanguage::ChineseSimplified, "进度将不会被保存"}}) {
        SCOPED_TRACE(c.words);
        disk_.Refuse(SQLITE_READONLY);
        StartGame("idiom", {1080, 1920}, c.language);
        EXPECT_THAT(Notices(), SaysSo(c.words));
        Preferences::main().SetInt("KEY_GAME_GOLD", 11);
        Wait(3);
        EXPECT_THAT(Notices(), ::testing::IsEmpty()) << "the notice is brief";
        Preferences::main().SetInt("KEY_GAME_GOLD", 12);
        Wait(0.1f);
        EXPECT_THAT(Notices(), ::testing::IsEmpty()) << "and said once";
        StopEngine();
        disk_.Refuse(SQLITE_OK);
    }
}

TEST_F(RefusedFolderTest, ADiskThatFillsInPlayIsToldAtEachRefusalAfterWritesWereKept) {
    StartGame("idiom", {1080, 1920}, SystemLanguage::English);
    Wait(3);
    for (int fill = 1; fill <= 2; ++fill) {
        SCOPED_TRACE(fill);
        disk_.Refuse(SQLITE_FULL);
        Preferences::main().SetInt("KEY_GAME_GOLD", 20 + fill);
        Wait(0.1f);
        EXPECT_THAT(Notices(), SaysSo("progress will not be saved"));
        Wait(3);
        disk_.Refuse(SQLITE_OK);
        Preferences::main().SetInt("KEY_GAME_GOLD", 30 + fill);
    }
}

// A window on a small desktop plays a phone narrower than the notice was drawn for.
TEST_F(RefusedFolderTest, TheNoticeFitsTheScreen) {
    disk_.Refuse(SQLITE_READONLY);
    for (const Size& screen : {Size{540, 960}, Size{1080, 1920}, Size{2048, 1536}}) {
        SCOPED_TRACE(screen.x);
        StartGame("idiom", screen, SystemLanguage::English);
        const Object* notice = Shown("UINotice");
        ASSERT_NE(notice, nullptr);
        const Rect rect = Driver::RectOf(*notice);
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.width, static_cast<float>(screen.x));
        EXPECT_GE(rect.width, 0.75f * std::min(880.0f, static_cast<float>(screen.x)));
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
