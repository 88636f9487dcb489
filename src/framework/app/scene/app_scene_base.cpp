/*
 * Starts the app and keeps its screens fitted to the device. Creation cleans the cache, fits the
 * scalers and applies the settings; the first frame raises isHasStarted, at once or after a short
 * delay, and the frame that finds it raised measures the canvas and runs the app, directly or
 * through the version check. A changed screen raises isReLayout, which leads to OnResize. Sizes
 * flow one way: InitUiScaler measures sizeCanvas, UpdateSafeArea turns the system bars into insets
 * with it, and LayoutChild fits backgrounds, root view and pop-ups, so the measuring has to come
 * first.
 */
#include "framework/app/scene/app_scene_base.h"

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/storage/preferences.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/caches/load_texture.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/app/config/config.h"
#include "framework/app/device/device.h"
#include "framework/app/gate/app_check_gate.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/script_controller.h"
#include "framework/app/settings/common.h"
#include "framework/app/sound/audio_play.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

ZILUN_COMPONENT(AppSceneBase, ScriptBase) {
    schema.Field("imageBg", &AppSceneBase::imageBg);
    schema.Field("canvasMain", &AppSceneBase::canvasMain);
    schema.Field("canvasCamera", &AppSceneBase::canvasCamera);
    schema.Field("objMainWorld", &AppSceneBase::objMainWorld);
    schema.Field("objSpriteBg", &AppSceneBase::objSpriteBg);
    // Handlers are found by these strings, so renaming a method must leave its string as it is.
    schema.Handler("OnStart", &AppSceneBase::OnStart);
    schema.Handler("OnAndroidGlobalLayout", &AppSceneBase::OnAndroidGlobalLayout);
    schema.Handler("OnWebViewDidFinish", &AppSceneBase::OnWebViewDidFinish);
    schema.Handler("OnWebViewDidFail", &AppSceneBase::OnWebViewDidFail);
}

std::unique_ptr<AppServices> AppSceneBase::MakeServices() {
    return std::make_unique<AppServices>();
}

void AppSceneBase::OnCreate() {
    // The services must exist before the calls below, which use the pointer without a null check.
    services_ = MakeServices();
    // A root that is already main keeps its place; a second one does not displace it.
    if (!main()) BecomeMain();
    isReLayout = false;
    // The cache goes first: the country lookup must not be answered from the last run's files.
    Common::CleanCache();
    services_->StartCountryLookup();
    InitScalerMatch();
    if (canvasCamera) SetCanvasScalerMatch(&canvasCamera->object());
    services_->InitAdvertConfig();
    InitValue();
    services_->AddServiceComponents(object());
    object().Add<AudioPlay>();
    object().Add<PopUpManager>();
}

int AppSceneBase::FirstRunLanguage() {
    const int system = static_cast<int>(Application::main().options().language);
    if (Language::main().HasColumnFor(system)) return system;
    return static_cast<int>(SystemLanguage::English);
}

void AppSceneBase::InitValue() {
    const bool notFirstRun = Common::GetBool(settings_keys::NOT_FIRST_RUN);
    // Has to be found before SetMode3D at the end of this method, which does nothing without a
    // camera.
    mainCamera = Common::GetMainCamera();
    listPopup.clear();
    services_->InitAnalytics(Config::main().GetString("APPTONGJI_ID", "0"));
    Device::InitOrientation();

    Preferences& preferences = Preferences::main();
    int language = 0;
    if (!notFirstRun) {
        language = FirstRunLanguage();
        Common::SetGold(kFirstRunGold);
        Common::SetBool(settings_keys::PLAY_SOUND, true);
        Common::SetBool(settings_keys::BACKGROUND_MUSIC, true);
        preferences.SetInt(settings_keys::LANGUAGE, language);
        // Last, so that a run cut short before here applies the defaults again.
        Common::SetBool(settings_keys::NOT_FIRST_RUN, true);
    } else {
        language = preferences.GetInt(settings_keys::LANGUAGE, 0);
    }
    // RunApp comes frames later, so the first screen is built with this language already set.
    Language::main().SetLanguage(language, false);
    SetMode3D(Config::main().Is3D());
}

// In landscape the flag goes up now and the next OnFrame that sees it starts the app. Otherwise
// the start waits 0.1 seconds, and OnStart then raises the same flag.
void AppSceneBase::OnFirstFrame() {
    if (Device::isLandscape()) {
        isHasStarted = true;
    } else {
        CallAfter(0.1f, [this] { OnStart(); });
    }
}

