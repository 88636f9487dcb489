#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/cells/list_cells.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

class PlaceNamesTest : public RoadFixture {
protected:
    static UIPlaceCellItemZezeRazizez* PlaceCard(int index) {
        return dynamic_cast<UIPlaceCellItemZezeRazizez*>(ShownItem("UIPlaceController", index));
    }
};

TEST_F(PlaceNamesTest, APlaceHasOneNameOnItsCardAndOverItsLevels) {
    // The words edition, whose cards once numbered its places as chapters under its app key,
    // although its crossword place is no chapter at all.
    for (const SystemLanguage language :
         {SystemLanguage::ChineseSimplified, SystemLanguage::English}) {
        StartGame("words", {1080, 1920}, language);
        TapNamed("BtnPlay");
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(index);
            const UIPlaceCellItemZezeRazizez* card = PlaceCard(index);
            ASSERT_NE(card, nullptr);
            const std::string name = card->textTitle->text();
            TapOn(card->object());
            const Object* levels = Shown("UIGuankaController");
            ASSERT_NE(levels, nullptr);
            EXPECT_EQ(levels->FindDescendant("Text")->Get<UIText>()->text(), name);
            driver().Back();
            Wait(0.5f);
        }
    }
}

TEST_F(PlaceNamesTest, APlaceWithABlankTitleTakesTheNameOfItsIdOnBoth) {
    TemporaryFolder assets;
    assets.Write("GameRes/place/place_list.json", R"({"places": [
        {"id": "idiom1", "title": "", "game": "Image", "gameId": "Idiom", "language": "idiom"},
        {"id": "idiom2", "game": "Image", "gameId": "Idiom", "language": "idiom"}]})");
    assetsFirst = assets.path();
    StartGame("idiom");
    TapNamed("BtnPlay");
    const UIPlaceCellItemZezeRazizez* card = PlaceCard(0);
    ASSERT_NE(card, nullptr);
    const std::string name = card->textTitle->text();
    EXPECT_FALSE(name.empty());
    TapOn(card->object());
    const Object* levels = Shown("UIGuankaController");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->FindDescendant("Text")->Get<UIText>()->text(), name);
}

}  // namespace
}  // namespace zilun
