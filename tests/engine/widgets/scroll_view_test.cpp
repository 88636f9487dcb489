#include "engine/canvas/scroll_view.h"

#include "engine/canvas/grid_layout.h"
#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Object& window = Place("Scroll", {600, 800});
        scroll_ = &window.Add<ScrollView>();
        // Content hanging from the window's top edge, 2000 high and wider than the window.
        content_ = &Place("Content", {900, 2000}, {}, &window);
        Transform& placement = content_->transform();
        placement.anchorMin = placement.anchorMax = {0, 1};
        placement.pivot = {0, 1};
        placement.anchoredPosition = {0, 0};
        scroll_->content = content_;
    }

    ScrollView* scroll_ = nullptr;
    Object* content_ = nullptr;
};

TEST_F(ScrollViewTest, ScrollingMovesTheContentWithinItsBounds) {
    EXPECT_TRUE(scroll_->object().clipsChildren);
    EXPECT_EQ(scroll_->offset(), Scroller::Offset(0, 0));
    EXPECT_EQ(scroll_->maxOffset(), Scroller::Offset(300, 1200));

    scroll_->ScrollTo({100, 700});
    EXPECT_EQ(scroll_->offset(), Scroller::Offset(0, 700)) << "only the vertical axis moves";
    EXPECT_EQ(content_->transform().anchoredPosition, Vec2(0, 700));

    scroll_->horizontal = true;
    scroll_->ScrollTo({1000, -50});
    EXPECT_EQ(scroll_->offset(), Scroller::Offset(300, 0));
    EXPECT_EQ(content_->transform().anchoredPosition, Vec2(-300, 0));

    // Content moved by hand counts as scrolled, and is reported once.
    int changes = 0;
    scroll_->onValueChanged.Add("OnScroll", [&] { ++changes; });
    content_->transform().anchoredPosition.y = 250;
    Frames(3);
    EXPECT_EQ(scroll_->offset().y, 250);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollViewTest, DraggingTheContentFollowsTheFingerAndStopsAtTheEnd) {
    scroll_->inertia = false;
    const Vec2 start{540, 580};  // Near the bottom of the window, which spans 560 to 1360.
    Down(start);
    for (int step = 1; step <= 10; ++step) Move(start + Vec2(0, 30.0f * step));
    EXPECT_NEAR(scroll_->offset().y, 300, 1);
    for (int step = 1; step <= 10; ++step) Move(start + Vec2(0, 300 + 100.0f * step));
    EXPECT_EQ(scroll_->offset().y, 1200);
    // Past the end the content waits at the edge, and turns back with the finger at once.
    Move(start + Vec2(0, 1200));
    EXPECT_NEAR(scroll_->offset().y, 1100, 1);
    Up(start + Vec2(0, 1200));
    RunFor(1);
    EXPECT_NEAR(scroll_->offset().y, 1100, 1) << "without inertia the content stops at release";
}

class GridLayoutTest : public WidgetTest {};

TEST_F(GridLayoutTest, CellsFillRowsLeftToRightAndTheBlockIsCentred) {
    Object& grid = Place("Grid", {350, 600});
    auto& layout = grid.Add<GridLayout>();
    layout.cellSize = {100, 100};
    layout.spacing = {10, 10};
    std::vector<Object*> cells;
    cells.reserve(6);
    for (int i = 0; i < 6; ++i)
        cells.push_back(&Place("Cell" + std::to_string(i), {7, 7}, {}, &grid));
    cells[4]->SetActive(false);  // Left out, so the fifth place goes to the sixth cell.
    layout.Arrange();

    // Three columns fit in 350; two rows, 210 high together.
    const Vec2 expected[] = {{-110, 55}, {0, 55}, {110, 55}, {-110, -55}, {}, {0, -55}};
    for (int i = 0; i < 6; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(cells[i]->transform().anchoredPosition, expected[i]) << i;
        EXPECT_EQ(cells[i]->transform().size(), Vec2(100, 100)) << i;
    }
}

}  // namespace
}  // namespace zilun::testing