void AppSceneBase::OnFrame() {
    if (isHasStarted) {
        // Lowered before the work, so that one raise gives one start.
        isHasStarted = false;
        // The canvas is measured before RunCheckApp, since the app may be built inside that call
        // and a new root controller is given sizeCanvas.
        InitUiScaler();
        UpdateMainWorldRect(0);
        RunCheckApp();
        OnResize();
    }
    if (Device::isScreenDidChange()) {
        InitScalerMatch();
        if (canvasCamera) SetCanvasScalerMatch(&canvasCamera->object());
        // The test follows directly, so the new layout is done in this same frame; code elsewhere
        // can ask for one by raising the flag too.
        isReLayout = true;
    }
    if (isReLayout) {
        isReLayout = false;
        OnResize();
    }
}

void AppSceneBase::RunCheckApp() {
    if (AppCheckGate::appCheckHasFinished()) {
        StartApp();
        return;
    }
    // The default services call back before this returns, so RunApp may already have run when
    // RunCheckApp ends. A real check may answer many frames later.
    services_->StartVersionCheck(WhileAlive([this] { OnAppVersionFinished(); }));
}

void AppSceneBase::OnAppVersionFinished() {
    LOG_DEBUG("StartScene OnAppVersionFinished");
    StartApp();
}

void AppSceneBase::StartApp() {
    try {
        RunApp();
    } catch (const std::exception& error) {
        // Without its first screen the game is a blank window that nothing can leave: the start
        // fails, as it does for a configuration that cannot be read.
        Application::main().Fail(error.what());
    }
}

void AppSceneBase::RunApp() { LOG_DEBUG("base RunApp"); }

void AppSceneBase::UpdateMainWorldRect(float adBannerHeightCanvas) {
    adBannerHeightCanvas_ = adBannerHeightCanvas;
    if (objMainWorld) {
        Transform& world = objMainWorld->transform();
        world.SetSize(Common::GetWorldSize(mainCamera));
        // Centres the world but keeps its depth, which decides what it is drawn in front of.
        world.SetLocalPosition({0, 0, world.localPosition().z});
    }
    LayoutChild();
}

void AppSceneBase::OnResize() {
    // The order matters: the insets and the background scale below are computed from the
    // sizeCanvas measured here.
    InitUiScaler();
    if (rootViewController) UpdateSafeArea();
    // Passes the stored banner height back in, so that a resize does not reset it.
    UpdateMainWorldRect(adBannerHeightCanvas_);
    LayoutChild();
    if (rootViewController) rootViewController->UpdateCanvasSize(sizeCanvas);
}

void AppSceneBase::LayoutChild() {
    // Laying out a view or a pop-up can lead back here; without the flag that would recurse
    // without end.
    if (isLayingOut_) return;
    isLayingOut_ = true;
    // Lowers the flag in a destructor, so that an exception from a view's layout does not block
    // every later layout.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isLayingOut_};

    if (imageBg) {
        Transform& rect = imageBg->transform();
        const Vec2 size = rect.size();
        LOG_DEBUG("LayoutChild imageBg rect={}", rect.rect());
        if (size.x > 0 && size.y > 0) {
            // The larger ratio covers the canvas and lets the other side spill over. A 1024 x 1024
            // image on a 2048 x 1536 canvas has ratios 2 and 1.5; it takes 2 and becomes 2048 x
            // 2048, while 1.5 would leave bare strips at the sides.
            const float s = std::max(sizeCanvas.x / size.x, sizeCanvas.y / size.y);
            rect.scale = {s, s};
            // The centre in whole pixels.
            const Screen& screen = Screen::main();
            const int centreX = screen.width() / 2;
            const int centreY = screen.height() / 2;
            rect.SetWorldPosition({static_cast<float>(centreX), static_cast<float>(centreY), 0});
        }
    }
    if (objSpriteBg) {
        auto* renderer = objSpriteBg->Get<SpriteRenderer>();
        if (renderer && renderer->sprite) {
            // The sprite's size in world units, at 100 pixels to the unit: a 1024 pixel texture is
            // 10.24 units wide. Against a world 20 units wide and 10 high, a 1024 x 1024 sprite
            // takes the larger of 20 / 10.24 and 10 / 10.24, about 1.95.
            const float w = static_cast<float>(renderer->sprite.texture->width()) / 100;
            const float h = static_cast<float>(renderer->sprite.texture->height()) / 100;
            if (w != 0 && h != 0) {
                const Vec2 world = Common::GetWorldSize(mainCamera);
                const float s = std::max(world.x / w, world.y / h);
                Transform& transform = objSpriteBg->transform();
                transform.scale = {s, s};
                transform.SetLocalPosition({0, 0, transform.localPosition().z});
            }
        }
    }
    if (rootViewController && rootViewController->view) rootViewController->view->LayOut();
    // A pop-up's layout may open or close others. The count taken here leaves pop-ups added
    // meanwhile out of this pass, and the test against the present size keeps the index in range
    // when the list shrinks.
    const std::size_t count = listPopup.size();
    for (std::size_t i = 0; i < count && i < listPopup.size(); ++i) {
        if (UIViewPop* pop = listPopup[i]) pop->LayOut();
    }
}

