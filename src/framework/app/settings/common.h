#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/system/application.h"

namespace zilun {

class Button;
class Camera;
class Json;
class Object;
class Text;
class Texture;

/// The settings keys of the framework. Booleans are kept as the ints 1 and 0.
namespace settings_keys {
inline constexpr const char* NOT_FIRST_RUN = "STR_KEY_NOT_FIRST_RUN";
inline constexpr const char* GOLD = "KEY_GAME_GOLD";
inline constexpr const char* PLAY_SOUND = "KEY_ENABLE_PLAYSOUND";
inline constexpr const char* BACKGROUND_MUSIC = "KEY_BACKGROUND_MUSIC";
inline constexpr const char* LANGUAGE = "STR_KEY_LANGUAGE";
inline constexpr const char* FIRST_USE = "key_app_first_use_";
inline constexpr const char* FIRST_USE_SECOND = "key_app_first_use_second_";
}  // namespace settings_keys

/// The operations that nearly every screen uses: the player's settings, the platform the program
/// plays, conversions between screen, world and canvas, chance and the clock. It keeps no state of
/// its own: settings live in the preferences, the rest is worked out on each call.
class Common {
public:
    static constexpr const char* GAME_DATA_DIR = "GameData";
    static constexpr const char* GAME_DATA_DIR_COMMON = "GameData/common";
    static constexpr const char* GAME_RES_DIR = "GameRes";
    static constexpr const char* RES_CONFIG_DATA = "ConfigData";
    static constexpr const char* RES_CONFIG_DATA_COMMON = "ConfigDataCommon";
    static constexpr const char* THUMB_SUFFIX = "_thumb";
    static constexpr const char* rootDirAppCenter = "ConfigData/app_center";
    static constexpr float TOUCH_MOVE_STEP_MIN = 3.0f;

    // The platform is what the program's main chose; the game plays Android.
    static Platform platform();
    static bool isAndroid() { return platform() == Platform::Android; }
    static bool isiOS() { return platform() == Platform::IOS; }
    static bool isWeb() { return platform() == Platform::Web; }
    static bool isWinUWP() { return platform() == Platform::WindowsStore; }
    static bool isDesktopPlayer() { return platform() == Platform::DesktopPlayer; }
    static bool isEditor() { return platform() == Platform::Editor; }
    /// A desktop player build, on any desktop system.
    static bool isPC() { return isDesktopPlayer(); }
    static bool isMac();
    static bool isWin();

    // Settings.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    static bool Int2Bool(int value) { return value != 0; }
    static int Bool2Int(bool value) { return value ? 1 : 0; }
    static int gold();
    static void SetGold(int value);  ///< As given: a caller that subtracts checks first.
    /// `gold` + `add`, held at the range of int instead of wrapping.
    static int AddGold(int gold, int add);
    static bool GetKeyForFirstRun(const std::string& key);
    static void SetKeyForFirstRun(const std::string& key, bool value);
    /// 1 on the day this version was first used, 2 from 24 hours later, and so on.
    static int GetDayIndexOfUse();

    // From the common configuration.
    static std::string appKeyName();
    static std::string appType();
    static bool JsonDataContainsKey(const Json& data, std::string_view key);

    // Questions for the platform.
    static std::string GetAppName();
    static std::string GetAppVersion();
    static std::string GetAppPackage();
    static std::string GetChannelName();
    static std::string GetCachePath();
    static void HostStartUpFinish();
    static void EnableAdSplash();
    static void SetIpInChina(bool isInChina);
    static void SetOrientation(int orientation);
    /// The app name from the string tables, without an "HD" suffix.
    static std::string GetAppNameDisplay();

    /// Deletes the files directly in the cache folder: HTTP answers are kept for one run only.
    static void CleanCache();

