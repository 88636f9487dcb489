#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/system_language.h"
#include "support/engine_fixture.h"

namespace zilun {

class Object;
class UICellItemBase;

/// The real game of one edition, with its built stores, started as on a phone and driven with
/// pointer events only: the road from the home through the lists into a level and out again.
///
///     TEST_F(RoadFixture, PlayOpensThePlaces) {
///         StartGame("idiom");
///         TapNamed("BtnPlay");
///         EXPECT_TRUE(Shown("UIPlaceController"));
///     }
class RoadFixture : public EngineFixture {
protected:
    /// Starts the edition's game and runs it until the home has laid itself out.
    void StartGame(std::string_view edition, Size screen = {1080, 1920},
                   SystemLanguage language = SystemLanguage::ChineseSimplified);

    /// The active object of that name that is drawn last, or null.
    static Object* Shown(std::string_view name);
    /// The shown item with that index of the list on the shown object named `page` (a list
    /// page's view, such as "UIPlaceController"), or null.
    static UICellItemBase* ShownItem(std::string_view page, int index);
    /// The centre of `object` on screen, in the driver's pixels from the top left.
    static Vec2 CentreOf(const Object& object);
    /// Taps the centre of the shown object of that name, then lets a second pass. A missing object
    /// fails the test.
    void TapNamed(std::string_view name);
    void TapOn(const Object& object);
    /// Lets `seconds` of game time pass, frame by frame.
    void Wait(float seconds);

    /// An asset folder searched before the edition's own, for a test's levels.
    std::optional<Path> assetsFirst;
    /// The host's stand-in adverts, as `--test-ads` gives them.
    bool testAds = false;
};

}  // namespace zilun
