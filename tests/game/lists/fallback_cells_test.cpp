/*
 * Loads the two common cell prefabs by path and instantiates them directly, with no table around
 * them. Both tests start the riddle edition first, then play the part of the table: they set the
 * cell's index, call UpdateItem and read back what it shows.
 */
#include "engine/canvas/image.h"
#include "engine/storage/preferences.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/cells/list_cells.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// The common cell templates, which an app without cells of its own falls back to.
class FallbackCellsTest : public RoadFixture {};

TEST_F(FallbackCellsTest, TheCommonLevelCellTakesTheImageOfItsState) {
    StartGame("riddle");
    // The stored 1 is the last level won, so index 0 is already won, index 2 is the next to play
    // and index 3 is still locked.
    Preferences::main().SetInt("KEY_GAME_LEVEL_PLACE_FINISH0", 1);
    Prefab<UIGuankaCellItem> prefab(
        PrefabCache::main().Load("Common/Prefab/Guanka/UIGuankaCellItem"));
    ASSERT_TRUE(prefab);
    struct Case {
        int index;
        const char* key;
        bool numberShown;
    };
    for (const Case& c :
         {Case{0, UIGuankaCellItem::kBgUnlock, true}, Case{2, UIGuankaCellItem::kBgPlay, false},
          Case{3, UIGuankaCellItem::kBgLock, false}}) {
        UIGuankaCellItem& cell = prefab.Instantiate();
        cell.index = c.index;
        cell.height = 192;
        // The item list is empty, so the look must come from the index and the stored progress
        // alone.
        cell.UpdateItem({});
        const auto expected = app_links::LoadTexture(ImageRes::main().GetImage(c.key));
        ASSERT_NE(expected, nullptr) << c.key;
        EXPECT_EQ(cell.imageBg->image->sprite.texture, expected) << c.index;
        EXPECT_EQ(cell.textTitle->object().isActive(), c.numberShown) << c.index;
        EXPECT_EQ(cell.IsLock(), c.index == 3);
        cell.object().Destroy();
    }
}

TEST_F(FallbackCellsTest, TheCommonPlaceCellShowsTheAdvertBadgeOnlyForAdvertPlaces) {
    StartGame("riddle");
    Prefab<UIPlaceCellItem> prefab(PrefabCache::main().Load("Common/Prefab/Place/UIPlaceCellItem"));
    ASSERT_TRUE(prefab);
    auto plain = std::make_shared<ItemInfo>();
    auto advert = std::make_shared<ItemInfo>();
    advert->isAd = true;
    // One cell serves both rounds: the plain place at index 0 must hide the badge, and the advert
    // at index 1 must bring it back.
    UIPlaceCellItem& cell = prefab.Instantiate();
    for (int i : {0, 1}) {
        cell.index = i;
        cell.UpdateItem({plain, advert});
        EXPECT_EQ(cell.imageIcon->object().isActive(), i == 1);
        EXPECT_FALSE(cell.textTitle->object().isActive()) << "a picture place shows no title";
    }
}

}  // namespace
}  // namespace zilun
