/*
 * Drives a capture tool in two passes chained by timers and callbacks rather than by a loop. In
 * the capture pass a step shows one page, the page's finish callback starts a save, and the save
 * raises the page number and schedules the next step; when the main targets run out, control moves
 * to the resize pass, which makes the remaining targets' pictures from the saved files. Steps
 * share the current target, the page index and the run state, and a step whose state has passed
 * does nothing. Failures inside a pass meet in one method, which ends the run and brings the
 * controls back.
 */
#include "tools/capture/ui_screen_shot_controller.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/system/application.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "framework/app/device/device.h"
#include "framework/app/language/language.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/flow/game_manager.h"
#include "tools/capture/shot_paths.h"
#include "tools/icons/image_convert.h"

namespace zilun {

// The strings are matched as text, so renaming a member does not rename its key: keep each key in
// step with whatever refers to it.
ZILUN_COMPONENT(UIScreenShotController, UIView) {
    schema.Field("objContent", &UIScreenShotController::objContent);
    schema.Field("textScreen", &UIScreenShotController::textScreen);
    schema.Field("btnClear", &UIScreenShotController::btnClear);
    schema.Handler("OnClickDeviceNext", &UIScreenShotController::OnClickDeviceNext);
    schema.Handler("OnClickDevicePre", &UIScreenShotController::OnClickDevicePre);
    schema.Handler("OnClickLanguageCN", &UIScreenShotController::OnClickLanguageCN);
    schema.Handler("OnClickLanguageEn", &UIScreenShotController::OnClickLanguageEn);
    schema.Handler("OnClickScreenShotNext", &UIScreenShotController::OnClickScreenShotNext);
    schema.Handler("OnClickScreenShotPre", &UIScreenShotController::OnClickScreenShotPre);
    schema.Handler("OnClickBtnWeibo", &UIScreenShotController::OnClickBtnWeibo);
    schema.Handler("OnClickBtnIcon", &UIScreenShotController::OnClickBtnIcon);
    schema.Handler("OnClickBtnAdHome", &UIScreenShotController::OnClickBtnAdHome);
    schema.Handler("OnClickBtnCopyRight", &UIScreenShotController::OnClickBtnCopyRight);
    schema.Handler("OnClickBtnIconConvert", &UIScreenShotController::OnClickBtnIconConvert);
    schema.Handler("OnClickBtnPngConVert", &UIScreenShotController::OnClickBtnPngConVert);
    schema.Handler("OnClickSaveAuto", &UIScreenShotController::OnClickSaveAuto);
    schema.Handler("OnClickSave", &UIScreenShotController::OnClickSave);
    schema.Handler("OnClickClearScreenShot", &UIScreenShotController::OnClickClearScreenShot);
}

namespace {

bool OnWindows() { return Application::main().options().desktopSystem == DesktopSystem::Windows; }

std::int64_t NowSeconds() { return Common::GetCurrentTimeSecond(); }

// Names a page for progress and error messages. The three special targets have a fixed name
// whatever the index; otherwise an index outside 0 to 4 takes the first name but keeps its own
// number, so 7 gives "the home screen (page 8)".
std::string PageName(const ShotDeviceInfo& dev, int idx) {
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_ICON) return "the icon page";
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_AD) return "the advert page";
    if (dev.name == ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI) return "the copyright page";
    static const char* const kNames[] = {"the home screen", "the level list", "the game screen",
                                         "the fourth page", "the game screen"};
    return fmt::format("{} (page {})", idx >= 0 && idx < 5 ? kNames[idx] : kNames[0], idx + 1);
}

// Any language other than Chinese is written as "en", so a 750x1334 English target reads as its
// name followed by "750x1334 en".
std::string TargetName(const ShotDeviceInfo& dev) {
    return fmt::format("{} {}x{} {}{}", dev.name, dev.width, dev.height,
                       dev.lan == SystemLanguage::Chinese ? "cn" : "en", dev.isIconHd ? " hd" : "");
}

}  // namespace

// On Windows one scale serves both sides, so the aspect ratio survives up to rounding. With a
// desktop limit of 1920x1080, a 1080x1920 target gets min(1.78, 0.5625) = 0.5625 and becomes
// 607x1080, the fraction being cut off. The scale may exceed 1, which enlarges a small target.
// Both sides must be positive, as they are divisors.
Size UIScreenShotController::WindowSizeFor(int w, int h, bool isWindows) {
    if (!isWindows) return {w, h};
    const float s = std::min(static_cast<float>(ScreenDeviceInfo::WIDTH_SCREEN_PC) / w,
                             static_cast<float>(ScreenDeviceInfo::HEIGHT_SCREEN_PC) / h);
    return {static_cast<int>(s * w), static_cast<int>(s * h)};
}

