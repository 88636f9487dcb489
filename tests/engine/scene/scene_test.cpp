/*
 * Checks the life of scene objects and their components: callback order, activity, destruction,
 * lookup and messages. Probe writes its callbacks into the global journal, which most tests
 * compare with the exact expected sequence. Destruction comes in two steps: handles turn null and
 * OnDestroy runs at once, but the memory is freed only at the end of a frame, so plain references
 * stay readable until then.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/scene/scene.h"
#include "engine/template/schema.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

// Global, because probes still write here when they are freed; SetUp clears whatever an earlier
// test left.
std::vector<std::string> journal;

/// Writes each callback that it gets into the journal, as "name.Callback".
class Probe : public Component {
public:
    ~Probe() override { journal.push_back(label + ".freed"); }

    void Echo(const std::string& text) const { journal.push_back(label + ".Echo " + text); }

    std::string label = "probe";
    std::function<void()> onFrame;

protected:
    void OnCreate() override { journal.push_back(label + ".OnCreate"); }
    void OnFirstFrame() override { journal.push_back(label + ".OnFirstFrame"); }
    void OnFrame() override {
        journal.push_back(label + ".OnFrame");
        // Runs after the entry is written, so a frame whose hook throws still shows in the
        // journal.
        if (onFrame) onFrame();
    }
    void OnApplicationPause(bool isPaused) override {
        journal.push_back(label + (isPaused ? ".paused" : ".resumed"));
    }
    void OnDestroy() override {
        journal.push_back(label + ".OnDestroy");
        EXPECT_FALSE(Handle<Probe>(this)) << "handles are null by OnDestroy";
    }
};

ZILUN_COMPONENT(Probe, Component) { schema.Handler("Echo", &Probe::Echo); }

Probe& AddProbe(Object& object, std::string label) {
    auto probe = std::make_unique<Probe>();
    // Has to come before Add, which calls OnCreate at once and would otherwise record the default
    // label.
    probe->label = std::move(label);
    return static_cast<Probe&>(object.Add(std::move(probe)));
}

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        journal.clear();
        StartEngine();
    }
    Scene& scene() { return Scene::main(); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyWhileActive) {
    Object& shown = Object::Create("Shown");
    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    AddProbe(shown, "shown");
    AddProbe(hidden, "hidden");
    // OnCreate does not wait for the object to be active.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown.OnCreate", "hidden.OnCreate"}));

    journal.clear();
    RunFrames(2);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"shown.OnFirstFrame", "shown.OnFrame", "shown.OnFrame"}));

    journal.clear();
    hidden.SetActive(true);
    // Reaches hidden at once, before it has had its first frame.
    scene().NotifyPause(true);
    RunFrames(1);
    // First frames come before the ordinary ones: hidden.OnFirstFrame precedes shown.OnFrame,
    // though shown was created earlier.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"shown.paused", "hidden.paused", "hidden.OnFirstFrame",
                                        "shown.OnFrame", "hidden.OnFrame"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtOnceAndFreesAfterTheFrame) {
    Object& root = Object::Create("Root");
    Object& child = Object::Create("Child", &root);
    AddProbe(child, "child");
    Handle<Object> rootHandle = &root;
    Handle<Object> childHandle = &child;
    RunFrames(1);
    journal.clear();

    root.Destroy();
    EXPECT_FALSE(rootHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(scene().Find("Child"), nullptr);
    EXPECT_TRUE(scene().roots().empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDestroy"}));
    EXPECT_EQ(child.name, "Child") << "the memory lasts until the frame ends";
    // A null handle throws when followed, even while the memory behind it still exists.
    EXPECT_THROW(childHandle->name, Error);

    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDestroy", "child.freed"}));
}

TEST_F(SceneTest, AnObjectDestroyedByAnEarlierHandlerGetsNoFrame) {
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    Probe& killer = AddProbe(first, "first");
    AddProbe(second, "second");
    Handle<Object> victim = &second;
    // The handle is captured by value and turns null with the object, so a further call would do
    // nothing.
    killer.onFrame = [victim] {
        if (victim) victim->Destroy();
    };
    RunFrames(1);
    // second had its first frame before first.OnFrame destroyed it, so only its OnFrame is
    // missing, and it is freed in the same frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.OnCreate", "second.OnCreate", "first.OnFirstFrame",
                                        "second.OnFirstFrame", "first.OnFrame", "second.OnDestroy",
                                        "second.freed"}));
}

TEST_F(SceneTest, AHandlerThatThrowsIsCountedAndTheFrameGoesOn) {
    Probe& failing = AddProbe(Object::Create("Failing"), "failing");
    AddProbe(Object::Create("Next"), "next");
    failing.onFrame = [] { throw Error("broken"); };
    const int before = HandlerErrorCount();
    RunFrames(2);
    // One error a frame: a handler that has thrown is called again in the next.
    EXPECT_EQ(HandlerErrorCount(), before + 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "next.OnFrame"), 2);
}

TEST_F(SceneTest, FindAndActiveObjectsSkipInactiveBranches) {
    Object& a = Object::Create("A");
    Object& hidden = Object::Create("Hidden", &a);
    // Deep is active itself; only its parent is switched off. Find skips it, FindDescendant does
    // not.
    Object::Create("Deep", &hidden);
    Object& b = Object::Create("B", &a);
    hidden.SetActive(false);
    EXPECT_EQ(scene().Find("Deep"), nullptr);
    EXPECT_EQ(a.FindDescendant("Deep")->name, "Deep");
    EXPECT_EQ(scene().Find("B"), &b);
    EXPECT_EQ(scene().ActiveObjects(), (std::vector<Object*>{&a, &b}));

    b.SetParent(nullptr);
    // Reorders hidden among the children of a, so the roots stay a, b.
    hidden.MoveToFront();
    EXPECT_EQ(scene().roots(), (std::vector<Object*>{&a, &b}));
    EXPECT_THROW(a.SetParent(&hidden), Error) << "an object cannot move under itself";
}

TEST_F(SceneTest, MessagesReachHandlersByName) {
    Object& target = Object::Create("Target");
    AddProbe(target, "target");
    journal.clear();
    EXPECT_TRUE(scene().SendMessage("Target", "Echo", "hello"));
    EXPECT_FALSE(scene().SendMessage("Target", "Missing", "x"));
    EXPECT_FALSE(scene().SendMessage("Nobody", "Echo", "x"));
    target.SetActive(false);
    // False means that no handler ran: here because the target is inactive, above because the
    // handler or the object is unknown.
    EXPECT_FALSE(scene().SendMessage("Target", "Echo", "again"));
    EXPECT_EQ(journal, (std::vector<std::string>{"target.Echo hello"}));
}

TEST_F(SceneTest, ADestroyedComponentLeavesItsObject) {
    Object& object = Object::Create("Object");
    Probe& probe = AddProbe(object, "probe");
    // Destroys the component alone; its object lives on, and Get and Require miss the component
    // before any frame has run.
    probe.Destroy();
    EXPECT_EQ(object.Get<Probe>(), nullptr);
    EXPECT_THROW(object.Require<Probe>(), Error);
    RunFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"probe.OnCreate", "probe.OnDestroy", "probe.freed"}));
}

}  // namespace
}  // namespace zilun