void AppSceneBase::SetRootViewController(UIViewController* controller) {
    // The old controller's objects go before the new one is attached. Null is allowed and leaves
    // the scene without a root screen; nothing is laid out then.
    if (rootViewController) rootViewController->DestroyObjController();
    rootViewController = controller;
    if (!controller) return;
    UpdateSafeArea();
    if (Object* area = SafeArea()) controller->SetViewParent(*area);
    // Measures the canvas anew, repeats the insets with that size and hands the size to the new
    // controller.
    OnResize();
}

// Made on first use and kept in a handle. The result is null while there is no main canvas, so
// callers have to test it.
Object* AppSceneBase::SafeArea() {
    if (!safeArea_ && canvasMain) {
        Object& area = Object::Create("SafeArea", &canvasMain->object());
        area.transform().anchorMin = Vec2(0);
        area.transform().anchorMax = Vec2(1);
        area.transform().SetOffsets(Vec2(0), Vec2(0));
        safeArea_ = &area;
    }
    return safeArea_;
}

void AppSceneBase::UpdateSafeArea() {
    Object* area = SafeArea();
    if (!area) return;
    // System bars are given in screen pixels, offsets in canvas units. With a canvas 2048 wide on
    // a screen 1024 wide, a bar of 50 pixels on the left becomes an inset of 100.
    const auto inset = [this](int pixels, bool across) {
        const auto value = static_cast<float>(pixels);
        return across ? Common::ScreenToCanvasWidth(sizeCanvas, value)
                      : Common::ScreenToCanvasHeigt(sizeCanvas, value);
    };
    const float top = inset(Device::offsetTop(), false);
    const float bottom = inset(Device::offsetBottom(), false);
    const float left = inset(Device::offsetLeft(), true);
    const float right = inset(Device::offsetRight(), true);
    // The first pair moves the lower left corner inwards, the second the upper right one, hence
    // the minus signs.
    area->transform().SetOffsets({left, bottom}, {-right, -top});
    for (Object* screen : ScreensOverCanvas()) {
        screen->transform().SetOffsets({left, bottom}, {-right, -top});
    }
}

std::vector<Object*> AppSceneBase::ScreensOverCanvas() {
    // A screen moved back under a controller is no longer followed.
    const Object* canvas = canvasMain ? &canvasMain->object() : nullptr;
    // Drops screens that are gone or have left the canvas, so that the insets are not forced on an
    // object that now lies under another parent. Without a canvas the list is emptied.
    std::erase_if(overCanvas_, [canvas](const Handle<Object>& screen) {
        return !screen || !canvas || screen->parent() != canvas;
    });
    // Plain pointers for use at once: the caller walks its own list, whatever happens to
    // overCanvas_ meanwhile.
    std::vector<Object*> screens;
    for (const Handle<Object>& screen : overCanvas_) screens.push_back(screen.get());
    return screens;
}

void AppSceneBase::ShowOverCanvas(Object& root) {
    if (!canvasMain) throw Error("a screen over the canvas needs the main canvas");
    Object& canvas = canvasMain->object();
    // Parenting makes it the canvas's last child, drawn over all the others.
    root.SetParent(&canvas, Keep::World);
    // Parenting kept the world placement, so scale and position are reset here; the anchors then
    // stretch the screen over the canvas and UpdateSafeArea sets its offsets.
    root.transform().scale = Vec2(1);
    root.transform().SetLocalPosition({0, 0, 0});
    root.transform().anchorMin = Vec2(0);
    root.transform().anchorMax = Vec2(1);
    // A screen shown again is taken out first, so that it is listed once and as the newest.
    std::erase_if(overCanvas_, [&root](const Handle<Object>& screen) { return screen == &root; });
    overCanvas_.emplace_back(&root);
    UpdateSafeArea();
}