// Seconds between switching to the next main target and showing its first page in a run. The run
// waits this fixed time instead of watching for the size change.
float UIScreenShotController::delayTimeDeviceChange() const {
    if (Common::isEditor()) return 0.1f;
    // Without a window the screen takes its new size at once.
    if (OnWindows() || Application::main().options().headless) return 0.2f;
    return 3;
}

// Zero does not mean at once: SaveAfter then waits for one frame instead of a time.
float UIScreenShotController::delayTimeCapture() const {
    if (OnWindows()) return Common::isEditor() ? 0.1f : 0.2f;
    return 0;
}

// Prepares the target and the window but shows no page; that waits for OnFirstFrame. The list must
// hold at least one target, because at(0) throws on an empty one.
void UIScreenShotController::OnCreate() {
    UIView::OnCreate();
    GameManager::main().isLoadGameScreenShot = true;
    writer_ = std::make_unique<PictureWriter>();
    LevelManager::main().ParsePlaceList();
    LevelManager::main().ParseGuanka();
    // This points at the shared list and is not a copy, so when OnClickBtnCopyRight rebuilds that
    // list the change is seen here too. It is set before SetTarget, since UpdateTotal does nothing
    // without it.
    listDevice = &ScreenDeviceInfo::main().listDevice;
    indexScreenShot = 0;
    SetTarget(listDevice->at(0));
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
}

void UIScreenShotController::OnFirstFrame() {
    LoadShot();
    UpdateTitle();
    LayOut();
}

// Reacts only to frames on which the screen size changed. It is the second half of a target switch
// by hand: ShowPageOrWaitForSize leaves the flag set, and the page is shown here once the size has
// arrived.
void UIScreenShotController::OnFrame() {
    if (!Device::isScreenDidChange()) return;
    if (isClickNextPreDevice) {
        // Cleared before the page is shown, so that a later size change lays the page out again
        // instead of loading it a second time.
        isClickNextPreDevice = false;
        OnGotoScrenShot(indexScreenShot);
    }
    UpdateTitle();
    if (AppSceneBase::main()) AppSceneBase::main()->OnResize();
    LayOut();
}

void UIScreenShotController::LayOut() {
    UIView::LayOut();
    // There is no controller until the first page has been shown.
    if (shotItemInfo.controller) shotItemInfo.controller->LayOutView();
}

void UIScreenShotController::LoadShot() {
    UpdateTotal();
    LOG_DEBUG("totalScreenShot={}", totalScreenShot);
    OnGotoScrenShot(indexScreenShot);
}

void UIScreenShotController::InitShowShot() {
    LoadShot();
    UpdateTitle();
    LayOut();
}

// Makes a target current everywhere at once: here, in the shared device info and in the page
// config. The info is copied, so deviceInfoNow stays valid if the list is cleared later. The copy
// comes before UpdateTotal, which counts the pages of deviceInfoNow.
void UIScreenShotController::SetTarget(const ShotDeviceInfo& info) {
    deviceInfoNow = info;
    indexDevice = info.index;
    ScreenDeviceInfo::main().deviceInfoNow = info;
    UpdateTotal();
    screenShotConfig.deviceInfo = info;
    // Each target is shown and saved in its own language, the first one too.
    Language::main().SetLanguage(static_cast<int>(info.lan), false);
}

// With no list, or an empty one, the previous count is kept.
void UIScreenShotController::UpdateTotal() {
    if (!listDevice || listDevice->empty()) return;
    totalScreenShot = ShotPageCount(deviceInfoNow);
}

// Follows the language in force, not the target's own setting, so switching language by hand also
// changes the key that goes into the save paths.
std::string UIScreenShotController::GetLanguageNameKey() const {
    return ShotPaths::LanguageNameKey(Language::main().IsChinese());
}

std::string UIScreenShotController::GetDeviceNameKey() const {
    return deviceInfoNow.name == ScreenDeviceInfo::DEVICE_NAME_AD ? "AdHome" : deviceInfoNow.name;
}

Path UIScreenShotController::GetSaveDir(const ShotDeviceInfo& info) const {
    Path folder = ShotPaths::SaveDir(deviceInfoNow, info, GetLanguageNameKey());
    ShotPaths::MakeFolder(folder);
    return folder;
}

