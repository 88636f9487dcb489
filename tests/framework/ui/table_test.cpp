/*
 * Checks how a table splits its list into rows of equal items, first through the sizing functions
 * alone and then on a real table built from templates. The real table is filled, updated and given
 * frames before its cells are read. Taps end in a subclass that records the index of the tapped
 * item.
 */
#include <gtest/gtest.h>

#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/records/item_info.h"
#include "framework/ui/table/ui_table_view_controller_base.h"
#include "support/ui_kit_fixture.h"

namespace zilun {

/// A list that remembers which items were tapped.
class RecordingTable : public UITableViewControllerBase {
public:
    void OnCellItemDidClick(UICellItemBase& item) override { clicked.push_back(item.index); }
    std::vector<int> clicked;
};

ZILUN_COMPONENT(RecordingTable, UITableViewControllerBase) {}

namespace {

// The columns are the fewest that keep an item within 512, and the rows are the total divided by
// the columns, rounded up. A width of 1000 takes 2 columns of 500, and 5 items then fill 3 rows. A
// width of 0 gives zeros throughout.
TEST(TableGridTest, ItemsNeverGrowPastTheWantedSize) {
    struct Case {
        float width;
        int total;
        TableGrid grid;
    };
    for (const Case& c : {
             Case{1000, 5, {2, 500, 3}},
             Case{1024, 4, {2, 512, 2}},  // An exact multiple takes no extra column.
             Case{300, 2, {1, 300, 2}}, Case{1080, 0, {3, 360, 0}},
             Case{0, 5, {0, 0, 0}},  // Not laid out yet.
         }) {
        SCOPED_TRACE(c.width);
        const TableGrid grid = FitTableGrid(c.width, 512, c.total);
        EXPECT_EQ(grid.oneCellNum, c.grid.oneCellNum);
        EXPECT_EQ(grid.heightCell, c.grid.heightCell);
        EXPECT_EQ(grid.numRows, c.grid.numRows);
    }
    // Two gaps of 10 lie between three items: (1080 - 20) / 3 = 353.333. No columns give a width
    // of 0.
    EXPECT_NEAR(TableItemWidth(1080, 3), 353.333f, 0.001f);
    EXPECT_EQ(TableItemWidth(1080, 0), 0);
}

constexpr const char* kItemXml = R"(
<Object name="Item" size="100">
  <UICellItemBase objContent="Content"/>
  <Button onClick="OnItemClick"/>
  <Object name="Content" margin="0"><Image color="#DDE7EA"/></Object>
</Object>)";

constexpr const char* kListXml = R"(
<Object name="List" size="1000 1600">
  <TableView/>
  <RecordingTable tableView="." cellItemPrefab="Test/Prefab/Item"/>
</Object>)";

class TableTest : public UIKitFixture {};

TEST_F(TableTest, RowsOfTheRealRowTemplateShowTheListAndReportTaps) {
    WriteTemplate("Test/Prefab/Item", kItemXml);
    WriteTemplate("Test/Prefab/List", kListXml);
    StartScene();
    Object& list = PrefabCache::main().Load("Test/Prefab/List")->Instantiate(&canvas());
    auto& table = list.Require<RecordingTable>();
    for (int i = 0; i < 5; ++i) table.listItem.push_back(std::make_shared<ItemInfo>());
    // Called after the list is filled, since the rows are counted from it: 5 items in a width of
    // 1000 make 3 rows.
    table.UpdateTable(true);
    RunFrames(2);
    EXPECT_EQ(table.numRows, 3);
    EXPECT_EQ(table.heightCell, 500);

    auto* last = dynamic_cast<UICellBase*>(table.tableView->CellOfRow(2));
    ASSERT_NE(last, nullptr);
    // The last row still has two places though only one item is left. Its first place holds index
    // 2 * 2 = 4, and the second has its content switched off.
    ASSERT_EQ(last->itemCount(), 2);
    EXPECT_EQ(last->GetItem(0)->index, 4);
    EXPECT_TRUE(last->GetItem(0)->objContent->isActive());
    EXPECT_FALSE(last->GetItem(1)->objContent->isActive());
    // Two items share the row's 1000 less one gap: (1000 - 10) / 2 = 495.
    EXPECT_NEAR(last->GetItem(0)->transform().width(), 495, 0.01f);

    auto* first = dynamic_cast<UICellBase*>(table.tableView->CellOfRow(0));
    ASSERT_NE(first, nullptr);
    // The two items of a row fill it, 10 apart.
    const Rect left = first->GetItem(0)->transform().worldBounds();
    const Rect right = first->GetItem(1)->transform().worldBounds();
    EXPECT_NEAR(right.x - (left.x + left.width), 10, 0.5f);
    TapOn(first->GetItem(1)->object());
    EXPECT_EQ(table.clicked, (std::vector<int>{1}));
    // The empty place at the end of the last row takes no tap.
    TapOn(last->GetItem(1)->object());
    EXPECT_EQ(table.clicked, (std::vector<int>{1}));
}

}  // namespace
}  // namespace zilun
