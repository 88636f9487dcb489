#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/render_target.h"
#include "engine/storage/files.h"
#include "framework/ui/view/ui_view.h"
#include "tools/capture/picture_writer.h"
#include "tools/capture/shot_device.h"

namespace zilun {

class Button;
class UIText;

/// The capture tool's view. It gives the screen each target's size and language, shows each page,
/// waits for the page to report that it is laid out, and saves what the screen shows; on its own
/// it walks through every page of every main target, then makes the other targets' pictures by
/// resizing those of the nearest aspect ratio. Its buttons step through targets and pages by hand.
class UIScreenShotController : public UIView {
public:
    /// A page that has not reported ready after this long ends the run.
    static constexpr float kPageReadySeconds = 10;
    static constexpr float kNextPageSeconds = 0.5f;
    static constexpr float kNextConvertSeconds = 0.1f;
    static constexpr float kCopyRightSaveSeconds = 2;
    static constexpr float kPngConvertSeconds = 2;
    /// The most frames a capture waits for the page's animations to end.
    static constexpr int kSettleFrames = 180;
    /// How many frames a page must draw the same to count as settled.
    static constexpr int kStillFrames = 15;

    enum class RunState { Idle, Capture, Convert, Finished, Failed };

    /// Told when an automatic run ends: with no message when it did its work, else what stopped it.
    std::function<void(const std::optional<std::string>& failure)> callbackRunEnd;
    /// Told of each step, for a progress line.
    std::function<void(const std::string& step)> callbackProgress;

    void LayOut() override;
    /// A page drawn by the game itself; none is.
    virtual void CreateGameShot() {}

    // Pages and targets.
    void LoadShot();
    void InitShowShot();
    void UpdateTitle();
    void UpdateTotal();
    std::string GetLanguageNameKey() const;
    std::string GetDeviceNameKey() const;
    /// The folder of `info`'s pictures while the current target is on screen; made here.
    Path GetSaveDir(const ShotDeviceInfo& info) const;
    /// The current page's file of `info`: page + 1 with ".jpg", or in "png/" with ".png"; its
    /// folder is made here.
    Path GetSaveScreenShotFilePath(const ShotDeviceInfo& info, bool isPng) const;
    void SetScreen(int w, int h);
    void OnGotoScrenShot(int idx);
    void GotoScrenShot(int idx) { OnGotoScrenShot(idx); }
    void OnGotoScrenShotEnumerator(int idx);
    void OnUIDidFinishCallBack();
    /// Takes the next target with that `isMain` after the current one; false when it wrapped.
    bool OnDeviceNext(bool isMain);
    void OnDevicePre(bool isMain);
    int GetFirstDevice(bool isMain) const;
    int GetLastDevice(bool isMain) const;
    int FindDeviceByName(const std::string& name) const;
    void GotoDevice(int index);

    // Buttons.
    void OnClickDeviceNext();
    void OnClickDevicePre();
    void OnClickLanguageCN();
    void OnClickLanguageEn();
    void OnClickScreenShotNext();
    void OnClickScreenShotPre();
    void OnClickBtnWeibo();
    void OnClickBtnIcon();
    void OnClickBtnAdHome();
    void OnClickBtnCopyRight();
    void OnClickBtnIconConvert();
    void OnClickBtnPngConVert();
    void OnClickSaveAuto();
    void OnClickSave();
    void OnClickClearScreenShot();

    // The runs.
    void DoAutoSaveOneScreenShot();
    void DoClickSave();
    void OnSave();
    void DoSave();
    void OnPngConVert();
    void OnScreenShotImageConvert();
    void InitConvertDevice();
    void DoConvertScreenImageSize();
    void OnConvertImage();
    /// The first main target whose aspect ratio is within 0.1 of `info`'s; null when none is.
    const ShotDeviceInfo* GetMainDevice(const ShotDeviceInfo& info) const;
    void ShowScreenShotUI(bool isShow) const;

    /// The whole screen as it is drawn now.
    static TexturePtr GetTextureOfScreen();
    /// The world alone, as the active camera sees it, at the size of `info`.
    static TexturePtr GetTextureOfCamera(const ShotDeviceInfo& info);
    /// An off-screen picture of the texture's size holding the texture.
    static std::unique_ptr<RenderTarget> CreateRenderTexture(const Texture& inputTex);
    /// Reads the whole render target back and writes it as PNG, replacing any file there.
    static void SaveRenderTextureToPNG(const RenderTarget& rt, const Path& filepath);

    /// The window size that shows a target: the target's own, or on Windows the largest that fits
    /// the desktop screen.
    static Size WindowSizeFor(int w, int h, bool isWindows);
    /// Waits out every picture still being written; a failed write ends the run.
    void FinishWrites();

    RunState runState() const { return runState_; }
    const PictureWriter& writer() const { return *writer_; }

    Handle<Object> objContent;
    Handle<UIText> textScreen;
    Handle<Button> btnClear;

    ShotDeviceList* listDevice = nullptr;
    ShotDeviceInfo deviceInfoNow;
    int indexScreenShot = 0;
    int totalScreenShot = 0;
    int indexDevice = 0;
    bool isClickNextPreDevice = false;
    std::int64_t tickTotalTimeSecond = 0;
    bool isRunDoAutoSaveOneScreenShot = false;
    bool isAllMainDeviceFinish = false;
    ShotItemInfo shotItemInfo;
    ScreenShotConfig screenShotConfig;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// Ends the run: the message is shown and logged, and the controls come back.
    void FailRun(const std::string& message);
    void EndRun();
    /// Begins a step of a run: the page count and the config follow the current target. False
    /// when the run has left `state`, or has failed on a write, which ends it.
    bool StartStep(RunState state);
    void SetTarget(const ShotDeviceInfo& info);
    /// After a save by hand: the next page, or the first of the next main target.
    void ShowNextPageByHand();
    void ShowPageOrWaitForSize();
    void ShowStatus(const std::string& text) const;
    void Report(const std::string& step) const;
    float delayTimeDeviceChange() const;
    float delayTimeCapture() const;
    Routine SaveAfter(float seconds);

    RunState runState_ = RunState::Idle;
    std::unique_ptr<PictureWriter> writer_;
    /// Counts the pages shown, so that a late watchdog knows its page is gone.
    int pageShown_ = 0;
    bool pageReported_ = false;
    bool hasDoneFirstFrame_ = false;
};

}  // namespace zilun