Path UIScreenShotController::GetSaveScreenShotFilePath(const ShotDeviceInfo& info,
                                                       bool isPng) const {
    Path file = ShotPaths::ScreenShotFile(deviceInfoNow, info, GetLanguageNameKey(),
                                          indexScreenShot, isPng);
    ShotPaths::MakeFolder(file.parent_path());
    return file;
}

void UIScreenShotController::ShowStatus(const std::string& text) const {
    if (textScreen) textScreen->SetText(text);
}

void UIScreenShotController::Report(const std::string& step) const {
    LOG_DEBUG("{}", step);
    if (callbackProgress) callbackProgress(step);
}

// The target size and the screen size are both printed because they can differ: on Windows the
// window is scaled to fit the desktop. The page number is shown from 1.
void UIScreenShotController::UpdateTitle() {
    const Size screen = Screen::main().size();
    const std::string title =
        fmt::format("dev:{} lan:{} shot:{} deviceinfo:w={} h={} screen:w={} h={}",
                    GetDeviceNameKey(), GetLanguageNameKey(), indexScreenShot + 1,
                    deviceInfoNow.width, deviceInfoNow.height, screen.x, screen.y);
    LOG_DEBUG("{}", title);
    ShowStatus(title);
}

void UIScreenShotController::SetScreen(int w, int h) {
    const Size size = WindowSizeFor(w, h, OnWindows());
    // Skipping an equal size means no size change follows, which is why ShowPageOrWaitForSize has
    // to compare sizes itself.
    if (Screen::main().size() == size) return;
    Screen::main().Resize(size);
}

// Call after SetTarget and SetScreen, with isClickNextPreDevice set. When the page cannot be shown
// yet the flag stays set, and OnFrame shows the page on the size change.
void UIScreenShotController::ShowPageOrWaitForSize() {
    // A target of the size already on screen brings no size change to wait for.
    const Size wanted = WindowSizeFor(deviceInfoNow.width, deviceInfoNow.height, OnWindows());
    if (Common::isEditor() || Screen::main().size() == wanted || !deviceInfoNow.isMain) {
        // Cleared so that OnFrame does not show this same page again if a size change is still
        // reported.
        isClickNextPreDevice = false;
        OnGotoScrenShot(indexScreenShot);
        UpdateTitle();
    }
}

// Loads a page of the current target and arranges to hear when it is ready. Targets that are not
// main have no page shown: their pictures come from resizing, so the call leaves everything as it
// was.
void UIScreenShotController::OnGotoScrenShot(int idx) {
    if (!deviceInfoNow.isMain) return;
    shotItemInfo = screenShotConfig.GetPage(deviceInfoNow, idx);
    shotItemInfo.index = idx;
    shotItemInfo.functionName = PageName(deviceInfoNow, idx);
    UIViewController* page = shotItemInfo.controller;
    // Each showing gets its own number, which the callback and the watchdog below keep. If page 2
    // replaces page 1 before page 1 reports, the late report carries the old number and is dropped
    // instead of triggering a save of the wrong page.
    const int shown = ++pageShown_;
    pageReported_ = false;
    // Set before the page is pushed, so that a report made during the push is not lost. The handle
    // is tested first because the page may call back after this view has gone.
    page->callbackUIFinish = [self = Handle<UIScreenShotController>(this), shown] {
        if (self && self->pageShown_ == shown) self->OnUIDidFinishCallBack();
    };
    if (auto* navi = dynamic_cast<NaviViewController*>(controller())) {
        // The page before is popped first, so pages replace one another instead of piling up.
        navi->Pop();
        navi->Push(page);
        // A page that keeps the bar shows it as it loads; the store pages are shown without it.
        if (ShotPageCount(deviceInfoNow) == 1) navi->HideNavibar(true);
    }
    // The controls stay above the page.
    object().MoveToFront();
    // The watchdog is needed only in a capture run, where the next step depends on the page's
    // report. By hand, nothing waits for it.
    if (isRunDoAutoSaveOneScreenShot && runState_ == RunState::Capture) {
        CallAfter(kPageReadySeconds, [this, shown] {
            // It stands down when another page has been shown, when this one has reported, or when
            // the run has left the capture state.
            if (pageShown_ != shown || pageReported_ || runState_ != RunState::Capture) return;
            FailRun(fmt::format("{} of the target {} did not report ready within {} s",
                                shotItemInfo.functionName, TargetName(deviceInfoNow),
                                kPageReadySeconds));
        });
    }
}

