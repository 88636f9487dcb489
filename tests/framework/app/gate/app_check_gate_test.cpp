/*
 * Checks when the app-check gate counts as open, and which package names make the tablet edition.
 * The answers depend on platform, channel, stored preference and host data, so each row starts an
 * engine of its own and stops it afterwards.
 */
#include "framework/app/gate/app_check_gate.h"

#include "engine/storage/preferences.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class AppCheckGateTest : public AppFixture {};

TEST_F(AppCheckGateTest, OpensOnlyThroughTheCheckExceptOnTaptapAndInTheEditor) {
    const struct {
        Platform platform;
        const char* channel;
        int stored;  ///< -1: never written.
        bool open;
    } cases[] = {
        {Platform::Android, "xiaomi", -1, false}, {Platform::Android, "xiaomi", 1, true},
        {Platform::Android, "huawei", 0, false},  {Platform::Android, "taptap", -1, true},
        {Platform::Editor, "xiaomi", -1, true},   {Platform::DesktopPlayer, "taptap", 1, false},
        {Platform::IOS, "taptap", -1, false},
    };
    for (const auto& c : cases) {
        WriteChannel(c.channel);
        EngineOptions options = AndroidOptions();
        options.platform = c.platform;
        StartApp(options);
        if (c.stored >= 0) Preferences::main().SetInt("app_check_finished", c.stored);
        EXPECT_EQ(AppCheckGate::appCheckHasFinished(), c.open)
            << static_cast<int>(c.platform) << " " << c.channel << " " << c.stored;
        StopEngine();
        // Clears what the row stored, or a later row marked -1 would find an old value. The folder
        // itself goes too, so it is made again for the next start.
        std::filesystem::remove_all(dataFolder());
        std::filesystem::create_directories(dataFolder());
    }
}

TEST_F(AppCheckGateTest, TheTabletEditionIsTheOneWhosePackageSaysPad) {
    const struct {
        const char* package;
        bool pad;
    } cases[] = {{"org.zilun.idiom.pad", true},
                 {"org.zilun.ipad.idiom", true},
                 {"org.zilun.idiom", false},
                 {"org.zilun.padding", true}};
    // The test is for "pad" anywhere in the name, so "ipad" and even "padding" count.
    for (const auto& c : cases) {
        HostInfo host = DefaultHost();
        host.package = c.package;
        StartApp(AndroidOptions(), host);
        EXPECT_EQ(AppCheckGate::appForPad(), c.pad) << c.package;
        StopEngine();
    }
}

}  // namespace
}  // namespace zilun