void AppSceneBase::UpdateLanguage() {
    if (rootViewController) rootViewController->UpdateLanguage();
    for (Object* screen : ScreensOverCanvas()) {
        const auto* script = screen->Get<ScriptController>();
        if (script && script->controller) script->controller->UpdateLanguage();
    }
    // Walks a copy, because a pop-up that re-reads its texts may change listPopup. The handles are
    // tested, as a pop-up may be gone by its turn.
    for (const Handle<UIViewPop>& pop : std::vector(listPopup)) {
        if (pop) pop->UpdateLanguage();
    }
}

void AppSceneBase::ClearMainWorld() const {
    if (!objMainWorld) return;
    Object* world = objMainWorld;
    const Object* background = objSpriteBg;
    int destroyed = 0;
    for (Object* obj : world->Subtree()) {
        if (obj == world || obj == background) continue;
        // Destroying a parent takes its children along, and they may still come up in this walk.
        if (!obj->alive() || !obj->IsInside(*world)) {
            LOG_DEBUG("ClearMainWorld child is null idx={}", destroyed);
            continue;
        }
        // An object that holds the background is spared, since its destruction would take the
        // background too. Its other children come up in the walk themselves and are destroyed.
        if (background && background->IsInside(*obj)) continue;
        obj->Destroy();
        ++destroyed;
    }
}

void AppSceneBase::UpdateWorldBg(const std::string& pic) {
    TextureCache& cache = TextureCache::main();
    if (cache.IsInCache(pic)) {
        OnGetBgFileDidFinish(true, cache.Load(pic), false, pic);
        return;
    }
    TexturePtr tex = LoadTexture::LoadFileAuto(pic);
    if (tex) LOG_DEBUG("UpdateWorldBg::pic={} w={} h={}", pic, tex->width(), tex->height());
    // A failed load is reported as well; the handler then returns early and the present background
    // stays.
    OnGetBgFileDidFinish(tex != nullptr, tex, false, pic);
}

void AppSceneBase::OnGetBgFileDidFinish(bool isSuccess, const TexturePtr& texture, bool /*isLocal*/,
                                        const std::string& filepath) {
    if (!isSuccess || !texture) return;
    TextureCache::main().AddCache(filepath, texture);
    if (objSpriteBg) {
        if (auto* renderer = objSpriteBg->Get<SpriteRenderer>()) {
            renderer->sprite = TextureUtil::CreateSpriteFromTex(texture);
        }
    }
    // The new picture may have another size, so the covering scale has to be worked out again.
    LayoutChild();
}

namespace {

// Keeps the object where it stands in the world but sets its own scale to 1. Without a parent the
// object is left untouched.
void Reparent(Object& obj, Object* parent) {
    if (!parent) return;
    obj.SetParent(parent, Keep::World);
    obj.transform().scale = {1, 1};
}

}  // namespace

void AppSceneBase::AddObjToMainWorld(Object& obj) const { Reparent(obj, objMainWorld); }

void AppSceneBase::AddObjToMainCanvas(Object& obj) const {
    Reparent(obj, canvasMain ? &canvasMain->object() : nullptr);
}

void AppSceneBase::AddObjToCanvasCamera(Object& obj) const {
    Reparent(obj, canvasCamera ? &canvasCamera->object() : nullptr);
}

Transform* AppSceneBase::GetRectMainWorld() const {
    return objMainWorld ? &objMainWorld->transform() : nullptr;
}

void AppSceneBase::ShowMainCamera2D(bool isShow) {
    if (mainCamera) mainCamera->object().SetActive(isShow);
}

void AppSceneBase::SetMode3D(bool is3D) {
    // Goes one way: false changes nothing, so a camera already in perspective stays so.
    if (!is3D || !mainCamera) return;
    mainCamera->orthographic = false;
    mainCamera->transform().SetLocalPosition({0, 0, -10});
}

void AppSceneBase::OnAndroidGlobalLayout(const std::string& str) {
    LOG_DEBUG("OnAndroidGlobalLayout::str={}", str);
    LayoutChild();
}

void AppSceneBase::OnWebViewDidFinish(const std::string& html) {
    services_->OnWebViewDidFinish(html);
}

void AppSceneBase::OnWebViewDidFail(const std::string& html) { services_->OnWebViewDidFail(html); }

}  // namespace zilun