void UIScreenShotController::OnGotoScrenShotEnumerator(int idx) {
    CallAfter(0, [this, idx] { OnGotoScrenShot(idx); });
}

// A page's first report counts and repeats are ignored; a second save would raise the page index
// twice and skip a page. Outside a capture run the report is merely recorded.
void UIScreenShotController::OnUIDidFinishCallBack() {
    if (pageReported_) return;
    pageReported_ = true;
    if (isRunDoAutoSaveOneScreenShot && runState_ == RunState::Capture) DoClickSave();
}

// Takes the first match with a higher index, which relies on the list being in ascending index
// order. With main targets 0, 2 and 4, going on from 2 selects 4 and returns true; from 4 it
// selects 0 and returns false. The wrapped target still becomes current. False also comes back,
// with nothing changed, when no target is of that kind.
bool UIScreenShotController::OnDeviceNext(bool isMain) {
    const ShotDeviceInfo* next = nullptr;
    bool isfind = false;
    for (const ShotDeviceInfo& info : *listDevice) {
        if (info.isMain == isMain && info.index > indexDevice) {
            next = &info;
            isfind = true;
            break;
        }
    }
    if (!next) {
        for (const ShotDeviceInfo& info : *listDevice) {
            if (info.isMain == isMain) {
                next = &info;
                break;
            }
        }
    }
    if (!next) return false;
    SetTarget(*next);
    // Targets that are not main are never displayed, so the window keeps its size.
    if (isMain) SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    // In a run the flag is normally clear and the caller shows the page after its own delay.
    if (isClickNextPreDevice) ShowPageOrWaitForSize();
    return isfind;
}

// Both loops go on to the end because the last match is wanted: first the nearest target below the
// current one, then, if there is none, the last of its kind. With main targets 0, 2 and 4, going
// back from 4 gives 2, and from 0 gives 4.
void UIScreenShotController::OnDevicePre(bool isMain) {
    const ShotDeviceInfo* pre = nullptr;
    for (const ShotDeviceInfo& info : *listDevice) {
        if (info.isMain == isMain && info.index < indexDevice) pre = &info;
    }
    if (!pre) {
        for (const ShotDeviceInfo& info : *listDevice) {
            if (info.isMain == isMain) pre = &info;
        }
    }
    if (!pre) return;
    SetTarget(*pre);
    if (isMain) SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    UpdateTitle();
    if (isClickNextPreDevice) ShowPageOrWaitForSize();
}

int UIScreenShotController::GetFirstDevice(bool isMain) const {
    for (const ShotDeviceInfo& info : *listDevice) {
        if (info.isMain == isMain) return info.index;
    }
    return 0;
}

// Returns 0 when no target is of that kind. DoConvertScreenImageSize compares against this to know
// that the resize pass is done.
int UIScreenShotController::GetLastDevice(bool isMain) const {
    int last = 0;
    for (const ShotDeviceInfo& info : *listDevice) {
        if (info.isMain == isMain) last = info.index;
    }
    return last;
}

// The first match in list order wins. The -1 for an unknown name can go straight to GotoDevice,
// which turns it into the first target.
int UIScreenShotController::FindDeviceByName(const std::string& name) const {
    for (const ShotDeviceInfo& info : *listDevice) {
        if (info.name == name) return info.index;
    }
    return -1;
}

// The index is used as a position in the list, so each target's stored index must equal its place
// there. Callers set isClickNextPreDevice first; without it the page would not appear after a
// change of size.
void UIScreenShotController::GotoDevice(int index) {
    if (index < 0 || index >= static_cast<int>(listDevice->size())) index = 0;
    SetTarget(listDevice->at(static_cast<std::size_t>(index)));
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    ShowPageOrWaitForSize();
}

// Buttons.

void UIScreenShotController::OnClickDeviceNext() {
    // Set before the call, because OnDeviceNext reads it to decide whether to show the page.
    isClickNextPreDevice = true;
    OnDeviceNext(true);
}

void UIScreenShotController::OnClickDevicePre() {
    isClickNextPreDevice = true;
    OnDevicePre(true);
}

// The choice lasts until the next SetTarget, which puts the target's own language back. The page
// is not loaded again here.
void UIScreenShotController::OnClickLanguageCN() {
    Language::main().SetLanguage(static_cast<int>(SystemLanguage::Chinese), false);
    UpdateTitle();
}

