/*
 * Checks the layouts that place children in rows, columns and grids, mostly by comparing anchored
 * positions with hand-worked numbers. Parent() builds a parent with equally sized children, a
 * layout component is added and configured, LayOut() is called, and Positions() reads the outcome.
 * Coordinates are measured from the parent's middle with y pointing up, so a parent 600 wide spans
 * -300 to 300. Changing a field does nothing by itself here; the tests call LayOut() again after
 * each change. The last tests use the plain placer, which works on a given rectangle and list of
 * items instead of a parent's children.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/system/screen.h"
#include "framework/layout/layouts/lay_out.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/view/ui_view.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

class PlacementLayoutTest : public EngineFixture {
protected:
    void SetUp() override { StartEngine(UIKitFixture::EditorOptions()); }

    /// A parent of `size` with `count` children of `child` size, under a canvas-less root.
    Object& Parent(Vec2 size, int count, Vec2 child = {100, 50}) {
        Object& parent = Object::Create("Parent");
        parent.transform().sizeDelta = size;
        for (int i = 0; i < count; ++i) {
            Object::Create("Child" + std::to_string(i), &parent).transform().sizeDelta = child;
        }
        return parent;
    }

    // Returns a copy in child order, ignored and inactive children included, so it must be called
    // again after each layout.
    static std::vector<Vec2> Positions(const Object& parent) {
        std::vector<Vec2> positions;
        for (const Object* child : parent.children()) {
            positions.push_back(child->transform().anchoredPosition);
        }
        return positions;
    }
};

// One expected row: xs holds the children's centres in child order, and width is what each child
// must measure afterwards.
struct RowCase {
    const char* name;
    LayOutBase::Align align;
    bool controlWidth;
    std::vector<float> xs;
    float width;
};

// The gap also applies at the outer ends. Aligned left, the first centre is -300 + 20 + 50 = -230
// and the next ones follow at steps of 120; aligned right mirrors this from 300.
TEST_F(PlacementLayoutTest, RowPlacesChildrenByAlignAndWidthControl) {
    const std::vector<RowCase> cases{
        // Block 3 × 100 + 4 × 20 = 380 wide, centred.
        {"centre", LayOutBase::Align::CENTER, false, {-120, 0, 120}, 100},
        {"left", LayOutBase::Align::LEFT, false, {-230, -110, 10}, 100},
        {"right", LayOutBase::Align::RIGHT, false, {-10, 110, 230}, 100},
        // (600 − 80) / 3 each, filling the row.
        {"controlled", LayOutBase::Align::CENTER, true, {-193.333f, 0, 193.333f}, 173.333f},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Object& parent = Parent({600, 100}, 3);
        auto& row = parent.Add<LayOutHorizontal>();
        row.space = {20, 0};
        row.align = c.align;
        row.childControlWidth = c.controlWidth;
        row.LayOut();
        const std::vector<Vec2> positions = Positions(parent);
        for (size_t i = 0; i < positions.size(); ++i) {
            EXPECT_NEAR(positions[i].x, c.xs[i], 0.01f);
            EXPECT_NEAR(positions[i].y, 0, 0.01f);
            EXPECT_NEAR(parent.children()[i]->transform().width(), c.width, 0.01f);
        }
        parent.Destroy();
    }
}

TEST_F(PlacementLayoutTest, ColumnTopToBottomPutsFirstChildOnTop) {
    Object& parent = Parent({100, 600}, 3, {50, 100});
    auto& column = parent.Add<LayOutVertical>();
    column.LayOut();
    const std::vector<Vec2> positions = Positions(parent);
    // Without gaps the three children form a block 300 high, centred on 0, so the centres are 100,
    // 0 and -100.
    EXPECT_FLOAT_EQ(positions[0].y, 100);
    EXPECT_FLOAT_EQ(positions[2].y, -100);

    column.dispLayVertical = LayOutBase::DispLayVertical::BOTTOM_TO_TOP;
    column.LayOut();
    EXPECT_FLOAT_EQ(Positions(parent)[0].y, -100);
}

TEST_F(PlacementLayoutTest, IgnoredChildKeepsItsPlaceAndInactiveOneTakesAPlace) {
    Object& parent = Parent({600, 100}, 3);
    Object& ignored = *parent.children()[0];
    ignored.Add<LayOutElement>().ignoreLayout = true;
    ignored.transform().anchoredPosition = {7, 7};
    parent.children()[1]->SetActive(false);
    auto& row = parent.Add<LayOutHorizontal>();
    row.LayOut();
    // LayOut() writes the number of placed children into col: the ignored child is left out, the
    // inactive one is counted.
    EXPECT_EQ(row.col, 2);
    EXPECT_EQ(Positions(parent)[0], Vec2(7, 7));
    // Two places of 100 without a gap have their centres at -50 and 50; the inactive child holds
    // the first.
    EXPECT_FLOAT_EQ(Positions(parent)[1].x, -50);

    // With enableHide off the inactive child loses its place, and the one child left is centred at
    // 0.
    row.enableHide = false;
    row.LayOut();
    EXPECT_EQ(row.col, 1);
    EXPECT_FLOAT_EQ(Positions(parent)[2].x, 0);
}

TEST_F(PlacementLayoutTest, RowWithoutChildrenChangesNothing) {
    Object& parent = Parent({600, 100}, 0);
    auto& row = parent.Add<LayOutHorizontal>();
    // Width control shares the row among its children, so a count of zero is the case that must
    // not be divided by.
    row.childControlWidth = true;
    EXPECT_NO_THROW(row.LayOut());
    EXPECT_EQ(row.col, 0);
}

TEST_F(PlacementLayoutTest, ExpandedGridSpreadsItemsAndKeepsTheGap) {
    Object& parent = Parent({500, 200}, 4);
    auto& grid = parent.Add<LayOutGrid>();
    grid.row = 2;
    grid.col = 2;
    grid.childForceExpandWidth = true;
    grid.LayOut();
    // Two columns of 100 leave 300 of the 500 free, split over three gaps: both ends and the
    // middle. The first centre is then -250 + 100 + 50 = -100.
    EXPECT_FLOAT_EQ(grid.space.x, 100);
    EXPECT_FLOAT_EQ(Positions(parent)[0].x, -100);
    EXPECT_FLOAT_EQ(Positions(parent)[1].x, 100);
    // The computed gap is stored in space, so a second pass starts from its own result and must
    // arrive at the same value.
    grid.LayOut();
    EXPECT_FLOAT_EQ(grid.space.x, 100);
}

TEST_F(PlacementLayoutTest, GridAlignedLeftStartsRowsAtTheMiddle) {
    Object& parent = Parent({500, 200}, 2);
    auto& grid = parent.Add<LayOutGrid>();
    grid.row = 1;
    grid.col = 2;
    grid.align = LayOutBase::Align::LEFT;
    grid.LayOut();
    // Flush with the left edge: -250 + 50.
    EXPECT_FLOAT_EQ(Positions(parent)[0].x, -200);
    // Half the child's height of 50 above the middle, so the row's lower edge lies on the parent's
    // centre line.
    EXPECT_FLOAT_EQ(Positions(parent)[0].y, 25);
}

TEST_F(PlacementLayoutTest, PortraitOnlyLayoutDoesNothingInLandscape) {
    // The screen must be landscape before the layouts run, as both orientation flags are tested
    // against it.
    Screen::main().Resize({1920, 1080});
    Object& parent = Parent({600, 100}, 2);
    parent.children()[0]->transform().anchoredPosition = {5, 5};
    auto& row = parent.Add<LayOutHorizontal>();
    row.isOnlyForPortrait = true;
    row.LayOut();
    EXPECT_EQ(Positions(parent)[0], Vec2(5, 5));
    row.isOnlyForPortrait = false;
    row.isOnlyForLandscape = true;
    row.LayOut();
    EXPECT_NE(Positions(parent)[0], Vec2(5, 5));
}

TEST_F(PlacementLayoutTest, ViewLayOutRunsOwnLayoutsTwiceBeforeDescendants) {
    // Notes the name of its object on each call; calls must be set before LayOut() runs, and the
    // list must outlive the component.
    struct Recorder : LayOutBase {
        std::vector<std::string>* calls = nullptr;
        void LayOut() override { calls->push_back(object().name); }
    };
    std::vector<std::string> calls;
    Object& own = Object::Create("Own");
    auto& view = own.Add<UIView>();
    own.Add<Recorder>().calls = &calls;
    Object& child = Object::Create("Child", &own);
    child.Add<Recorder>().calls = &calls;
    // The child is switched off to show that the view's pass reaches inactive descendants too.
    child.SetActive(false);
    view.LayOut();
    EXPECT_EQ(calls, (std::vector<std::string>{"Own", "Own", "Child"}));
}

TEST_F(PlacementLayoutTest, PlainPlacerFillsRowsFromTheBottom) {
    zilun::LayOut placer;
    placer.row = 2;
    placer.col = 2;
    placer.rect = {-100, -100, 200, 200};
    Object& parent = Parent({200, 200}, 3);
    for (Object* child : parent.children()) placer.AddItem(*child);
    placer.LayOutItem();
    // The rectangle starts at -100 and is split into cells of 100, so the centres are -50 and 50.
    // Item 2 wraps to the second row, which is above the first.
    EXPECT_EQ(Positions(parent)[0], Vec2(-50, -50));
    EXPECT_EQ(Positions(parent)[2], Vec2(-50, 50));
    EXPECT_EQ(placer.GetItem(3), nullptr);

    placer.DestroyAllItem();
    EXPECT_EQ(placer.count(), 0);
    // No frame has run since the call, so the items must leave their parent at once.
    EXPECT_TRUE(parent.children().empty());

    zilun::LayOut empty;
    EXPECT_NO_THROW(empty.LayOutItem());
}

TEST_F(PlacementLayoutTest, NoRowsOrNoColumnsPlaceInsideTheRectangleAndNeverDivideByZero) {
    // A count below one is taken as one: the whole side is one cell.
    struct Case {
        int row;
        int col;
        Vec2 plain;  // the plain placer's cell (0, 0) in the rectangle (-100, -100, 200, 200)
    };
    // For -1 by 4 the row count becomes 1: cells are 50 wide, so the first centre is x = -100 + 25
    // = -75, and y is the middle, 0.
    for (const Case& c :
         {Case{0, 2, {-50, 0}}, Case{2, 0, {0, -50}}, Case{0, 0, {0, 0}}, Case{-1, 4, {-75, 0}}}) {
        SCOPED_TRACE(::testing::Message() << c.row << " x " << c.col);
        zilun::LayOut placer;
        placer.row = c.row;
        placer.col = c.col;
        placer.rect = {-100, -100, 200, 200};
        EXPECT_EQ(placer.GetItemPostion(0, 0), c.plain);

        Object& parent = Parent({400, 200}, 1);
        auto& grid = parent.Add<LayOutGrid>();
        grid.row = c.row;
        grid.col = c.col;
        grid.childControlWidth = true;
        grid.childControlHeight = true;
        Object& child = *parent.children()[0];
        const Vec2 at = grid.GetItemPostion(child, 0, 0);
        // Read after the position call so that any resizing done by that call is part of the
        // check.
        const Vec2 size = child.transform().sizeDelta;
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << at.x << ", " << at.y;
        EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y)) << size.x << ", " << size.y;
        // One cell can be at most the whole side of the parent, 400 by 200.
        EXPECT_LE(size.x, 400);
        EXPECT_LE(size.y, 200);
    }
}

}  // namespace
}  // namespace zilun
