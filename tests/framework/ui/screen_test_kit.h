#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "engine/template/template.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/ui/controller/navi_view_controller.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/popup/ui_view_pop.h"
#include "framework/ui/view/back_key.h"
#include "support/ui_kit_fixture.h"

namespace zilun::screen_test {

/// Counts the taps that reach its object's button.
class TapCounter : public Component {
public:
    void OnTapped() { ++taps; }
    int taps = 0;
};

/// Counts the frames in which the back key reaches the screen of the view it sits beside, as a
/// screen polls it once a frame.
class BackCounter : public Component {
public:
    int presses = 0;

protected:
    void OnFrame() override {
        const UIViewController* screen = object().Require<UIView>().controller();
        if (screen && screen->IsBackKeyForMe()) ++presses;
    }
};

/// Counts the back-key presses that reach the pop-up it sits on, and closes it on one if told to.
class PopBackCounter : public Component {
public:
    int presses = 0;
    bool closesOnBack = false;

protected:
    void OnFrame() override {
        auto& pop = object().Require<UIViewPop>();
        if (!pop.IsBackKeyForMe()) return;
        ++presses;
        if (closesOnBack) pop.Close();
    }
};

/// A pop-up with a button above its middle and a close button below it.
inline constexpr const char* kPopXml = R"(
<Object name="Pop" size="600 500">
  <UIViewPop/>
  <Animator states="Close: opacity 1 0 0.2"/>
  <PopBackCounter/>
  <Object name="BtnInside" position="0 120" size="300 160">
    <Button onClick="OnTapped"/>
    <TapCounter/>
  </Object>
  <Object name="BtnClose" position="0 -120" size="300 160">
    <Button onClick="Close"/>
  </Object>
</Object>)";

/// A full-screen page with one button in the middle and a label, above it, keyed into the tables.
inline constexpr const char* kPageXml = R"(
<Object name="Page" margin="0">
  <UIView/>
  <Object name="Btn" size="300 200">
    <Button onClick="OnTapped"/>
    <TapCounter/>
  </Object>
  <Object name="Label" position="0 400" size="500 100">
    <Text fontSize="60"/>
    <UIText title="." keyText="STR_SETTING"/>
  </Object>
</Object>)";

/// A screen whose view is the page template; it counts its loads.
template <class Base>
class TestScreen : public Base {
public:
    explicit TestScreen(std::string pageTitle) { this->title = std::move(pageTitle); }

    void ViewDidLoad() override {
        Base::ViewDidLoad();
        ++loads;
        const Template::Ptr page = PrefabCache::main().Load("Test/Prefab/Page");
        UIView& made = Prefab<UIView>(page).Instantiate();
        made.SetController(*this);
        UIViewController::ClonePrefabRectTransform(page, made.object());
        made.object().template Add<BackCounter>();
    }

    Object& button() const { return *this->view->object().FindDescendant("Btn"); }
    std::string label() const {
        return this->view->object().FindDescendant("Label")->template Get<Text>()->text;
    }
    int taps() const { return button().template Get<TapCounter>()->taps; }
    int backPresses() const { return this->view->object().template Get<BackCounter>()->presses; }

    int loads = 0;
};

using Page = TestScreen<UIViewController>;
using Modal = TestScreen<PopViewController>;

}  // namespace zilun::screen_test
