#pragma once

#include "framework/ui/controller/navi_view_controller.h"
#include "screens/router/screen_services.h"
#include "support/ui_kit_fixture.h"

namespace zilun {

/// A page with nothing on it, standing for the home under the screens.
class BlankPage : public UIViewController {
public:
    void ViewDidLoad() override;
};

/// The store links as the game has them, with a review page configured.
class RatableStore : public ScreenServices {
public:
    bool CanGotoComment() override { return true; }
};

/// The scene as the app builds it: a canvas scaled from 2048 × 1536, the screens behind the
/// router, and a navigation whose first page is blank.
class ScreensFixture : public UIKitFixture {
protected:
    /// `testFilesFirst` puts the test's own resource and asset folders before the edition's, so
    /// that what the test writes replaces the shipped files.
    /// On `Platform::Android` the store-review gate is the stored one, closed until opened.
    void StartScreens(Size screen = {1080, 1920}, bool testFilesFirst = false,
                      Platform platform = Platform::Editor);

    NaviViewController navi;
    BlankPage home;
};

}  // namespace zilun
