/*
 * Puts a letter cell through its statuses and checks which parts show, which colour the text takes
 * and how the duplicate shake ends, then checks the sample rows built from such cells. Cells and
 * rows are instantiated from their prefabs under the fixture's canvas, so StartScene has to come
 * first. The shake plays out as frames are run.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/template/template.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/cells/ui_cell_word.h"
#include "game/cells/ui_letter_item.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

using Status = UILetterItem::Status;

class LetterCellsTest : public UIKitFixture {
protected:
    void SetUp() override { StartScene(); }

    UILetterItem& MakeCell() {
        auto prefab = Prefab<UILetterItem>(Template::Load("AppCommon/Prefab/Game/UILetterItem"));
        UILetterItem& cell = prefab.Instantiate(&canvas());
        cell.UpdateItem("月");
        return cell;
    }

    // A missing part counts as hidden, so a true in the table below also proves that the part
    // exists.
    static bool Shown(const Component* part) { return part && part->object().isActiveInScene(); }
};

TEST_F(LetterCellsTest, EachStatusShowsItsParts) {
    UILetterItem& cell = MakeCell();
    // DUPLICATE is left out because it does not last: it turns into UNLOCK by itself and has its
    // own test.
    const struct {
        Status status;
        bool bg, text, icon, sel;
    } cases[] = {
        {Status::NORMAL, true, true, false, false},
        {Status::LOCK, true, false, true, false},
        {Status::UNLOCK, true, true, false, false},
        {Status::HIDE, false, false, false, false},
        {Status::LOCK_SEL, true, false, false, true},
        {Status::LOCK_UNSEL, true, false, false, false},
        {Status::ALL_RIGHT_ANSWER, true, true, false, false},
        {Status::RIGHT_ANSWER, true, true, false, false},
        {Status::ERROR_ANSWER, true, true, false, false},
    };
    // One cell passes through all the rows, so a part left on by the status before is caught, such
    // as LOCK's icon still showing at UNLOCK.
    for (const auto& c : cases) {
        cell.SetStatus(c.status);
        const int n = static_cast<int>(c.status);
        EXPECT_EQ(Shown(cell.imageBg.get()), c.bg) << n;
        EXPECT_EQ(Shown(cell.textTitle.get()), c.text) << n;
        EXPECT_EQ(Shown(cell.imageIcon.get()), c.icon) << n;
        EXPECT_EQ(Shown(cell.imageSel.get()), c.sel) << n;
        EXPECT_EQ(cell.GetStatus(), c.status);
    }
}

TEST_F(LetterCellsTest, TextColoursFollowTheStatusAndLockKeepsTheLastOne) {
    UILetterItem& cell = MakeCell();
    cell.SetStatus(Status::ERROR_ANSWER);
    EXPECT_EQ(cell.textTitle->color(), cell.colorTextError);
    cell.SetStatus(Status::LOCK);
    // Neither LOCK nor DUPLICATE sets a colour, so the error colour must survive both steps.
    cell.SetStatus(Status::DUPLICATE);
    EXPECT_EQ(cell.textTitle->color(), cell.colorTextError) << "kept through LOCK";
    cell.SetStatus(Status::ALL_RIGHT_ANSWER);
    EXPECT_EQ(cell.textTitle->color(), cell.colorTextOnDark);
}

TEST_F(LetterCellsTest, ADuplicateShakesThenEndsUnlockedAndUpright) {
    UILetterItem& cell = MakeCell();
    cell.SetStatus(Status::DUPLICATE);
    RunFrames(20);
    EXPECT_NE(cell.transform().rotation, 0.0f);
    // A status set during the shake does not cancel it. After 80 frames in all the shake is over,
    // and its end has written UNLOCK, the plain text colour and a rotation of exactly zero.
    cell.SetStatus(Status::LOCK);  // overwritten when the shake ends
    RunFrames(60);
    EXPECT_EQ(cell.GetStatus(), Status::UNLOCK);
    EXPECT_EQ(cell.transform().rotation, 0.0f);
    EXPECT_EQ(cell.textTitle->color(), cell.colorText);
}

// The sample letters come from the string tables: here the shared table's 字, 轮, 游.
TEST_F(LetterCellsTest, HowToPlayRowsAreSpelledWithTheSampleWheelsLetters) {
    auto prefab = Prefab<UICellWord>(Template::Load("AppCommon/Prefab/Game/UICellWord"));
    UICellWord& first = prefab.Instantiate(&canvas());
    // The index picks the sample word, so it is set before UpdateItem builds the cells: row 0 gets
    // two open cells, row 1 three locked ones.
    first.index = 0;
    first.UpdateItem(true);
    UICellWord& second = prefab.Instantiate(&canvas());
    second.index = 1;
    second.UpdateItem(true);

    ASSERT_EQ(first.count(), 2);
    ASSERT_EQ(second.count(), 3);
    EXPECT_EQ(first.GetItem(1).wordDisplay, "轮");
    EXPECT_EQ(first.GetItem(0).GetStatus(), Status::UNLOCK);
    EXPECT_EQ(second.GetItem(2).wordDisplay, "游");
    EXPECT_EQ(second.GetItem(0).GetStatus(), Status::LOCK);
    // Three cells make 0 to 2 the valid range; the index just past it throws.
    EXPECT_THROW(second.GetItem(3), Error);
}

}  // namespace
}  // namespace zilun
