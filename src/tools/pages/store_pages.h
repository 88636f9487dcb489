#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/template/template.h"
#include "framework/ui/controller/ui_view_controller.h"
#include "framework/ui/view/ui_view.h"
#include "tools/capture/shot_device.h"

namespace zilun {

class Camera;
class Image;
class Language;
class Texture;
class UIText;

/// The letter wheel of the store pages: the app's Chinese name on its seal and tiles, the seal
/// holding the character that names the edition.
class UIShotWheel : public UIView {
public:
    /// The characters of the seal and of the tiles, from the name "字轮成语": 成, then 字 轮 语.
    static std::vector<std::string> WheelLetters(const std::string& name);

    Handle<UIText> textCentre;
    std::vector<Handle<UIText>> textTiles;

protected:
    void OnCreate() override;
};

/// A store page's view; each reports ready once it has laid itself out.
class UIShotBase : public UIView {
public:
    ShotDeviceInfo deviceInfo;
};

/// The advert picture: the app's name beside a game box, over a background that covers the frame.
class UIAdHomeController : public UIShotBase {
public:
    void LayOut() override;

    Handle<Image> imageBg;
    Handle<Object> objGameBox;
    Handle<Object> objMath;
    Handle<Image> imageTitle;
    Handle<UIText> textTitle;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// The 1024-pixel app icon, with a badge on the HD variant.
class UIIconController : public UIShotBase {
public:
    Handle<Image> imageBg;
    Handle<Image> imageHD;
    Handle<Image> imageBoard;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// The copyright form that one Android store asks for: the app's name and its store app id, written
/// at fixed points of the form.
class UICopyRightHuawei : public UIView {
public:
    /// Where the two texts stand, as fractions of the form from its lower left corner.
    static constexpr Vec2 kNameAt{0.74f, 0.8088456f};
    static constexpr Vec2 kAppIdAt{0.42933333f, 0.78110945f};

    void LayOut() override;

    Handle<Image> imageBg;
    Handle<UIText> textName;
    Handle<UIText> textAppId;

protected:
    void OnFirstFrame() override;
};

/// What the three page controllers share: a template tried app-specific first, a view built from
/// it at each showing.
class ShotPageViewController : public UIViewController {
public:
    void ViewDidLoad() override;
    void LayOutView() override;
    void CreateUI();

    Template::Ptr uiPrefab;
    Handle<UIView> ui;

protected:
    /// Loads the first of the paths that holds a template.
    void LoadPrefab(std::initializer_list<const char*> paths);

    /// Logged at each layout, between the controller's own and the view's.
    const char* layOutLog_ = nullptr;
};

class AdHomeViewController : public ShotPageViewController, public Singleton<AdHomeViewController> {
public:
    void Init();
};

class IconViewController : public ShotPageViewController, public Singleton<IconViewController> {
public:
    void Init();

    ShotDeviceInfo deviceInfo;
};

class CopyRightViewController : public ShotPageViewController,
                                public Singleton<CopyRightViewController> {
public:
    void Init();

    ShotDeviceInfo deviceInfo;
};

struct ShotItemInfo;
using OnShotPageFinishDelegate = std::function<void(const ShotItemInfo& info)>;

/// A capture page drawn by the game itself, in its own world. Nothing builds one yet; its icon
/// radius is the one the icon sets use.
class ShotBase : public Component {
public:
    static constexpr const char* STR_DIR_ROOT_SCREENSHOT = "GameData/screenshot";
    static constexpr const char* STR_DIR_ROOT_ICON = "GameData/screenshot/icon";
    static constexpr const char* STR_DIR_ROOT_SHADER = "GameData/screenshot/shader";
    static constexpr const char* STR_PIC_BG_ICON = "GameData/screenshot/icon/bg.jpg";
    /// The icon's corner radius in pixels, at 1024.
    static constexpr int roundRectRadiusIcon = 156;

    void Init();
    std::string GetTitle(int idx) const;
    std::string GetTitleAdHome() const;
    static std::shared_ptr<Texture> LoadTex(const std::string& pic);
    void ClearAllChild();
    static Vec2 GetPositionOfRect(const Rect& rc, int row, int col, int row_i, int col_j);
    void OnShotPageFinish(const ShotItemInfo& info) const;
    virtual void ShowPage(int /*idx*/) {}

    Handle<Object> objSpriteBg;
    int indexShot = 0;
    int totalShot = 5;
    std::vector<std::string> listBgPic;
    std::vector<Handle<Object>> listItem;
    std::unique_ptr<Language> language;
    /// The titles' own table, when the assets pack one; else `language`.
    std::unique_ptr<Language> languageShotOwn;
    Language* languageShot = nullptr;
    ShotDeviceInfo deviceInfo;
    OnShotPageFinishDelegate callbackShotPageFinish;
};

}  // namespace zilun