    // Screen pixels, world units and canvas units. Without a camera the world sizes are 0.
    static float GetCameraWorldSizeWidth(const Camera* cam);
    static Vec2 GetWorldSize(const Camera* cam);
    static float ScreenToWorldWidth(const Camera* cam, float w);
    static float ScreenToWorldHeight(const Camera* cam, float h);
    static float WorldToScreenWidth(const Camera* cam, float w);
    static float WorldToScreenHeight(const Camera* cam, float h);
    static Vec2 ScreenToWorldSize(const Camera* cam, Vec2 size);
    static Vec2 WorldToScreenSize(const Camera* cam, Vec2 size);
    static float ScreenToCanvasWidth(Vec2 canvasSize, float w);
    static float ScreenToCanvasHeigt(Vec2 canvasSize, float h);
    static float CanvasToScreenWidth(Vec2 canvasSize, float w);
    static float CanvasToScreenHeight(Vec2 canvasSize, float h);
    static Vec2 ScreenToCanvasSize(Vec2 canvasSize, Vec2 size);
    static Vec2 ScreenToCanvasPoint(Vec2 canvasSize, Vec2 point) {
        return ScreenToCanvasSize(canvasSize, point);
    }
    static Vec2 CanvasToScreenSize(Vec2 canvasSize, Vec2 size);
    static Vec2 CanvasToScreenPoint(Vec2 canvasSize, Vec2 point) {
        return CanvasToScreenSize(canvasSize, point);
    }
    static float WorldToCanvasWidth(const Camera* cam, Vec2 canvasSize, float w);
    static float WorldToCanvasHeight(const Camera* cam, Vec2 canvasSize, float h);
    static float CanvasToWorldWidth(const Camera* cam, Vec2 canvasSize, float w);
    static float CanvasToWorldHeight(const Camera* cam, Vec2 canvasSize, float h);
    static Vec2 WorldToCanvasPoint(const Camera* cam, Vec2 canvasSize, Vec3 point);
    static Rect WorldToScreenRect(const Camera* cam, const Rect& rect);
    static Rect ScreenToWorldTRect(const Camera* cam, const Rect& rect);

    // Geometry and input.
    /// The scale at which the content fits inside the rectangle; 1 for an empty rectangle.
    static float GetBestFitScale(float wContent, float hContent, float wRect, float hRect);
    /// The scale at which the content covers the rectangle; 1 for an empty rectangle.
    static float GetMaxFitScale(float wContent, float hContent, float wRect, float hRect);
    static Rect GetRectOfBounds(Vec2 centre, Vec2 size) { return Rect::Around(centre, size); }
    static Vec2 GetObjBoundSize(const Object& obj);
    static Vec2 GetObjBoundCenter(const Object& obj);
    /// The camera of the object "Main Camera", else of "MainCamera".
    static Camera* GetMainCamera();
    static Vec2 GetInputPosition();
    static Vec3 GetInputPositionWorld(const Camera* cam);
    /// Every font name gives the game font, so this agrees with what is drawn.
    static int GetStringLength(std::string_view text, std::string_view fontName, int fontSize);

    // Buttons, whose label is the text of their child "Text".
    static Text* GetButtonText(const Button& btn);
    static int GetButtonTextWidth(const Button& btn, std::string_view str);
    static void SetButtonTextWidth(Button& btn, const std::string& str, float w, bool isFitWidth);
    static void SetButtonText(Button& btn, const std::string& str, float offset, bool isFitWidth);

    // Text and numbers.
    /// Empty or exactly one space.
    static bool isBlankString(std::string_view str) { return str.empty() || str == " "; }
    static bool BlankString(std::string_view str) { return isBlankString(str); }
    static int String2Int(std::string_view str);
    static float String2Float(std::string_view str);
    static std::string Color2RGBString(Color color);
    static Color RGBString2Color(std::string_view str);
    /// "r,g,b" or "r,g,b,a", each from 0 to 255; a part that does not parse counts 0.
    static Color RGBString2ColorA(std::string_view str);

    /// `newsize` distinct values of 0 … size − 1 in the order drawn; `newsize` is at most `size`.
    static std::vector<int> RandomIndex(int size, int newsize);
    /// The characters of `str` in a random order.
    static std::string RandomString(std::string_view str);

    /// Local time, counted from 0001-01-01 00:00:00.
    static std::int64_t GetCurrentTimeMs();
    static std::int64_t GetCurrentTimeSecond();

    // Screenshots; each gives the picture it saved.
    static std::shared_ptr<Texture> CaptureScreen();
    static std::shared_ptr<Texture> CaptureScreenshotRect(
        const Rect& rect, const std::optional<std::string>& savepath);
    static std::shared_ptr<Texture> CaptureCamera(const Camera& camera, const Rect& rect,
                                                  const std::optional<std::string>& savepath,
                                                  Size size);
};

}  // namespace zilun
