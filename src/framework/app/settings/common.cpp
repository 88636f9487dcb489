/*
 * Gathers the helpers that the app shares: stored settings, platform queries, conversions between
 * screen, canvas and world units, text measuring, colours, random picks, time and screenshots. It
 * keeps no state of its own; settings go through Preferences, app facts through the platform
 * wrapper, and sizes are read from Screen at each call. The conversions build on one another, with
 * screen pixels as the step between world and canvas. Missing cameras, unmeasured canvases and
 * numbers that do not parse mostly give 0 rather than an error.
 */
#include "framework/app/settings/common.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <numeric>

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/system/screen.h"
#include "engine/text/font.h"
#include "engine/world/camera.h"
#include "framework/app/config/config.h"
#include "framework/app/device/device.h"
#include "framework/app/device/platform_wrapper.h"
#include "framework/app/language/language.h"

namespace zilun {
namespace {

Vec2 ScreenSize() {
    const Screen& screen = Screen::main();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

/// Half the screen height, halved as whole pixels.
float HalfHeight() {
    const int half = Screen::main().height() / 2;
    return static_cast<float>(half);
}

// A missing camera counts as size 0, which Divide and the products below turn into sizes of 0.
float OrthoSize(const Camera* cam) { return cam ? cam->orthographicSize : 0.0f; }

/// A quotient that is 0 rather than infinite when there is nothing to divide by, as for a camera
/// of size 0 or a canvas not yet measured.
float Divide(float a, float b) { return b == 0 ? 0.0f : a / b; }

/// Seconds from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kSecondsBeforeUnixEpoch = 62'135'596'800;

/// Writes the picture to `savepath`, or to the data folder's "Screenshot.png"; gives the path.
std::string SavePng(const Texture& tex, const std::optional<std::string>& savepath) {
    // Only an absent path selects the default file, which the next such picture overwrites.
    std::string path = savepath
                           ? *savepath
                           : (Application::main().options().dataFolder / "Screenshot.png").string();
    WriteFileAtomically(path, tex.EncodePng());
    return path;
}

}  // namespace

Platform Common::platform() { return Application::main().platform(); }

bool Common::isMac() {
    return isDesktopPlayer() && Application::main().options().desktopSystem == DesktopSystem::Mac;
}

bool Common::isWin() {
    return isDesktopPlayer() &&
           Application::main().options().desktopSystem == DesktopSystem::Windows;
}

// Flags are stored as integers, so the default is converted on the way in and the result on the
// way out.
bool Common::GetBool(const std::string& key, bool defaultValue) {
    return Int2Bool(Preferences::main().GetInt(key, Bool2Int(defaultValue)));
}

void Common::SetBool(const std::string& key, bool value) {
    Preferences::main().SetInt(key, Bool2Int(value));
}

int Common::gold() { return Preferences::main().GetInt(settings_keys::GOLD, 0); }

void Common::SetGold(int value) { Preferences::main().SetCount(settings_keys::GOLD, value); }

// Adds in 64 bits and clamps, so that 2147483647 + 1 stays 2147483647 instead of overflowing. The
// sum is only returned; storing it is up to the caller.
int Common::AddGold(int gold, int add) {
    const std::int64_t sum = std::int64_t{gold} + add;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The app version is part of the key, as in "key_1.0", so after an update the flag is unset and
// reads true again.
bool Common::GetKeyForFirstRun(const std::string& key) {
    return GetBool(key + "_" + GetAppVersion(), true);
}

void Common::SetKeyForFirstRun(const std::string& key, bool value) {
    SetBool(key + "_" + GetAppVersion(), value);
}

// Counts from the first call under the present app version, so an update starts again at day 1.
int Common::GetDayIndexOfUse() {
    const std::string version = GetAppVersion();
    const std::string k1 = settings_keys::FIRST_USE + version;
    const std::string k2 = settings_keys::FIRST_USE_SECOND + version;
    Preferences& preferences = Preferences::main();
    if (preferences.GetInt(k1, 0) == 0) {
        preferences.SetInt(k1, 1);
        preferences.SetString(k2, std::to_string(GetCurrentTimeSecond()));
    }
    const std::int64_t first = ParseNumber<std::int64_t>(preferences.GetString(k2)).value_or(0);
    // Full periods of 24 hours, not calendar days: 90,000 seconds after the first use gives 90,000
    // / 86,400 = 1, so day 2.
    const auto days = static_cast<int>((GetCurrentTimeSecond() - first) / 86'400);
    // A clock set back before the first use would give a negative count; it is held at day 1.
    return std::max(days, 0) + 1;
}

std::string Common::appKeyName() { return Config::main().GetStringCommon("APP_NAME_KEYWORD", "0"); }

std::string Common::appType() { return Config::main().GetStringCommon("APP_TYPE", "0"); }

bool Common::JsonDataContainsKey(const Json& data, std::string_view key) { return data.Has(key); }

std::string Common::GetAppName() { return CommonPlatformWrapper::platform()->GetAppName(); }
std::string Common::GetAppVersion() { return CommonPlatformWrapper::platform()->GetAppVersion(); }
std::string Common::GetAppPackage() { return CommonPlatformWrapper::platform()->GetAppPackage(); }
std::string Common::GetChannelName() { return CommonPlatformWrapper::platform()->GetChannelName(); }
std::string Common::GetCachePath() { return CommonPlatformWrapper::platform()->GetCachePath(); }
void Common::HostStartUpFinish() { CommonPlatformWrapper::platform()->HostStartUpFinish(); }
void Common::EnableAdSplash() { CommonPlatformWrapper::platform()->EnableAdSplash(); }

void Common::SetIpInChina(bool isInChina) {
    CommonPlatformWrapper::platform()->SetIpInChina(isInChina);
}

void Common::SetOrientation(int orientation) {
    CommonPlatformWrapper::platform()->SetOrientation(orientation);
}

std::string Common::GetAppNameDisplay() {
    std::string name =
        Language::main().GetString(Device::isLandscape() ? "APP_NAME_HD" : "APP_NAME");
    const auto hd = name.find("HD");
    // Cuts the name from "HD" on: "Puzzle HD" becomes "Puzzle ", with its space. A name that
    // begins with "HD" stays whole, as nothing would be left of it.
    if (hd != std::string::npos && hd > 0) name.resize(hd);
    return name;
}

void Common::CleanCache() {
    const std::string path = GetCachePath();
    if (isBlankString(path)) return;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    // Folders in it are kept; links go as links, whatever they lead to.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        // is_directory follows links, so the link test has to be there: without it a link to a
        // folder would be kept as a folder.
        if (!entry.is_symlink() && entry.is_directory()) continue;
        RemoveTree(entry.path(), error);
    }
}

// Half the width of the view, as orthographicSize is half its height: size 5 on a 2000 x 1000
// screen gives 10. GetWorldSize gives the full 20 x 10.
float Common::GetCameraWorldSizeWidth(const Camera* cam) {
    const Vec2 screen = ScreenSize();
    return Divide(OrthoSize(cam) * screen.x, screen.y);
}

Vec2 Common::GetWorldSize(const Camera* cam) {
    const Vec2 screen = ScreenSize();
    return {Divide(2 * OrthoSize(cam) * screen.x, screen.y), 2 * OrthoSize(cam)};
}

// Half the screen height corresponds to orthographicSize. With size 5 and a height of 1000, 100
// pixels are 5 * 100 / 500 = 1 world unit. The scale is the same across and up, so the height
// version has the same formula.
float Common::ScreenToWorldWidth(const Camera* cam, float w) {
    return Divide(OrthoSize(cam) * w, HalfHeight());
}

float Common::ScreenToWorldHeight(const Camera* cam, float h) {
    return Divide(OrthoSize(cam) * h, HalfHeight());
}

// The inverse of ScreenToWorldWidth: 1 unit gives 500 * 1 / 5 = 100 pixels. A camera of size 0
// gives 0.
float Common::WorldToScreenWidth(const Camera* cam, float w) {
    return Divide(HalfHeight() * w, OrthoSize(cam));
}

float Common::WorldToScreenHeight(const Camera* cam, float h) {
    return Divide(HalfHeight() * h, OrthoSize(cam));
}

Vec2 Common::ScreenToWorldSize(const Camera* cam, Vec2 size) {
    return {ScreenToWorldWidth(cam, size.x), ScreenToWorldHeight(cam, size.y)};
}

Vec2 Common::WorldToScreenSize(const Camera* cam, Vec2 size) {
    return {WorldToScreenWidth(cam, size.x), WorldToScreenHeight(cam, size.y)};
}

// A plain proportion: on a canvas 2048 wide and a screen 1024 wide, 100 pixels are 200 canvas
// units. Height has its own ratio.
float Common::ScreenToCanvasWidth(Vec2 canvasSize, float w) {
    return Divide(canvasSize.x * w, ScreenSize().x);
}

float Common::ScreenToCanvasHeigt(Vec2 canvasSize, float h) {
    return Divide(canvasSize.y * h, ScreenSize().y);
}

// Gives 0 while the canvas is unmeasured, that is, has width 0.
float Common::CanvasToScreenWidth(Vec2 canvasSize, float w) {
    return Divide(ScreenSize().x * w, canvasSize.x);
}

float Common::CanvasToScreenHeight(Vec2 canvasSize, float h) {
    return Divide(ScreenSize().y * h, canvasSize.y);
}

Vec2 Common::ScreenToCanvasSize(Vec2 canvasSize, Vec2 size) {
    return {ScreenToCanvasWidth(canvasSize, size.x), ScreenToCanvasHeigt(canvasSize, size.y)};
}

Vec2 Common::CanvasToScreenSize(Vec2 canvasSize, Vec2 size) {
    return {CanvasToScreenWidth(canvasSize, size.x), CanvasToScreenHeight(canvasSize, size.y)};
}

float Common::WorldToCanvasWidth(const Camera* cam, Vec2 canvasSize, float w) {
    return Divide(canvasSize.x * WorldToScreenWidth(cam, w), ScreenSize().x);
}

float Common::WorldToCanvasHeight(const Camera* cam, Vec2 canvasSize, float h) {
    // The width conversion serves for heights too, as a world unit has as many pixels up as
    // across; only the step to the canvas differs.
    return Divide(canvasSize.y * WorldToScreenWidth(cam, h), ScreenSize().y);
}

float Common::CanvasToWorldWidth(const Camera* cam, Vec2 canvasSize, float w) {
    return ScreenToWorldWidth(cam, CanvasToScreenWidth(canvasSize, w));
}

float Common::CanvasToWorldHeight(const Camera* cam, Vec2 canvasSize, float h) {
    // As above, the pixels are converted with the scale that both directions share.
    return ScreenToWorldWidth(cam, CanvasToScreenHeight(canvasSize, h));
}

Vec2 Common::WorldToCanvasPoint(const Camera* cam, Vec2 canvasSize, Vec3 point) {
    if (!cam) return {0, 0};
    const Vec3 screen = cam->WorldToScreenPoint(point);
    return ScreenToCanvasPoint(canvasSize, {screen.x, screen.y});
}

Rect Common::WorldToScreenRect(const Camera* cam, const Rect& rect) {
    if (!cam) return {};
    // The corner moves as a point, which takes in the camera's position; the size is only scaled.
    const Vec3 position = cam->WorldToScreenPoint({rect.x, rect.y, 0});
    const Vec2 size = WorldToScreenSize(cam, rect.size());
    return {position.x, position.y, size.x, size.y};
}

Rect Common::ScreenToWorldTRect(const Camera* cam, const Rect& rect) {
    if (!cam) return {};
    const Vec3 position = cam->ScreenToWorldPoint({rect.x, rect.y, 0});
    const Vec2 size = ScreenToWorldSize(cam, rect.size());
    return {position.x, position.y, size.x, size.y};
}

// The largest scale at which the content still fits inside: 200 x 100 in 400 x 400 gives the
// smaller of 2 and 4. A side of 0 gives 1, so that unmeasured content keeps its size.
float Common::GetBestFitScale(float wContent, float hContent, float wRect, float hRect) {
    if (wRect == 0 || hRect == 0 || wContent == 0 || hContent == 0) return 1;
    return std::min(wRect / wContent, hRect / hContent);
}

// The smallest scale that covers the rectangle: the same 200 x 100 in 400 x 400 gives 4, and the
// width spills over.
float Common::GetMaxFitScale(float wContent, float hContent, float wRect, float hRect) {
    if (wRect == 0 || hRect == 0 || wContent == 0 || hContent == 0) return 1;
    return std::max(wRect / wContent, hRect / hContent);
}

Vec2 Common::GetObjBoundSize(const Object& obj) {
    const Graphic* graphic = obj.Get<Graphic>();
    return graphic ? graphic->worldBounds().size() : Vec2(0);
}

Vec2 Common::GetObjBoundCenter(const Object& obj) {
    const Graphic* graphic = obj.Get<Graphic>();
    // Without a graphic there are no bounds, so the object's own position stands for the centre.
    return graphic ? graphic->worldBounds().centre() : Vec2(obj.transform().worldPosition());
}

Camera* Common::GetMainCamera() {
    // An object of the first name without a camera does not end the search; the second name is
    // still tried.
    for (const char* name : {"Main Camera", "MainCamera"}) {
        if (Object* obj = Scene::main().Find(name)) {
            if (auto* cam = obj->Get<Camera>()) return cam;
        }
    }
    return nullptr;
}

Vec2 Common::GetInputPosition() { return Input::main().pointerPosition(); }

Vec3 Common::GetInputPositionWorld(const Camera* cam) {
    const Vec2 point = GetInputPosition();
    // Without a camera the screen point is passed on unchanged, still in pixels.
    return cam ? cam->ScreenToWorldPoint({point.x, point.y, 0}) : Vec3(point, 0);
}

int Common::GetStringLength(std::string_view text, std::string_view /*fontName*/, int fontSize) {
    // The width is cut to whole units, and the font name has no influence on it.
    return static_cast<int>(Font::main().MeasureWidth(text, static_cast<float>(fontSize)));
}

Text* Common::GetButtonText(const Button& btn) {
    Object* label = btn.object().FindChild("Text");
    return label ? label->Get<Text>() : nullptr;
}

int Common::GetButtonTextWidth(const Button& btn, std::string_view str) {
    const Text* label = GetButtonText(btn);
    // A button without a label measures at font size 0.
    return GetStringLength(str, "Arial", label ? label->fontSize : 0);
}

void Common::SetButtonTextWidth(Button& btn, const std::string& str, float w, bool isFitWidth) {
    // The text changes even when the width is to stay.
    if (Text* label = GetButtonText(btn)) label->text = str;
    if (isFitWidth) btn.transform().SetWidth(w);
}

void Common::SetButtonText(Button& btn, const std::string& str, float offset, bool isFitWidth) {
    // Measures the new text before it is set, at the label's font size. A negative offset counts
    // as 0, so the button is not made narrower than its text.
    const float w = static_cast<float>(GetButtonTextWidth(btn, str)) + std::max(offset, 0.0f);
    SetButtonTextWidth(btn, str, w, isFitWidth);
}

int Common::String2Int(std::string_view str) { return ParseNumber<int>(str).value_or(0); }

float Common::String2Float(std::string_view str) { return ParseNumber<float>(str).value_or(0); }

// Cuts each channel down to a whole number, so 0.5 gives 127, and leaves alpha out.
std::string Common::Color2RGBString(Color color) {
    return std::to_string(static_cast<int>(color.r * 255)) + "," +
           std::to_string(static_cast<int>(color.g * 255)) + "," +
           std::to_string(static_cast<int>(color.b * 255));
}

Color Common::RGBString2Color(std::string_view str) {
    // Red before the first comma, green up to the next one, blue all the rest: "1,2,3,4" has no
    // blue that parses.
    const auto cut = [](std::string_view& text) {
        const auto comma = text.find(',');
        const std::string_view head = text.substr(0, comma);
        // Moves the view past the comma, or empties it when there is none, so missing channels
        // read as 0: "255" gives pure red.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        return static_cast<float>(String2Int(head)) / 255;
    };
    // Each cut shortens str, so red has to be taken before green, and blue is what remains.
    const float red = cut(str);
    const float green = cut(str);
    return {red, green, static_cast<float>(String2Int(str)) / 255, 1};
}

Color Common::RGBString2ColorA(std::string_view str) {
    const auto parts = Split(str, ",");
    const auto part = [&parts](std::size_t i) {
        // Missing channels are 0, but a missing alpha is 1: "255,0" gives opaque red, and a fourth
        // part of "0" gives full transparency.
        return i < parts.size() ? static_cast<float>(String2Int(parts[i])) / 255 : 0.0f;
    };
    return {part(0), part(1), part(2), parts.size() > 3 ? part(3) : 1.0f};
}

// Draws without repeats from 0 to size - 1. Asking for more than there are gives them all: size 5
// and newsize 8 return five indices. A size or newsize of 0 or less gives an empty list.
std::vector<int> Common::RandomIndex(int size, int newsize) {
    std::vector<int> pool(static_cast<std::size_t>(std::max(size, 0)));
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int> result;
    result.reserve(static_cast<std::size_t>(std::clamp(newsize, 0, std::max(size, 0))));
    for (int n = 0; n < newsize && !pool.empty(); ++n) {
        // The index must stay below the pool's size, so this relies on Range leaving out its upper
        // bound.
        const int i = Random::main().Range(0, static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<std::size_t>(i)]);
        // Taking the drawn number out is what prevents a repeat.
        pool.erase(pool.begin() + i);
    }
    return result;
}

std::string Common::RandomString(std::string_view str) {
    // Works on whole characters, since shuffling bytes would break those that UTF-8 writes with
    // several.
    const auto characters = utf8::Characters(str);
    const int length = static_cast<int>(characters.size());
    std::string result;
    // Asking for as many indices as there are gives a permutation, so each character is used once.
    for (int i : RandomIndex(length, length)) result += characters[static_cast<std::size_t>(i)];
    return result;
}

// Local time in milliseconds, counted from the year 1 rather than 1970.
std::int64_t Common::GetCurrentTimeMs() {
    return Clock::main().localTime().count() + kSecondsBeforeUnixEpoch * 1000;
}

std::int64_t Common::GetCurrentTimeSecond() {
    const std::int64_t ms = Clock::main().localTime().count();
    // Whole seconds, rounded down also before 1970.
    const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    // For -1500 ms the rounding above gives -(2499 / 1000) = -2, where plain division would give
    // -1.
    return seconds + kSecondsBeforeUnixEpoch;
}

std::shared_ptr<Texture> Common::CaptureScreen() {
    TexturePtr tex = Renderer::main().CaptureScreen();
    // The capture also overwrites the default screenshot file.
    SavePng(*tex, std::nullopt);
    return tex;
}

std::shared_ptr<Texture> Common::CaptureScreenshotRect(const Rect& rect,
                                                       const std::optional<std::string>& savepath) {
    // Takes the whole screen first and cuts the rectangle out of it, without alpha.
    TexturePtr tex =
        Renderer::main().CaptureScreen(PixelFormat::RGB24)->Cropped(rect, PixelFormat::RGB24);
    const std::string path = SavePng(*tex, savepath);
    LOG_DEBUG("截屏了一张图片: {}", path);
    return tex;
}

std::shared_ptr<Texture> Common::CaptureCamera(const Camera& camera, const Rect& rect,
                                               const std::optional<std::string>& savepath,
                                               Size size) {
    // The camera draws into a target of its own, so the picture's size does not depend on the
    // screen; rect is counted in the pixels of this target.
    RenderTarget target(size);
    camera.Render(target);
    TexturePtr tex = target.ReadPixels(rect, PixelFormat::RGBA32);
    const std::string path = SavePng(*tex, savepath);
    LOG_DEBUG("截屏了一张照片: {}", path);
    return tex;
}

}  // namespace zilun
