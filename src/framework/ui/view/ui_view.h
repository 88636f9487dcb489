#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zilun {

class Camera;
class Object;
class UIViewController;

/// The base of every view, widget and screen view: a component on a canvas object that knows the
/// keys of its text, colour and picture, and lays out its subtree.
class UIView : public Component {
public:
    /// The controller whose main view this is or, for any other view, that of the nearest ancestor
    /// which is some controller's main view. Null outside every shown screen.
    UIViewController* controller() const;
    UIViewController* GetControllerInternal() const;
    /// Remembers the controller without moving anything.
    void SetControllerInternal(UIViewController* con);
    /// Makes this the controller's main view and moves it under the controller's root object.
    void SetController(UIViewController& con);

    /// Moves the view under `obj` at its origin, at scale 1.
    void SetViewParent(Object& obj);

    /// Runs every layout component of the view's object and of its whole subtree.
    virtual void LayOut();
    /// Re-reads texts from the string tables; only text widgets do anything.
    virtual void UpdateLanguage() {}

    /// The layout components of the own object first, then those of every descendant, inactive
    /// ones included, parents before children. The own object's therefore run twice.
    void LayOutInternal();
    static void LayOutObj(Object& obj);

    Rect frame() const;
    static Rect GetFrame(const Object* obj);
    Rect frameParent() const;
    Rect frameMainWorld() const;
    Camera* mainCam() const;

    std::string GetTextOfKey(const std::string& key) const;
    std::string GetKeyText() const { return GetTextOfKey(keyText); }
    Color GetColorOfKey(const std::string& key) const;
    Color GetKeyColor(Color def) const;
    Color GetKeyColor() const { return GetKeyColor(Color::White()); }
    std::string GetKeyImage() const;

    /// Tells the controller's `callbackUIFinish` that the page is complete, `delay` seconds from
    /// now (0.1 s when `delay` is not above 0), so that a capture sees the finished layout.
    void OnUIDidFinish(float delay);
    void DoUIFinish() const;

    std::string keyText;
    std::string keyColor;
    std::string keyImage;

private:
    Handle<UIViewController> controller_;
};

}  // namespace zilun
