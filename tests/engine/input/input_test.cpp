/*
 * Checks how simulated taps, drags, typing and back keys find their way to components. The fixture
 * instantiates a screen from a template, and the tests then send input, mostly through driver(),
 * and read what small recording components have counted. Click handlers are named by string in the
 * template, while the other events arrive through listener interfaces. Two coordinate systems meet
 * here: the driver takes pixels from the top left, but events and HitTest count y upward from the
 * bottom edge.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/template/schema.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// The controller of the test screen.
class Controls : public Component {
public:
    void OnClickPlay() { ++plays; }
    void OnClickRow() { ++rows; }
    // Counts first, then destroys the object that holds it, the whole screen, while the click is
    // still being delivered.
    void OnClickClose() {
        ++closes;
        object().Destroy();
    }

    int plays = 0;
    int rows = 0;
    int closes = 0;
};

// These strings are what the onClick attributes of the template name, so a renamed handler has to
// change in both places.
ZILUN_COMPONENT(Controls, Component) {
    schema.Handler("OnClickPlay", &Controls::OnClickPlay);
    schema.Handler("OnClickRow", &Controls::OnClickRow);
    schema.Handler("OnClickClose", &Controls::OnClickClose);
}

/// Takes every kind of pointer event and writes each down.
class Recorder : public Component, public PressListener, public ClickListener, public DragListener {
public:
    void OnPointerDown(const PointerEvent&) override {
        events.emplace_back("down");
        // The entry is written before the destruction, since the destroyed object may be the
        // recorder's own ancestor. An unset handle does nothing.
        if (destroyOnDown) destroyOnDown->Destroy();
    }
    void OnPointerUp(const PointerEvent&) override { events.emplace_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.emplace_back("click"); }
    void OnBeginDrag(const PointerEvent&) override {
        events.emplace_back("begin");
        moved = Vec2(0);
    }
    // Adding up the deltas of the drags alone follows the pointer from the press.
    void OnDrag(const PointerEvent& event) override {
        ++drags;
        moved += event.delta;
    }
    void OnEndDrag(const PointerEvent&) override { events.emplace_back("end"); }

    std::vector<std::string> events;
    int drags = 0;
    Vec2 moved{0};
    Handle<Object> destroyOnDown;
};

ZILUN_COMPONENT(Recorder, Component) {}

/// Drags only, like a list.
class Dragger : public Component, public DragListener {
public:
    void OnBeginDrag(const PointerEvent&) override { ++begins; }
    void OnDrag(const PointerEvent& event) override {
        ++drags;
        last = event.position;
    }
    void OnEndDrag(const PointerEvent&) override { ++ends; }

    int begins = 0;
    int drags = 0;
    int ends = 0;
    Vec2 last{0};
};

ZILUN_COMPONENT(Dragger, Component) {}

// A 1080 × 1920 screen; positions below are in the template's units, from the centre.
constexpr std::string_view kScreen = R"(<Object name="Screen" margin="0">
  <Canvas/>
  <Controls/>
  <Object name="List" position="0 300" size="400 600" clip="true">
    <Dragger/>
    <Object name="Row" anchors="0.5 1" pivot="0.5 1" size="400 100">
      <Button onClick="OnClickRow"/>
    </Object>
    <Object name="Overhang" position="0 -400" size="100 100"><Recorder/></Object>
  </Object>
  <Object name="BtnPlay" position="0 -600" size="200 100">
    <Button onClick="OnClickPlay"/>
  </Object>
  <Object name="BtnClose" position="400 -800" size="100 100">
    <Button onClick="OnClickClose"/>
  </Object>
</Object>
)";

// List spans y from 0 to 600 and x from -200 to 200. Row hangs from its top edge and fills 500 to
// 600. Overhang, at 300 - 400 = -100, lies wholly below the list, where clip cuts it off.
class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        WriteResource("Test/Screen.xml", kScreen);
        StartEngine();
        screen_ = &Template::Load("Test/Screen")->Instantiate();
        controls_ = &screen_->Require<Controls>();
        driver().Frame();
    }

    /// Top-left pixels of a point given from the centre of the screen, y upward.
    static Vec2 At(float x, float y) { return {540 + x, 960 - y}; }

    // Handles and not plain pointers, because some tests destroy the screen and then check that
    // these have become null.
    Handle<Object> screen_;
    Handle<Controls> controls_;
};

TEST_F(InputTest, ATapReachesItsHandler) {
    driver().Tap(At(0, -600));
    EXPECT_EQ(controls_->plays, 1);
    // BtnPlay covers x from -100 to 100 and y from -650 to -550, so this tap lands 50 below it and
    // the next 50 to its right.
    driver().Tap(At(0, -700));
    driver().Tap(At(150, -600));
    EXPECT_EQ(controls_->plays, 1) << "beside the button";
    EXPECT_EQ(HandlerErrorCount(), 0);

    const auto entries = Driver::Dump();
    const auto play = std::find_if(entries.begin(), entries.end(),
                                   [](const auto& entry) { return entry.name == "BtnPlay"; });
    ASSERT_NE(play, entries.end());
    EXPECT_EQ(play->onClick, "OnClickPlay");
    // From the top left: x is 540 - 100 = 440 and y is 960 + 600 - 50 = 1510.
    EXPECT_EQ(play->rect, (Rect{440, 1510, 200, 100}));
    EXPECT_EQ(play->parent, screen_->id());
}

TEST_F(InputTest, ADragThatStartsOnAListsButtonScrollsAndDoesNotClick) {
    const Dragger& list = screen_->FindChild("List")->Require<Dragger>();
    const Vec2 start = At(0, 550);
    driver().Down(start);
    // Steps of 5 pixels reach the threshold of 20 at the fourth move. That move is already
    // delivered as a drag, so moves 4 to 20 make 17.
    for (int step = 1; step <= 20; ++step) driver().Move(start + Vec2(0, 5.0f * step));
    driver().Up(start + Vec2(0, 100));
    EXPECT_EQ(controls_->rows, 0);
    EXPECT_EQ(list.begins, 1);
    EXPECT_EQ(list.ends, 1);
    // Every move after the drag began is delivered, each in its own call.
    EXPECT_EQ(list.drags, 20 - 4 + 1) << "the drag begins once the pointer has moved 20 pixels";
    EXPECT_EQ(list.last, Vec2(540, 1920 - (start.y + 100)));

    // An unsteady tap still clicks.
    driver().Down(start);
    // Offsets of 5 and about 7.8 pixels stay under the threshold, so no drag takes the click away.
    driver().Move(start + Vec2(4, -3));
    driver().Up(start + Vec2(6, -5));
    EXPECT_EQ(controls_->rows, 1);
    EXPECT_EQ(list.begins, 1);
}

TEST_F(InputTest, TheTopmostTargetWinsAndBlockersAndClippingStopEvents) {
    // A child drawn outside its clipping parent cannot be hit there.
    EXPECT_EQ(Input::HitTest({540, 960 - 100}), nullptr);
    // Row begins 200 above this point, the list's centre, so the list itself is hit.
    EXPECT_EQ(Input::HitTest({540, 960 + 300})->name, "List");

    Object& cover = Object::Create("Cover", screen_);
    cover.transform().sizeDelta = Vec2(400, 400);
    cover.transform().anchoredPosition = Vec2(0, -600);
    PointerBlocker& blocker = cover.Add<PointerBlocker>();
    driver().Tap(At(0, -600));
    EXPECT_EQ(controls_->plays, 0);
    blocker.enabled = false;
    driver().Tap(At(0, -600));
    EXPECT_EQ(controls_->plays, 1) << "pictures and texts let taps through";

    // A blocker that shuts out its children makes even its own buttons deaf.
    blocker.enabled = true;
    blocker.blocksChildren = true;
    screen_->FindChild("BtnPlay")->SetParent(&cover);
    driver().Tap(At(0, -600));
    EXPECT_EQ(controls_->plays, 1);
}

TEST_F(InputTest, HandlersMayDestroyTheirOwnScreenMidEvent) {
    driver().Tap(At(400, -800));
    EXPECT_EQ(controls_.get(), nullptr);
    EXPECT_EQ(screen_.get(), nullptr);
    EXPECT_EQ(Scene::main().roots().size(), 0u);
    // The same spot again, now with an empty scene: the tap must find nothing and raise no handler
    // error.
    driver().Tap(At(400, -800));
    driver().Frame();
    EXPECT_EQ(HandlerErrorCount(), 0);
}

TEST_F(InputTest, APressThatDestroysItsScreenEndsCleanly) {
    Object& target = Object::Create("Target", screen_);
    target.transform().anchoredPosition = Vec2(0, 0);
    Recorder& recorder = target.Add<Recorder>();
    // The press destroys the ancestor of its own target, so the move and release that follow
    // belong to a press whose target is gone. Only the handle is read after that, not recorder.
    recorder.destroyOnDown = screen_;
    driver().Down(At(0, 0));
    EXPECT_EQ(screen_.get(), nullptr);
    driver().Move(At(0, 100));
    driver().Up(At(0, 100));
    EXPECT_EQ(HandlerErrorCount(), 0);
}

TEST_F(InputTest, ADragOnTheTargetItselfBeginsAtOnce) {
    // Gets no size of its own, so the test relies on the default covering the points pressed
    // around the centre.
    Object& tile = Object::Create("Tile", screen_);
    Recorder& recorder = tile.Add<Recorder>();
    driver().Down(At(0, 0));
    // Two pixels are enough because the pressed object takes drags itself; the 20 pixel threshold
    // applied when the list took over a press on its button. Here the click survives the drag too.
    driver().Move(At(2, 0));
    driver().Move(At(5, 4));
    driver().Up(At(5, 4));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "begin", "end", "up", "click"}));
    EXPECT_EQ(recorder.drags, 2);
    // Deltas of (2, 0) and (3, 4) add up to the whole way from the press, with y upward.
    EXPECT_EQ(recorder.moved, Vec2(5, 4));
}

/// Takes typing, as a text field does.
class Typist : public Component, public KeyboardListener {
public:
    void OnTextTyped(const std::string& typed) override { text += typed; }
    void OnKey(Key key) override { keys.push_back(key); }
    void OnKeyboardLost() override { ++lost; }

    std::string text;
    std::vector<Key> keys;
    int lost = 0;
};

TEST_F(InputTest, TypingGoesToTheKeyboardListenerUntilAPressElsewhere) {
    Object& field = Object::Create("Field", screen_);
    Typist& typist = field.Add<Typist>();
    // Typist takes no pointer events, so the blocker gives a press on the field something to hit.
    field.Add<PointerBlocker>();
    Input& input = Input::main();
    input.SetKeyboardListener(&typist);
    EXPECT_TRUE(input.wantsText());
    input.QueueText("画");
    input.QueueText("蛇");
    input.QueueKey(Key::Backspace);
    driver().Frame();
    EXPECT_EQ(typist.text, "画蛇");
    EXPECT_EQ(typist.keys, std::vector<Key>{Key::Backspace});

    driver().Tap(At(0, 0));
    EXPECT_EQ(typist.lost, 0) << "a press on the field keeps the keyboard";
    driver().Tap(At(0, -600));
    EXPECT_EQ(typist.lost, 1);
    EXPECT_FALSE(input.wantsText());
}

/// Counts the back keys it takes.
class BackTaker : public Component, public BackKeyTaker {
public:
    void OnBackKey() override { ++presses; }
    int presses = 0;
};

ZILUN_COMPONENT(BackTaker, Component) {}

TEST_F(InputTest, TheBackKeyCountsForOneFrameUnlessTheNewestLivingTakerHasIt) {
    EXPECT_FALSE(Input::main().backReleased());
    driver().Back();
    EXPECT_TRUE(Input::main().backReleased());
    driver().Frame();
    EXPECT_FALSE(Input::main().backReleased());

    Object& below = Object::Create("Below");
    Object& above = Object::Create("Above");
    BackTaker& first = below.Add<BackTaker>();
    BackTaker& second = above.Add<BackTaker>();
    Input::main().TakeBackKey(&first);
    Input::main().TakeBackKey(&second);
    driver().Back();
    EXPECT_FALSE(Input::main().backReleased());
    EXPECT_EQ(second.presses, 1);
    EXPECT_EQ(first.presses, 0);
    // No taker is withdrawn by hand: destroying its object is enough for the key to fall to the
    // older one that still lives.
    above.Destroy();
    driver().Back();
    EXPECT_EQ(first.presses, 1);
    below.Destroy();
    driver().Back();
    EXPECT_TRUE(Input::main().backReleased()) << "with its takers gone the game has the key";
}

TEST_F(InputTest, TheWorldIsHitThroughTheCameraAfterTheCanvas) {
    Object& eye = Object::Create("Camera");
    eye.transform().SetLocalPosition({0, 0, -10});
    eye.Add<Camera>().orthographicSize = 9.6f;  // A hundred pixels a unit.
    Recorder* boxes[2];
    for (int i = 0; i < 2; ++i) {
        Object& box = Object::Create(i == 0 ? "Far" : "Near");
        // Both boxes share x and y; from the camera at z = -10 they are 15 and 11 units away.
        box.transform().SetLocalPosition({-3, 0, i == 0 ? 5.0f : 1.0f});
        // Covers pixels -400 to -200 across and -100 to 100 upward from the centre, left of the
        // list, so no canvas object is in the way yet.
        box.Add<BoxCollider>().size = Vec3(2, 2, 0);
        boxes[i] = &box.Add<Recorder>();
    }
    driver().Tap(At(-300, 50));
    EXPECT_TRUE(boxes[0]->events.empty());
    ASSERT_FALSE(boxes[1]->events.empty());
    EXPECT_EQ(boxes[1]->events.back(), "click") << "the nearer one is on top";

    Object& button = Object::Create("Over", screen_);
    button.transform().sizeDelta = Vec2(100);
    button.transform().anchoredPosition = Vec2(-300, 50);
    Recorder& over = button.Add<Recorder>();
    driver().Tap(At(-300, 50));
    EXPECT_EQ(over.events.back(), "click");
    // Three are the down, up and click of the first tap.
    EXPECT_EQ(boxes[1]->events.size(), 3u) << "the canvas gets the tap first";
    driver().Tap(At(-300, 150));
    EXPECT_EQ(boxes[1]->events.size(), 3u) << "outside the box";
}

}  // namespace
}  // namespace zilun
