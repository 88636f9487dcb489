/*
 * Each test makes a RefusingDisk fail with an SQLite code and checks what the host then puts on
 * screen. The fixture copies the notice's prefab into the test's resource folder, and Start brings
 * up the engine and registers the host. The refusal is set before Start or in the middle of a run.
 * Notices reads the live notices from the main scene, so the tests run frames between a refused
 * write and the check.
 */
#include <sqlite3.h>

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/system/driver.h"
#include "host/db_interface_host/db_interface_host.h"
#include "host/host.h"
#include "support/engine_fixture.h"
#include "support/refusing_disk.h"

namespace zilun {
namespace {

/// The host's notice while the player's folder takes no write: once a run, however many follow.
class RefusedFolderHostTest : public EngineFixture {
protected:
    void SetUp() override {
        const Path notice = "Common/Prefab/Ads/UINotice.xml";
        std::filesystem::create_directories((resourceFolder() / notice).parent_path());
        std::filesystem::copy_file(BuiltEdition("idiom") / "resources" / notice,
                                   resourceFolder() / notice);
    }

    void Start(Size screen = {1080, 1920}) {
        EngineOptions options;
        options.language = SystemLanguage::English;
        options.screenSize = screen;
        StartEngine(std::move(options));
        RegisterHost({.appName = "Zilun", .version = "1.0.0", .package = "org.zilun.test"});
    }

    /// The texts of the notices on screen now.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (Object* root : Scene::main().roots()) {
            // The alive check leaves out a root that is still listed but already destroyed.
            if (!root->alive() || root->name != "HostNotice") continue;
            Object* label = root->FindDescendant("Label");
            const Text* text = label ? label->Get<Text>() : nullptr;
            // A notice without a label or text still counts, as an empty string, so SaysSo fails
            // on it instead of missing it.
            texts.push_back(text ? text->text : "");
        }
        return texts;
    }

    RefusingDisk disk_;
};

// ElementsAre with one matcher demands exactly one notice: two with the right words fail as well.
auto SaysSo() { return ::testing::ElementsAre(::testing::HasSubstr("progress will not be saved")); }

TEST_F(RefusedFolderHostTest, AFolderThatRefusesAtStartIsToldOnceOnScreen) {
    Start();
    Preferences::main().SetInt("coins", 10);
    StopEngine();

    disk_.Refuse(SQLITE_READONLY);
    Start();
    RunFrames(1);
    EXPECT_THAT(Notices(), SaysSo());
    Preferences::main().SetInt("coins", 11);
    // With the frame before, 181 frames have passed. The refused write of 11 came while the notice
    // was up and must not have renewed it.
    RunFrames(60 * 3);
    EXPECT_THAT(Notices(), ::testing::IsEmpty()) << "the notice is brief";
    Preferences::main().SetInt("coins", 12);
    RunFrames(2);
    EXPECT_THAT(Notices(), ::testing::IsEmpty()) << "and said once";
}

TEST_F(RefusedFolderHostTest, ADiskThatFillsInPlayIsToldAtItsFirstRefusal) {
    Start();
    // The table is made while the disk still accepts writes, so the INSERT below is the first to
    // be refused.
    const auto favourites = DBInterfaceHost::OpenDB("LoveIdiom.db");
    DBInterfaceHost::ExecSQL(*favourites, "CREATE TABLE t (id TEXT)");
    Preferences::main().SetInt("coins", 10);
    RunFrames(2);
    EXPECT_THAT(Notices(), ::testing::IsEmpty());

    disk_.Refuse(SQLITE_FULL);
    EXPECT_THROW(DBInterfaceHost::ExecSQL(*favourites, "INSERT INTO t VALUES ('守株待兔')"), Error);
    RunFrames(1);
    EXPECT_THAT(Notices(), SaysSo());
    Preferences::main().SetInt("coins", 11);
    RunFrames(1);
    EXPECT_THAT(Notices(), SaysSo()) << "one notice for the folder, whichever file met it";
}

// A window on a small desktop plays a phone narrower than the notice was drawn for.
TEST_F(RefusedFolderHostTest, TheNoticeFitsANarrowScreen) {
    // The refusal is set once and holds through the StopEngine of each pass, so every Start is a
    // new run with its own notice.
    disk_.Refuse(SQLITE_READONLY);
    for (const Size& screen : {Size{540, 960}, Size{1080, 1920}, Size{2048, 1536}}) {
        SCOPED_TRACE(screen.x);
        Start(screen);
        RunFrames(1);
        const Object* notice = Scene::main().Find("UINotice");
        ASSERT_NE(notice, nullptr);
        const Rect rect = Driver::RectOf(*notice);
        EXPECT_GE(rect.x, 0);
        EXPECT_LE(rect.x + rect.width, static_cast<float>(screen.x));
        // The least width is 405 on the 540 screen (0.75 * 540) and 660 on both wider ones (0.75 *
        // 880).
        EXPECT_GE(rect.width, 0.75f * std::min(880.0f, static_cast<float>(screen.x)));
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
