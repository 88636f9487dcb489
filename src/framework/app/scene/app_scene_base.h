#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/graphics/texture.h"
#include "framework/app/scene/app_services.h"
#include "framework/app/scene/script_base.h"

namespace zilun {

class Canvas;
class Image;
class Transform;
class UIViewController;
class UIViewPop;

/// The scene root: it starts the app, and carries every screen. It owns the main canvas, camera and
/// world, the canvas size, the root controller and the open pop-ups.
///
/// Created, it applies the stored settings (the first run stores the defaults); on the frame after
/// the start it runs the store version check unless the store-review gate is open, then the app;
/// every frame it lays everything out again when the screen has changed.
class AppSceneBase : public ScriptBase, public SceneSingleton<AppSceneBase> {
public:
    static constexpr int kFirstRunGold = 10;

    /// Sizes the main world to the camera's view and lays out. The banner height is kept for the
    /// next resize; it does not shrink the world.
    void UpdateMainWorldRect(float adBannerHeightCanvas);
    /// Fits the scaler, the world and every screen to the present screen size.
    void OnResize();
    /// Covers the canvas and the world with their backgrounds and lays out the root view and every
    /// open pop-up. A call made from inside this layout returns at once.
    void LayoutChild();
    /// Hides the present root controller and shows `controller` under the main canvas, clear of
    /// the system bars.
    void SetRootViewController(UIViewController* controller);
    /// The part of the main canvas clear of the system bars, where the root controller lives. The
    /// controller stretches over it, so its insets survive every layout.
    Object* SafeArea();
    /// Puts a screen's root object on the main canvas above everything drawn there so far, over
    /// the same part of it as the safe area, and keeps it fitted through resizes while it stays
    /// there. For a modal screen opened from a pop-up, which must not be drawn under it.
    void ShowOverCanvas(Object& root);
    /// The root controller's screens, then those shown over the canvas, then the open pop-ups
    /// re-read their texts.
    void UpdateLanguage();
    /// Destroys everything in the main world but its background.
    void ClearMainWorld() const;
    void UpdateWorldBg(const std::string& pic);
    void OnGetBgFileDidFinish(bool isSuccess, const TexturePtr& texture, bool isLocal,
                              const std::string& filepath);
    void AddObjToMainWorld(Object& obj) const;
    void AddObjToMainCanvas(Object& obj) const;
    void AddObjToCanvasCamera(Object& obj) const;
    Transform* GetRectMainWorld() const;
    void ShowMainCamera2D(bool isShow);
    void SetMode3D(bool is3D);

    /// The app proper: the subclass sets its root controller here.
    virtual void RunApp();
    /// Runs the app once the store-review gate allows. A first screen that cannot be built ends
    /// the program with the error's message, as a broken configuration does.
    void RunCheckApp();
    void OnAppVersionFinished();
    void OnStart() { isHasStarted = true; }

    // Messages from the plug-in.
    void OnAndroidGlobalLayout(const std::string& str);
    void OnWebViewDidFinish(const std::string& html);
    void OnWebViewDidFail(const std::string& html);

    AppServices& services() { return *services_; }

    // Set by whoever builds the scene, before this is created.
    Handle<Image> imageBg;
    Handle<Canvas> canvasMain;
    Handle<Canvas> canvasCamera;
    Handle<Object> objMainWorld;
    Handle<Object> objSpriteBg;

    UIViewController* rootViewController = nullptr;
    /// The open pop-ups, oldest first; the pop-up manager keeps it.
    std::vector<Handle<UIViewPop>> listPopup;
    bool isReLayout = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// The services behind the start-up; the base has none.
    virtual std::unique_ptr<AppServices> MakeServices();

    /// Reads the settings, storing the first run's defaults, and sets the saved language.
    void InitValue();
    /// The system language, or English when the main table has no column for it.
    static int FirstRunLanguage();

private:
    void StartApp();
    void UpdateSafeArea();
    /// The screens given to ShowOverCanvas that are still there.
    std::vector<Object*> ScreensOverCanvas();

    std::unique_ptr<AppServices> services_;
    Handle<Object> safeArea_;
    /// The screens given to ShowOverCanvas, oldest first; gone ones are dropped as they are met.
    std::vector<Handle<Object>> overCanvas_;
    float adBannerHeightCanvas_ = 0;
    bool isLayingOut_ = false;
};

}  // namespace zilun