void UIScreenShotController::OnClickLanguageEn() {
    Language::main().SetLanguage(static_cast<int>(SystemLanguage::English), false);
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotNext() {
    UpdateTotal();
    // Wraps at the end: with 5 pages, index 4 goes to 0, and the button for the page before takes
    // 0 back to 4.
    indexScreenShot = indexScreenShot + 1 >= totalScreenShot ? 0 : indexScreenShot + 1;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickScreenShotPre() {
    UpdateTotal();
    indexScreenShot = indexScreenShot - 1 < 0 ? totalScreenShot - 1 : indexScreenShot - 1;
    OnGotoScrenShot(indexScreenShot);
    UpdateTitle();
}

void UIScreenShotController::OnClickBtnWeibo() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_WEIBO));
}

void UIScreenShotController::OnClickBtnIcon() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_ICON));
}

void UIScreenShotController::OnClickBtnAdHome() {
    isClickNextPreDevice = true;
    GotoDevice(FindDeviceByName(ScreenDeviceInfo::DEVICE_NAME_AD));
}

// Replaces the whole shared list, so the run that follows walks only what CreateDevice adds, and
// later searches by name see only that as well.
void UIScreenShotController::OnClickBtnCopyRight() {
    indexScreenShot = 0;
    ScreenDeviceInfo& devices = ScreenDeviceInfo::main();
    devices.listDevice.clear();
    devices.CreateDevice(ScreenDeviceInfo::DEVICE_NAME_COPY_RIGHT_HUAWEI, 750, 1334, false, true);
    SetTarget(listDevice->at(0));
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    CallAfter(kCopyRightSaveSeconds, [this] { OnClickSaveAuto(); });
}

void UIScreenShotController::OnClickBtnIconConvert() {
    try {
        ImageConvert::main().OnConvertIcon();
        ShowStatus("icons written to " +
                   ImageConvert::GetRootDirSaveIcon(false).parent_path().string());
    } catch (const std::exception& error) {
        ShowStatus(error.what());
        // Thrown on after being shown, so the caller learns of the failure too.
        throw;
    }
}

// Runs the resize pass alone, on pictures already saved by an earlier capture; one that is missing
// ends the run with an error.
void UIScreenShotController::OnClickBtnPngConVert() {
    LOG_DEBUG("UIScreenShotController OnClickBtnPngConVert start");
    tickTotalTimeSecond = NowSeconds();
    isRunDoAutoSaveOneScreenShot = true;
    // Also stops a capture save still under way from scheduling another capture step, since OnSave
    // returns when this is set.
    isAllMainDeviceFinish = true;
    OnScreenShotImageConvert();
}

// The run starts at the current target and goes up to the last main one, then on to resizing. Main
// targets earlier in the list are not visited.
void UIScreenShotController::OnClickSaveAuto() {
    isAllMainDeviceFinish = false;
    indexScreenShot = 0;
    tickTotalTimeSecond = NowSeconds();
    isRunDoAutoSaveOneScreenShot = true;
    runState_ = RunState::Capture;
    ShowScreenShotUI(false);
    // Setting the same target again restores its language in case a button had changed it.
    SetTarget(deviceInfoNow);
    SetScreen(deviceInfoNow.width, deviceInfoNow.height);
    DoAutoSaveOneScreenShot();
}

void UIScreenShotController::OnClickSave() {
    // Makes OnSave treat this as a save by hand: it goes on to ShowNextPageByHand instead of the
    // next step of a run.
    isRunDoAutoSaveOneScreenShot = false;
    DoClickSave();
}

void UIScreenShotController::OnClickClearScreenShot() {
    SetActive(btnClear.get(), false);
    try {
        ShotPaths::ClearOutput();
        ShowStatus("cleared " + ShotPaths::GetRootDirOutPut().string());
    } catch (const std::exception& error) {
        ShowStatus(error.what());
        throw;
    }
}

// Needed around every capture, since a picture of the whole screen would otherwise include these
// controls.
void UIScreenShotController::ShowScreenShotUI(bool isShow) const {
    SetActive(objContent.get(), isShow);
}

// The automatic run.

bool UIScreenShotController::StartStep(RunState state) {
    // Timers are not cancelled when a run ends or changes pass. A leftover one arrives here, finds
    // another state and goes no further.
    if (runState_ != state) return false;
    // Pictures are written apart from the steps that hand them over, so a failed write is noticed
    // here, at the start of a later step.
    if (const auto failure = writer_->error()) {
        FailRun(*failure);
        return false;
    }
    UpdateTotal();
    screenShotConfig.deviceInfo = deviceInfoNow;
    return true;
}

