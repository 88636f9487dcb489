#pragma once

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/template/template.h"

namespace zilun {

class Camera;
class NaviViewController;
class Object;
class ScriptController;
class UIView;

using OnUIViewDidFinishDelegate = std::function<void()>;

/// A screen: a plain object that lives for the whole run and owns, while it is shown, one root
/// object on the canvas with its views under it. Hiding it destroys the root object; showing it
/// again builds a fresh one and runs ViewDidLoad again, while the controller's own fields survive.
class UIViewController : public Tracked {
public:
    enum class Type { NONE, NAVIBAR };

    UIViewController();
    ~UIViewController() override;

    /// Runs when the root object has been built: the place for a screen to build its view.
    virtual void ViewDidLoad();
    /// Runs just before the root object is destroyed.
    virtual void ViewDidUnLoad();
    /// Fits the root object to its parent; screens lay out their view after this.
    virtual void LayOutView();

    /// Every view of the screen re-reads its texts: those of its root object and everything under
    /// it, inactive ones included, so the pages of a navigation controller and the modal screens
    /// shown over this one change too. A screen view whose texts are set in code re-sets them in
    /// its own UpdateLanguage.
    void UpdateLanguage() const;

    /// Shows the controller in `obj`, building its root object first when it has none.
    void SetViewParent(Object& obj);
    /// Builds the root object and runs ViewDidLoad. When that throws, the root object is
    /// destroyed again before the error goes on.
    void CreateObjController();
    void DestroyObjController();
    void UpdateCanvasSize(Vec2 size);
    void AddView(UIView& view) const;
    void UpdateName(std::string str);

    /// Gives `obj` the corner offsets that the template's root object has.
    static void ClonePrefabRectTransform(const Template::Ptr& objPrefab, Object& obj);

    Camera* mainCam() const;
    /// True in the frame of a back-key press when this screen is the topmost one open.
    bool IsBackKeyForMe() const;

    Handle<Object> objController;
    Handle<UIView> view;
    std::string name;
    std::string title;
    Vec2 sizeCanvas{0};
    /// From ViewDidLoad until ViewDidUnLoad. Asynchronous answers test it to learn whether the
    /// screen is still shown.
    bool isActive = false;
    Type type = Type::NONE;
    NaviViewController* naviController = nullptr;
    Handle<ScriptController> scriptController;
    OnUIViewDidFinishDelegate callbackUIFinish;

protected:
    /// A "Content" object that fills the root object, where a navigation or tab controller shows
    /// the page it holds. Made before the bar, it lies under it.
    Object& CreateContentArea() const;
};

}  // namespace zilun
