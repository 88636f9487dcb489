/*
 * Starts a whole edition of the game on its built stores and drives it by tapping the centres of
 * shown objects. StartGame comes first, since the lookups read the main scene and the taps need
 * the running driver. A lookup gives a pointer or null, and each tap lets game time pass so that
 * its effects can play out.
 */
#include "support/road_fixture.h"

#include <filesystem>

#include "app/main/launch.h"
#include "app/scene/main_view_controller.h"
#include "engine/scene/scene.h"
#include "engine/system/screen.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "screens/home/controller/home_view_controller.h"

namespace zilun {

void RoadFixture::StartGame(std::string_view edition, Size screen, SystemLanguage language) {
    EngineOptions options;
    options.platform = Platform::Android;
    options.productName = "Zilun";
    options.identifier = "org.zilun.road";
    options.version = "1.0.0";
    options.language = language;
    options.screenSize = screen;
    const Path stores = BuiltEdition(edition);
    options.resourceFolders.push_back(stores / "resources");
    // Goes in ahead of the edition's folder so that it is searched first. Like `testAds`, it must
    // be set before StartGame.
    if (assetsFirst) options.assetFolders.push_back(*assetsFirst);
    options.assetFolders.push_back(stores / "assets");
    StartEngine(std::move(options));
    // Must precede Launch. The lambda delays the call to main() until the page is asked for.
    MainViewController::SetHomePage([] { return &HomeViewController::main(); });
    Launch({.edition = std::string(edition), .testAds = testAds});
    Wait(1);
}

Object* RoadFixture::Shown(std::string_view name) {
    Object* found = nullptr;
    for (Object* object : Scene::main().ActiveObjects()) {
        // No early exit: a later object of the same name replaces an earlier one.
        if (object->name == name) found = object;
    }
    return found;
}

UICellItemBase* RoadFixture::ShownItem(std::string_view page, int index) {
    Object* list = Shown(page);
    if (!list) return nullptr;
    for (auto* item : list->GetAllInSubtree<UICellItemBase>()) {
        // A matching index is not enough, as the list may also hold inactive items.
        if (item->index == index && item->object().isActiveInScene()) return item;
    }
    return nullptr;
}

Vec2 RoadFixture::CentreOf(const Object& object) {
    const Rect rect = Driver::RectOf(object);
    // A rect from (100, 200) of size (300, 160) gives (250, 280).
    return rect.min() + rect.size() / 2.0f;
}

void RoadFixture::TapOn(const Object& object) {
    driver().Tap(CentreOf(object));
    Wait(0.5f);
}

void RoadFixture::TapNamed(std::string_view name) {
    Object* object = Shown(name);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(object, nullptr) << "nothing named " << name << " is shown";
    TapOn(*object);
}

void RoadFixture::Wait(float seconds) { driver().Wait(seconds); }

}  // namespace zilun