// One step handles one page, or moves to the next main target when the pages are used up. With 5
// pages, steps at index 0 to 4 each show a page and the step at 5 resets the index and changes
// target.
void UIScreenShotController::DoAutoSaveOneScreenShot() {
    if (!StartStep(RunState::Capture)) return;
    if (indexScreenShot < totalScreenShot) {
        const std::int64_t start = Common::GetCurrentTimeMs();
        LOG_DEBUG("DoAutoSaveOneScreenShot:GotoScrenShot={} totalScreenShot={}", indexScreenShot,
                  totalScreenShot);
        Report(fmt::format("capture {}: {}", TargetName(deviceInfoNow),
                           PageName(deviceInfoNow, indexScreenShot)));
        UpdateTitle();
        try {
            OnGotoScrenShot(indexScreenShot);
        } catch (const std::exception& error) {
            return FailRun(error.what());
        }
        LOG_DEBUG("DoAutoSaveOneScreenShot:idx={} tick={}ms", indexScreenShot,
                  Common::GetCurrentTimeMs() - start);
        // Nothing is scheduled here: the page's report leads through the save to the next step,
        // and the watchdog ends the run if no report comes.
        return;
    }
    indexScreenShot = 0;
    if (OnDeviceNext(true)) {
        CallAfter(delayTimeDeviceChange(), [this] { DoAutoSaveOneScreenShot(); });
        return;
    }
    // OnDeviceNext returned false, so the walk has wrapped and the first main target is current
    // again. The resize pass then selects its own.
    isAllMainDeviceFinish = true;
    const std::string message =
        fmt::format("Time={}s,all main device has screenShot", NowSeconds() - tickTotalTimeSecond);
    LOG_DEBUG("{}", message);
    ShowStatus(message);
    OnScreenShotImageConvert();
}

void UIScreenShotController::DoClickSave() {
    // Hidden before the wait, so that the frames drawn during it are already without the controls.
    ShowScreenShotUI(false);
    StartRoutine(SaveAfter(delayTimeCapture()));
}

