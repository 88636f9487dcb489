/*
 * Checks a list that builds cells only for the rows near its window and reuses them as it scrolls.
 * A data source on the same object supplies the row count, heights and cells, and counts how many
 * cells it had to build. Tests set the count and heights first, then call ReloadData, then scroll
 * by code, finger or wheel. The table fills the 1080 by 1920 screen, so offsets and row edges can
 * be compared directly in screen units.
 */
#include "engine/canvas/table_view.h"

#include <functional>

#include "engine/canvas/button.h"
#include "engine/system/screen.h"
#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

/// Rows of any height, each cell a button as wide and high as its row that counts its taps.
class Rows : public Component, public TableViewDataSource {
public:
    int GetRowCount(TableView&) override { return count; }
    float GetRowHeight(TableView&, int row) override { return height(row); }
    TableViewCell& GetRowCell(TableView& table, int row) override {
        // A null result means that no cell is free for reuse. Only then is one built, so `made`
        // counts cells built rather than cells asked for.
        TableViewCell* cell = table.GetReusableCell("Row");
        if (!cell) {
            ++made;
            Object& object = Object::Create("Row");
            cell = &object.Add<TableViewCell>();
            // Must equal the name asked for above, or the cell would not be found again for reuse.
            cell->reuseIdentifier = "Row";
            Object& button = Object::Create("RowButton", &object);
            button.transform().Stretch();
            // The handler captures the cell, not the row: the same cell serves other rows later,
            // and a captured row number would go stale.
            button.Add<Button>().onClick.Add("OnClickRow",
                                             [this, cell] { clicked.push_back(cell); });
        }
        // Renamed at each request, also when reused, so a test can tell from the name that a cell
        // was refilled for its present row.
        cell->object().name = "Row" + std::to_string(row);
        return *cell;
    }

    int count = 0;
    std::function<float(int)> height = [](int) { return 100.0f; };
    int made = 0;
    std::vector<TableViewCell*> clicked;
};

class TableViewTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Object& object = Place("Table", {0, 0});
        object.transform().Stretch();
        rows_ = &object.Add<Rows>();
        table_ = &object.Add<TableView>();
        table_->dataSource = rows_;
    }

    /// The screen height at which a row's top edge lies.
    static float TopOf(const TableViewCell& cell) {
        return cell.object().transform().worldBounds().max().y;
    }

    int ShownCells() const {
        int shown = 0;
        // Asks for every row in turn; a row without a cell at the moment gives null and adds
        // nothing.
        for (int row = 0; row < table_->rowCount(); ++row) shown += table_->CellOfRow(row) ? 1 : 0;
        return shown;
    }

    Rows* rows_ = nullptr;
    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, AHundredThousandRowsHoldOnlyAScreenfulOfCells) {
    rows_->count = 100'000;
    table_->ReloadData();
    Frames();
    ASSERT_EQ(table_->rowCount(), 100'000);
    // 1920 units show 19.2 rows of 100; the margins add some on either side.
    EXPECT_GE(rows_->made, 20);
    EXPECT_LE(rows_->made, 32);
    ASSERT_NE(table_->CellOfRow(0), nullptr);
    EXPECT_FLOAT_EQ(TopOf(*table_->CellOfRow(0)), 1920);

    // In the middle of the list the margins hold rows on both sides.
    table_->ScrollToRow(500);
    Frames();
    // Taken after a scroll to the middle, when both margins have been filled, so no later position
    // should need more cells than this.
    const int made = rows_->made;
    EXPECT_LE(made, 32);
    // Each jump is far longer than a screenful, in both directions, and the list includes the
    // first and last rows. No cell can stay on its old row between two of them.
    for (int row : {60'000, 99'999, 0, 31'415}) {
        table_->ScrollToRow(row);
        Frames();
        ASSERT_NE(table_->CellOfRow(row), nullptr) << row;
        EXPECT_EQ(table_->CellOfRow(row)->object().name, "Row" + std::to_string(row));
    }
    EXPECT_EQ(rows_->made, made) << "scrolling reuses the cells it has";
    EXPECT_LE(ShownCells(), made);

    // Far down the list a row still lands on its exact place.
    table_->ScrollTo({0, 9'876'543});
    Frames();
    const TableViewCell* cell = table_->CellOfRow(98'766);
    ASSERT_NE(cell, nullptr);
    // Row 98,766 starts at 98,766 × 100 = 9,876,600, which is 57 below the window's top, so its
    // top edge lies at 1863. Offsets this large need double: a float near ten million resolves
    // only whole units.
    EXPECT_FLOAT_EQ(TopOf(*cell), 1920 - (9'876'600 - 9'876'543));
    EXPECT_EQ(table_->offset().y, 9'876'543);

    // At the end the last row's bottom meets the window's.
    table_->ScrollTo({0, 1e12});
    // The offset is held to the content height less the window height, here 10,000,000 - 1920 =
    // 9,998,080. No frame is run in between, so ScrollTo itself must limit the offset and place
    // the cells.
    EXPECT_EQ(table_->offset().y, 100'000 * 100.0 - 1920);
    EXPECT_FLOAT_EQ(table_->CellOfRow(99'999)->object().transform().worldBounds().y, 0);
}

TEST_F(TableViewTest, RowsOfDifferentHeightsStackInOrder) {
    rows_->count = 1000;
    rows_->height = [](int row) { return row % 2 == 0 ? 50.0f : 150.0f; };
    table_->ReloadData();
    table_->ScrollTo({0, 1000});  // Each pair of rows is 200 high, so row 10 starts here.
    Frames();
    ASSERT_NE(table_->CellOfRow(10), nullptr);
    ASSERT_NE(table_->CellOfRow(11), nullptr);
    EXPECT_FLOAT_EQ(TopOf(*table_->CellOfRow(10)), 1920);
    EXPECT_FLOAT_EQ(table_->CellOfRow(10)->object().transform().height(), 50);
    // Row 11 begins where row 10 ends, 50 below the top: 1920 - 50 = 1870.
    EXPECT_FLOAT_EQ(TopOf(*table_->CellOfRow(11)), 1870);
    EXPECT_FLOAT_EQ(table_->CellOfRow(11)->object().transform().height(), 150);
    // The 1000 rows form 500 pairs of 200, so the end lies at 100,000 - 1920 = 98,080.
    EXPECT_EQ(table_->maxOffset().y, 500 * 200.0 - 1920);
}

TEST_F(TableViewTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    rows_->count = 200;
    table_->ReloadData();
    Frames();
    const Vec2 start{540, 1000};
    Down(start);
    // Fifteen steps of 20 move the finger 300 up. The press lands on a row's button, which must
    // give it up to the list.
    for (int step = 1; step <= 15; ++step) Move(start + Vec2(0, 20.0f * step));
    EXPECT_NEAR(table_->offset().y, 300, 1) << "the list follows the finger";
    Up(start + Vec2(0, 300));
    EXPECT_TRUE(rows_->clicked.empty());

    // A tap, by contrast, clicks the row under it.
    table_->StopMovement();
    const double offset = table_->offset().y;
    Tap(start);
    ASSERT_EQ(rows_->clicked.size(), 1u);
    EXPECT_EQ(table_->offset().y, offset);
    // The tap is 1920 - 1000 = 920 below the window's top. At an offset of 300 that is 1220 down
    // the list, so row 12.
    const int row = static_cast<int>((offset + 1920 - 1000) / 100);
    EXPECT_EQ(rows_->clicked[0], table_->CellOfRow(row));
}

TEST_F(TableViewTest, AFlungListCoastsToRestAndTheWheelScrollsByNotches) {
    rows_->count = 1000;
    table_->ReloadData();
    Frames();
    Down({540, 500});
    // The finger rises 60 a frame and is still moving fast when it leaves, which is what sets the
    // list coasting.
    for (int step = 1; step <= 5; ++step) Move({540, 500 + 60.0f * step});
    Up({540, 800});
    const double released = table_->offset().y;
    RunFor(0.5);
    const double coasting = table_->offset().y;
    EXPECT_GT(coasting, released + 50) << "the list goes on after the finger has left";
    RunFor(5);
    const double rested = table_->offset().y;
    RunFor(1);
    // Compared exactly, not within a tolerance: at rest the offset must not creep at all.
    EXPECT_EQ(table_->offset().y, rested);

    table_->ScrollTo({0, 1000});
    Input::main().QueueWheel({540, 960}, 2);
    Frames();
    EXPECT_LT(table_->offset().y, 1000) << "turning the wheel away goes back up the list";
    // Far more notches than there is list above, so the offset stops at 0 instead of going
    // negative.
    Input::main().QueueWheel({540, 960}, 1000);
    Frames();
    EXPECT_EQ(table_->offset().y, 0);
}

TEST_F(TableViewTest, ReloadingRefillsTheCellsAndKeepsThePositionWhereItCan) {
    rows_->count = 1000;
    table_->ReloadData();
    table_->ScrollTo({0, 50'000});
    Frames();
    const int made = rows_->made;

    table_->ReloadData();
    // Checked without running a frame, as ReloadData has to settle position and cells before it
    // returns.
    EXPECT_EQ(table_->offset().y, 50'000);
    EXPECT_EQ(rows_->made, made);

    rows_->count = 30;  // 3000 high: the end now lies above the old position.
    table_->ReloadData();
    // The old offset of 50,000 is past the new end and is brought back to 1080.
    EXPECT_EQ(table_->offset().y, 3000 - 1920);
    EXPECT_NE(table_->CellOfRow(29), nullptr);

    // A taller window would show past the end, so the list moves down with it.
    Screen::main().Resize({1080, 2400});
    Frames();
    EXPECT_EQ(table_->offset().y, 3000 - 2400);
    EXPECT_FLOAT_EQ(table_->CellOfRow(29)->object().transform().worldBounds().y, 0);

    rows_->count = 0;
    table_->ReloadData();
    EXPECT_EQ(table_->offset().y, 0);
    EXPECT_EQ(table_->CellOfRow(0), nullptr);

    // Drops the cells kept for reuse, so the ten rows that follow cannot be served from them and
    // `made` has to rise.
    table_->DiscardCells();
    rows_->count = 10;
    table_->ReloadData();
    EXPECT_GT(rows_->made, made) << "discarded cells are built anew";
}

}  // namespace
}  // namespace zilun::testing
