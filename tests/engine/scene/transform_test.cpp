/*
 * Places rectangles inside a parent of known size and compares where they land in the world with
 * figures worked out by hand. The fixture starts the engine and makes the parent before each test,
 * so that every expected number follows from 1000 × 600 and an origin at its lower-left corner.
 * Setting a size or a world position and changing the parent are checked by reading back both the
 * derived values and the stored ones.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x of " << actual.x << ", " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y of " << actual.x << ", " << actual.y;
}

class TransformTest : public EngineFixture {
protected:
    void SetUp() override {
        StartEngine();
        // A parent 1000 × 600 whose lower-left corner is at the origin of the world.
        parent_ = &Object::Create("Parent");
        parent_->transform().pivot = Vec2(0);
        parent_->transform().sizeDelta = Vec2(1000, 600);
    }

    Object* parent_ = nullptr;
};

struct PlacementCase {
    Placement placement;
    Rect bounds;  ///< In the world.
};

TEST_F(TransformTest, AnchorsOffsetsAndPivotPlaceTheRectangle) {
    // Worked by hand, the first case takes the parent's centre (500, 300), adds (10, 20), and goes
    // back half of 100 each way to the corner (460, 270). The third is 1000 - 100 = 900 wide and
    // hangs 80 down from the top edge, so it starts at x = 500 - 450 = 50 and y = 600 - 80 = 520.
    const PlacementCase cases[] = {
        // Centred, 100 × 100, moved.
        {{.anchoredPosition = {10, 20}}, {460, 270, 100, 100}},
        // Stretched over the parent with a margin.
        {[] {
             // The margins go left, bottom, right, top: 1000 - 10 - 30 = 960 wide and 600 - 20 -
             // 40 = 540 high.
             Placement p;
             p.Stretch({10, 20, 30, 40});
             return p;
         }(),
         {10, 20, 960, 540}},
        // Anchored to the top edge, hanging from its pivot.
        {{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {-100, 80}},
         {50, 520, 900, 80}},
        // Scaled about a corner pivot.
        {{.anchorMin = {0, 0},
          .anchorMax = {0, 0},
          .pivot = {0, 0},
          .sizeDelta = {50, 50},
          .scale = {2, 3}},
         {0, 0, 100, 150}},
    };
    for (const PlacementCase& c : cases) {
        Object& child = Object::Create("Child", parent_);
        // The cast assigns only the Placement part of the transform and leaves the rest of it,
        // such as its tie to the object, alone.
        static_cast<Placement&>(child.transform()) = c.placement;
        const Rect bounds = child.transform().worldBounds();
        ExpectNear(bounds.min(), c.bounds.min());
        ExpectNear(bounds.size(), c.bounds.size());
        child.Destroy();
    }
}

TEST_F(TransformTest, SizesAndPositionsCanBeSetWhateverTheAnchors) {
    Object& child = Object::Create("Child", parent_);
    child.transform().Stretch({});
    child.transform().SetSize({400, 300});
    ExpectNear(child.transform().size(), {400, 300});
    // With stretched anchors sizeDelta is the difference from the parent: 400 - 1000 and 300 -
    // 600.
    ExpectNear(child.transform().sizeDelta, {-600, -300});

    child.transform().SetWorldPosition({100, 50, 2});
    ExpectNear(Vec2(child.transform().worldPosition()), {100, 50});
    EXPECT_FLOAT_EQ(child.transform().worldPosition().z, 2);
    // Local points are measured from the pivot, which now stands at (100, 50).
    ExpectNear(child.transform().WorldToLocal({100, 60}), {0, 10});
}

TEST_F(TransformTest, ANewParentKeepsEitherTheWorldPlacementOrTheLocalOne) {
    Object& turned = Object::Create("Turned", parent_);
    turned.transform().anchoredPosition = Vec2(100, 0);
    turned.transform().rotation = 90;
    turned.transform().scale = Vec2(2);
    Object& item = Object::Create("Item", parent_);
    item.transform().anchoredPosition = Vec2(-200, 100);
    item.transform().rotation = 30;

    const Vec3 worldBefore = item.transform().worldPosition();
    item.SetParent(&turned, Keep::World);
    // The new parent is turned by 90 and scaled by 2, so the local values have to change for the
    // world ones to stay.
    ExpectNear(Vec2(item.transform().worldPosition()), Vec2(worldBefore));
    EXPECT_NEAR(item.transform().worldRotation(), 30, 1e-4);
    ExpectNear(item.transform().worldScale(), {1, 1});
    EXPECT_EQ(item.parent(), &turned);

    // Taken after the first move, so it is the position relative to the turned parent that must
    // survive the second one unchanged.
    const Vec2 localBefore = item.transform().anchoredPosition;
    item.SetParent(parent_, Keep::Local);
    EXPECT_EQ(item.transform().anchoredPosition, localBefore);
    EXPECT_EQ(parent_->children().back(), &item);
}

}  // namespace
}  // namespace zilun