Routine UIScreenShotController::SaveAfter(float seconds) {
    // The page is drawn complete on a frame after the one in which it reported.
    if (seconds > 0) {
        co_await Seconds{seconds};
    } else {
        co_await NextFrame{};
    }
    // A page may report before its animations end (letters flying onto the wheel, with short
    // pauses on the way): it is taken once it has drawn the same for a while, or when it has not
    // settled after the longest wait.
    std::vector<DrawBatch> last = Renderer::PaintScene(Screen::main().size());
    int still = 0;
    for (int frame = 0; frame < kSettleFrames && still < kStillFrames; ++frame) {
        co_await NextFrame{};
        std::vector<DrawBatch> now = Renderer::PaintScene(Screen::main().size());
        // Any change starts the count again, so a pause shorter than 15 frames does not pass for
        // the end. A page whose last change is seen on the 40th comparison is taken after the
        // 55th; one that never rests is taken after 180.
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
    OnSave();
}

// Decides what follows a save. A failure goes to FailRun whether the save was by hand or in a run,
// so the controls come back in both cases.
void UIScreenShotController::OnSave() {
    try {
        DoSave();
    } catch (const std::exception& error) {
        return FailRun(error.what());
    }
    if (!isRunDoAutoSaveOneScreenShot) {
        // Saved by hand, before, during or after a run: the controls come back once the next
        // page is up, so that the next "Save one" saves that page under its own number.
        CallAfter(kNextPageSeconds, [this] { ShowNextPageByHand(); });
        return;
    }
    if (isAllMainDeviceFinish) return;
    // Raised before the delay, since the scheduled step reads it to choose its page.
    indexScreenShot++;
    CallAfter(kNextPageSeconds, [this] { DoAutoSaveOneScreenShot(); });
}

void UIScreenShotController::ShowNextPageByHand() {
    UpdateTotal();
    try {
        // With 5 pages, saving index 3 brings up index 4; saving index 4 makes it 5, which fails
        // the test and moves on to the next target.
        if (++indexScreenShot < totalScreenShot) {
            OnGotoScrenShot(indexScreenShot);
        } else {
            // Past the last page: the first page of the next main target, once the window has
            // its size.
            indexScreenShot = 0;
            // Lets OnDeviceNext show the page itself when the size already fits, or leave it to
            // OnFrame when it does not.
            isClickNextPreDevice = true;
            OnDeviceNext(true);
        }
    } catch (const std::exception& error) {
        // The save hid the controls: a page that cannot be shown must not keep them hidden.
        ShowStatus(error.what());
        ShowScreenShotUI(true);
        throw;
    }
    UpdateTitle();
    ShowScreenShotUI(true);
}

void UIScreenShotController::DoSave() {
    // Called for its side effect of making the folder; the returned path is not used.
    GetSaveDir(deviceInfoNow);
    const Path file = ShotPaths::SaveFile(deviceInfoNow, GetLanguageNameKey(), indexScreenShot);
    std::error_code error;
    // With the error code form a check that fails does not throw; it counts as no file, and the
    // picture is taken.
    if (std::filesystem::exists(file, error)) {
        // A run never replaces what an earlier one saved: clear the output to capture again.
        LOG_DEBUG("kept {}", file.string());
    } else {
        // A page of real game UI is taken from the whole screen. Any other is drawn from the world
        // alone, already at the target's size.
        TexturePtr picture =
            shotItemInfo.isRealGameUI ? GetTextureOfScreen() : GetTextureOfCamera(deviceInfoNow);
        const bool isAd = deviceInfoNow.name == ScreenDeviceInfo::DEVICE_NAME_AD;
        // Read before the picture is moved into the writer, after which the pointer is empty.
        // Advert pictures are saved without alpha.
        const PixelFormat format = isAd ? PixelFormat::RGB24 : picture->format();
        // The target's size is passed separately because a screen picture has the window's size,
        // which may be scaled.
        writer_->Save(std::move(picture), {deviceInfoNow.width, deviceInfoNow.height}, format,
                      file);
        LOG_DEBUG("截屏了一张照片: {}", file.string());
    }
}

// The resize run.

void UIScreenShotController::OnPngConVert() {
    CallAfter(kPngConvertSeconds, [this] { OnScreenShotImageConvert(); });
}

// The wait has to come first: an error from the last writes is not known until they are over.
void UIScreenShotController::FinishWrites() {
    writer_->Wait();
    if (const auto failure = writer_->error()) throw Error("{}", *failure);
}

void UIScreenShotController::OnScreenShotImageConvert() {
    // Changed before anything else, so that capture steps and watchdogs still pending find that
    // their state has passed.
    runState_ = RunState::Convert;
    try {
        // The resize reads what the capture wrote.
        FinishWrites();
    } catch (const std::exception& error) {
        return FailRun(error.what());
    }
    indexScreenShot = 0;
    InitConvertDevice();
    // InitConvertDevice leaves the target alone when every one is main, so a main target here
    // means there is nothing to resize.
    if (deviceInfoNow.isMain) {
        // No target is made by resizing.
        return EndRun();
    }
    DoConvertScreenImageSize();
}

void UIScreenShotController::InitConvertDevice() {
    for (const ShotDeviceInfo& info : *listDevice) {
        if (!info.isMain) {
            SetTarget(info);
            LOG_DEBUG("InitConvertDevice:indexDevice={}name={}", indexDevice, info.name);
            return;
        }
    }
}

// One step resizes one page, or moves to the next target that is not main. The short timer between
// steps lets the title and progress be drawn.
void UIScreenShotController::DoConvertScreenImageSize() {
    if (!StartStep(RunState::Convert)) return;
    if (indexScreenShot < totalScreenShot) {
        UpdateTitle();
        try {
            OnConvertImage();
        } catch (const std::exception& error) {
            return FailRun(error.what());
        }
        indexScreenShot++;
    } else {
        if (indexDevice == GetLastDevice(false)) {
            try {
                // Success is reported only after the pending writes are finished, so the files
                // exist when callbackRunEnd is told.
                FinishWrites();
            } catch (const std::exception& error) {
                return FailRun(error.what());
            }
            // The field changes meaning here, from start time to elapsed seconds: a start of 1000
            // and an end of 1090 leave 90.
            tickTotalTimeSecond = NowSeconds() - tickTotalTimeSecond;
            const std::string message =
                fmt::format("Time={}s,all  has finished", tickTotalTimeSecond);
            LOG_DEBUG("{}", message);
            ShowStatus(message);
            return EndRun();
        }
        indexScreenShot = 0;
        OnDeviceNext(false);
    }
    CallAfter(kNextConvertSeconds, [this] { DoConvertScreenImageSize(); });
}

// The first match in list order is taken, even if a later one is closer, so the order of the main
// targets matters. For a 750x1334 target (0.562), a 1536x2048 one (0.75) is 0.188 off and passed
// over, while 1080x1920 (0.5625) fits. The height must not be zero.
const ShotDeviceInfo* UIScreenShotController::GetMainDevice(const ShotDeviceInfo& info) const {
    const float ratio = static_cast<float>(info.width) / static_cast<float>(info.height);
    for (const ShotDeviceInfo& main : *listDevice) {
        if (!main.isMain) continue;
        const float dif = static_cast<float>(main.width) / static_cast<float>(main.height) - ratio;
        LOG_DEBUG("dif={} infotmp:w={} h={} info:w={} h={}", dif, main.width, main.height,
                  info.width, info.height);
        if (std::abs(dif) < 0.1f) return &main;
    }
    return nullptr;
}

void UIScreenShotController::OnConvertImage() {
    const ShotDeviceInfo* source = GetMainDevice(deviceInfoNow);
    // A target with no main one of similar shape gets no picture, and the run goes on.
    if (!source) return;
    LOG_DEBUG("OnConvertImage name ={}", source->name);
    const std::string lan = GetLanguageNameKey();
    // The source is given as both targets, so the path is the one it has when it is current
    // itself. The language is that of the target being made.
    const Path from = ShotPaths::ScreenShotFile(*source, *source, lan, indexScreenShot, false);
    std::error_code error;
    if (!std::filesystem::is_regular_file(from, error)) {
        throw Error("{}: the picture to resize is missing", from.string());
    }
    // Worked out now rather than in the task, because they depend on the current target and page,
    // which may have moved on by the time it runs. The task holds copies for the same reason.
    const Path jpg = GetSaveScreenShotFilePath(deviceInfoNow, false);
    const Path png = GetSaveScreenShotFilePath(deviceInfoNow, true);
    Report(fmt::format("resize {} to {}", from.string(), TargetName(deviceInfoNow)));
    const Size size{deviceInfoNow.width, deviceInfoNow.height};
    writer_->Submit([from, jpg, png, size] {
        const auto bytes = ReadFile(from);
        // A JPEG has no alpha, and neither has what is made from it.
        TexturePtr picture =
            bytes ? Texture::Decode(*bytes, PixelFormat::RGB24, from.string()) : nullptr;
        if (!picture) throw Error("{}: cannot be read as a picture", from.string());
        PictureWriter::SaveNow(*picture, size, picture->format(), jpg);
        PictureWriter::SaveNow(*picture, size, picture->format(), png);
    });
}

TexturePtr UIScreenShotController::GetTextureOfScreen() {
    return Renderer::main().CaptureScreen(PixelFormat::ARGB32);
}

TexturePtr UIScreenShotController::GetTextureOfCamera(const ShotDeviceInfo& info) {
    const Camera* camera = Camera::Active();
    // Thrown instead of returning null, so that DoSave never handles a missing picture; OnSave
    // turns it into a failed run.
    if (!camera) throw Error("no camera draws the world, so {} cannot be taken", info.name);
    return Renderer::main().DrawWorld(*camera, {info.width, info.height});
}

// The caller owns the result, which does not depend on the input texture staying alive.
std::unique_ptr<RenderTarget> UIScreenShotController::CreateRenderTexture(const Texture& inputTex) {
    auto rt = std::make_unique<RenderTarget>(inputTex.size());
    rt->Blit(inputTex);
    return rt;
}

void UIScreenShotController::SaveRenderTextureToPNG(const RenderTarget& rt, const Path& filepath) {
    const TexturePtr picture = TextureUtil::RenderTexture2Texture2D(rt);
    WriteFileAtomically(filepath, picture->EncodePng());
}

// The state changes before the callback is called, so a callback that reads runState() sees
// Failed. The message goes to the error log only when no callback is set.
void UIScreenShotController::FailRun(const std::string& message) {
    runState_ = RunState::Failed;
    isRunDoAutoSaveOneScreenShot = false;
    ShowStatus(message);
    ShowScreenShotUI(true);
    if (callbackRunEnd) {
        callbackRunEnd(message);
    } else {
        LOG_ERROR("capture: {}", message);
    }
}

// The status text is left alone, so the message the caller has just shown stays visible. An empty
// optional tells the callback that the run did its work.
void UIScreenShotController::EndRun() {
    runState_ = RunState::Finished;
    isRunDoAutoSaveOneScreenShot = false;
    ShowScreenShotUI(true);
    if (callbackRunEnd) callbackRunEnd(std::nullopt);
}

}  // namespace zilun
