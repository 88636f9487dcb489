#pragma once

#include <string>

#include "support/engine_fixture.h"

namespace zilun {

class AppSceneBase;
class Object;

/// A scene root over a main canvas, with the built tables, templates and pictures: the ground on
/// which screens, pop-ups and widgets stand.
///
///     TEST_F(UIKitFixture, BackButtonPops) {
///         StartScene();
///         ...
///         TapOn(*bar.btnBack);
///     }
class UIKitFixture : public EngineFixture {
public:
    /// The editor's platform reads files directly and needs no store-review check, so the scene
    /// root runs the app at once. The stores are those that the asset build made for the default
    /// edition, ahead of the test's own.
    static EngineOptions EditorOptions(Size screen = {1080, 1920});

protected:
    /// Starts the engine and builds the scene root on a canvas of the screen's size.
    void StartScene(Size screen = {1080, 1920}, Platform platform = Platform::Editor);

    AppSceneBase& sceneRoot() const;
    Object& canvas() const;

    /// The centre of `object` on screen, in the driver's pixels from the top left.
    Vec2 CentreOf(const Object& object) const;
    /// Presses and releases the pointer at the centre of `object`, through hit-testing.
    void TapOn(const Object& object);
    void TapAt(Vec2 topLeftPixels);

    /// Writes a view template into the test's resource store.
    void WriteTemplate(const std::string& path, const std::string& xml) const {
        WriteResource(path + ".xml", xml);
    }
};

}  // namespace zilun
