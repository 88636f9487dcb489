/*
 * Compares the name on a place's card with the title over the level page that the card opens. The
 * tests start an edition in a chosen language, or over a place list of their own, and then visit
 * the places one by one through ReadNames, which begins and ends on the place page. Only the words
 * edition is expected to show two different names.
 */
#include <string>
#include <vector>

#include "framework/app/language/language.h"
#include "framework/ui/table/ui_cell_item_base.h"
#include "framework/ui/widgets/ui_text.h"
#include "game/lists/cells/list_cells.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

class PlaceNamesTest : public RoadFixture {
protected:
    static UIPlaceCellItemZezeRazizez* PlaceCard(int index) {
        // Null when the card is not shown or is of another cell type.
        return dynamic_cast<UIPlaceCellItemZezeRazizez*>(ShownItem("UIPlaceController", index));
    }

    /// The title over the level page, or "" when the page is not shown.
    static std::string LevelPageTitle() {
        const Object* levels = Shown("UIGuankaController");
        if (!levels) return "";
        return levels->FindDescendant("Text")->Get<UIText>()->text();
    }

    /// Opens place `index` from its card, reads both names and goes back to the places.
    void ReadNames(int index, std::string& card, std::string& page) {
        // A failed ASSERT leaves only this helper: both names then stay empty, and the caller's
        // own checks fail as well.
        const UIPlaceCellItemZezeRazizez* item = PlaceCard(index);
        ASSERT_NE(item, nullptr);
        // The title is copied before the tap, while the place page is still the one on screen.
        card = item->textTitle->text();
        TapOn(item->object());
        page = LevelPageTitle();
        driver().Back();
        Wait(0.5f);
    }

    /// Every card's title, and the title over the level page that each opens.
    void ExpectNames(const std::vector<std::string>& cards, const std::vector<std::string>& pages) {
        TapNamed("BtnPlay");
        // The length of `cards` alone bounds the loop, so `pages` needs an entry for each card.
        for (size_t index = 0; index < cards.size(); ++index) {
            SCOPED_TRACE(cards[index]);
            std::string card, page;
            ReadNames(static_cast<int>(index), card, page);
            EXPECT_EQ(card, cards[index]);
            EXPECT_EQ(page, pages[index]);
        }
    }

    static bool Resolved(const std::string& name) {
        // rfind with position 0 can match only at the start, so this refuses a name that begins
        // with the NO_DEFINE mark.
        return !name.empty() && name.rfind(Language::NO_DEFINE, 0) != 0;
    }
};

// Each language starts in a test of its own: the first start stores the language the player keeps.
TEST_F(PlaceNamesTest, TheWordsEditionNumbersItsChapterCardsAndNamesThePlaceOverItsLevels) {
    StartGame("words", {1080, 1920}, SystemLanguage::ChineseSimplified);
    ExpectNames({"第1章", "第2章", "第3章", "第4章"},
                {"初出茅庐", "渐入佳境", "更上层楼", "纵横填词"});
}

TEST_F(PlaceNamesTest, TheWordsEditionNumbersItsChapterCardsInEnglishToo) {
    StartGame("words", {1080, 1920}, SystemLanguage::English);
    ExpectNames({"Chapter 1", "Chapter 2", "Chapter 3", "Chapter 4"},
                {"First Steps", "Under Way", "High Ground", "Crosswords"});
}

TEST_F(PlaceNamesTest, ElsewhereAPlaceHasOneResolvedNameOnItsCardAndOverItsLevels) {
    for (const char* edition : {"idiom", "kids"}) {
        SCOPED_TRACE(edition);
        StartGame(edition);
        TapNamed("BtnPlay");
        for (int index = 0; index < 2; ++index) {
            SCOPED_TRACE(index);
            std::string card, page;
            ReadNames(index, card, page);
            EXPECT_TRUE(Resolved(card)) << card;
            EXPECT_EQ(page, card);
        }
        // The next edition starts within the same test, so the engine of this one is stopped
        // first.
        StopEngine();
    }
}

TEST_F(PlaceNamesTest, AnEnglishPlaceHasOneResolvedNameOnItsCardAndOverItsLevels) {
    StartGame("kids", {1080, 1920}, SystemLanguage::English);
    ExpectNames({"Animals", "My World"}, {"Animals", "My World"});
}

TEST_F(PlaceNamesTest, APlaceWithABlankOrMissingTitleIsNamedByItsIdOnBoth) {
    TemporaryFolder assets;
    // Three ways to have no title: an empty one, a single space and no field at all. The name must
    // then follow from the id, as idiom1 gives 春柳成语.
    assets.Write("GameRes/place/place_list.json", R"({"places": [
        {"id": "idiom1", "title": "", "game": "Image", "gameId": "Idiom", "language": "idiom"},
        {"id": "idiom2", "title": " ", "game": "Image", "gameId": "Idiom", "language": "idiom"},
        {"id": "idiom3", "game": "Image", "gameId": "Idiom", "language": "idiom"}]})");
    assetsFirst = assets.path();
    StartGame("idiom");
    TapNamed("BtnPlay");
    const char* const names[] = {"春柳成语", "夏荷成语", "秋月成语"};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        std::string card, page;
        ReadNames(index, card, page);
        EXPECT_EQ(card, names[index]);
        EXPECT_EQ(page, names[index]);
    }
}

}  // namespace
}  // namespace zilun
