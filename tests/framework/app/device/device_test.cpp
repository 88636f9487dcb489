/*
 * Checks how the device layer reads the screen: the margins kept free for the system bars, the
 * notice of a changed size, and the directions the app may turn to. The tests start a phone with
 * known bar heights, then change Screen::main() and compare the answers.
 */
#include "framework/app/device/device.h"

#include "engine/system/screen.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

class DeviceTest : public AppFixture {
protected:
    // The two heights differ so that a margin taken from the wrong bar shows up. A package name
    // with "pad" in it makes the device a tablet.
    void StartPhone(std::string package = "org.zilun.test") {
        HostInfo host = DefaultHost();
        host.package = std::move(package);
        host.statusBarHeight = 72;
        host.navigationBarHeight = 96;
        StartApp(AndroidOptions(), host);
    }
};

TEST_F(DeviceTest, KeepsClearOfTheSystemBarsHoweverThePhoneIsHeld) {
    StartPhone();
    Screen& screen = Screen::main();
    // Upright, the status bar takes 72 at the top and the navigation bar 96 at the bottom; a
    // square screen counts as upright. On its side only the right margin is used: 72, or 96 when
    // flipped.
    const struct {
        Size size;
        bool flipped;
        int top, bottom, left, right;
    } cases[] = {
        {{1080, 1920}, false, 72, 96, 0, 0},
        {{1080, 1080}, false, 72, 96, 0, 0},
        {{1920, 1080}, false, 0, 0, 0, 72},
        {{1920, 1080}, true, 0, 0, 0, 96},
    };
    for (const auto& c : cases) {
        screen.Resize(c.size);
        screen.isFlipped = c.flipped;
        EXPECT_EQ(Device::offsetTop(), c.top);
        EXPECT_EQ(Device::offsetBottom(), c.bottom);
        EXPECT_EQ(Device::offsetLeft(), c.left);
        EXPECT_EQ(Device::offsetRight(), c.right) << c.size.x << " " << c.flipped;
    }
}

TEST_F(DeviceTest, ReportsAScreenChangeOnlyAfterTheFirstLook) {
    StartPhone();
    Screen& screen = Screen::main();
    screen.Resize({1080, 1920});
    EXPECT_FALSE(Device::isScreenDidChange());
    EXPECT_FALSE(Device::isScreenDidChange());
    // Width and height both change here, and each is reported by a call of its own, hence two true
    // answers. The later step to 1920x1200 changes the height alone and gives one.
    screen.Resize({1920, 1080});
    EXPECT_TRUE(Device::isScreenDidChange()) << "the width";
    EXPECT_TRUE(Device::isScreenDidChange()) << "the height, a frame later";
    EXPECT_FALSE(Device::isScreenDidChange());
    screen.Resize({1920, 1200});
    EXPECT_TRUE(Device::isScreenDidChange());
    EXPECT_FALSE(Device::isScreenDidChange());
}

TEST_F(DeviceTest, APhoneTurnsUprightOnlyAndATabletOnItsSideOnly) {
    StartPhone();
    Device::InitOrientation();
    Screen::AutoRotation phone = Screen::main().autoRotation;
    EXPECT_TRUE(phone.portrait && phone.portraitUpsideDown);
    EXPECT_FALSE(phone.landscapeLeft || phone.landscapeRight);
    StopEngine();

    StartPhone("org.zilun.test.pad");
    Device::InitOrientation();
    Screen::AutoRotation tablet = Screen::main().autoRotation;
    EXPECT_FALSE(tablet.portrait || tablet.portraitUpsideDown);
    EXPECT_TRUE(tablet.landscapeLeft && tablet.landscapeRight);
}

}  // namespace
}  // namespace zilun
