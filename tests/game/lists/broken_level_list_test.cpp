#include <optional>
#include <string>

#include "app/scene/main_view_controller.h"
#include "engine/base/error.h"
#include "game/lists/pages/place_view_controller.h"
#include "support/log_capture.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// A place whose levels cannot be read, chosen from the place grid as a player would.
class BrokenLevelListTest : public RoadFixture {
protected:
    /// Starts the game over `assets`, catching the log, and taps the first place.
    void ChooseTheFirstPlace(const TemporaryFolder& assets) {
        assetsFirst = assets.path();
        log_.emplace();
        StartGame("idiom");
        TapNamed("BtnPlay");
        UICellItemBase* first = ShownItem("UIPlaceController", 0);
        ASSERT_NE(first, nullptr) << "the first place is not shown";
        TapOn(first->object());
    }

    bool Logged(std::string_view text) const { return log_ && !log_->LineWith({text}).empty(); }

    /// The log of the start under way.
    std::optional<LogCapture> log_;
};

TEST_F(BrokenLevelListTest, APlaceThatCannotOpenLeavesThePlacesShownAndBackLeadsHome) {
    struct Case {
        const char* what;
        const char* path;
        const char* text;
        const char* named;  // the file that the error must name
    };
    const char* const twoPlaces = R"({"places": [
        {"id": "idiom9", "game": "Image", "gameId": "Idiom", "language": "idiom"},
        {"id": "idiom2", "game": "Image", "gameId": "Idiom", "language": "idiom"}]})";
    for (const Case& c : {
             Case{"a cut level file", "GameRes/guanka/item_idiom1.json",
                  "{\n  \"type\": \"idiom1\",\n  \"items\": [\n    {\"id\": \"七上",
                  "GameRes/guanka/item_idiom1.json"},
             Case{"a missing level file", "GameRes/place/place_list.json", twoPlaces,
                  "GameRes/guanka/item_idiom9.json"},
         }) {
        SCOPED_TRACE(c.what);
        TemporaryFolder assets;
        assets.Write(c.path, c.text);
        ChooseTheFirstPlace(assets);
        const int errors = HandlerErrorCount();
        EXPECT_EQ(Shown("UIGuankaController"), nullptr);
        EXPECT_NE(Shown("UIPlaceController"), nullptr) << "the places stay on screen";
        ASSERT_FALSE(MainViewController::main().listController().empty());
        EXPECT_EQ(MainViewController::main().listController().back(), &PlaceViewController::main())
            << "the level page is not left on the stack";
        EXPECT_EQ(Shown("GuankaViewController"), nullptr) << "nothing of the page is left over";
        EXPECT_GT(errors, 0);
        EXPECT_TRUE(Logged(c.named)) << "the error names " << c.named;

        driver().Back();
        Wait(0.5f);
        EXPECT_NE(Shown("UIHomeZezeRazizez"), nullptr) << "back leads home";
        EXPECT_EQ(HandlerErrorCount(), errors);
        StopEngine();
        log_.reset();
    }
}

TEST_F(BrokenLevelListTest, ARefusedStringTableKeepsShutThePageThatNeedsIt) {
    // A table that is refused (a repeated key, an unclosed quote) leaves no page standing that
    // would show blank names or open nothing: the page that needs it stays shut, the one before it
    // stays, the error names the table and the key, and back always leads home.
    struct Case {
        const char* edition;
        const char* path;
        const char* text;
        int place;              // the place tapped; -1 when the place page must stay shut
        const char* shownPage;  // an object of the page that the player still sees
        const char* key;        // null where the error names a line instead
    };
    for (const Case& c : {
             Case{"idiom", "GameRes/place/language/language.csv",
                  "KEY,CN,EN\nSTR_PLACE_idiom1,春柳成语,Spring Willow\nSTR_PLACE_idiom1,重复,Dup\n",
                  -1, "BtnPlay", "STR_PLACE_idiom1"},
             Case{"words", "GameRes/place/language/language.csv",
                  "KEY,CN,EN\nSTR_PLACE_chapter1,初出茅庐,First Steps\n"
                  "STR_PLACE_chapter1,重复,Dup\n",
                  -1, "BtnPlay", "STR_PLACE_chapter1"},
             Case{"idiom", "GameRes/place/language/language.csv",
                  "KEY,CN,EN\nSTR_PLACE_idiom1,\"春柳成语,Spring Willow\n", -1, "BtnPlay", nullptr},
             Case{"idiom", "GameRes/language/idiom.csv",
                  "KEY,CN,EN\n七上八下,七上八下,七上八下\n七上八下,七上八下,七上八下\n", 0,
                  "UIPlaceController", "七上八下"},
             Case{"idiom", "GameRes/language/riddle.csv",
                  "KEY,CN,EN\n花生,花生,花生\n花生,花生,花生\n", 4, "UIPlaceController", "花生"},
             Case{"kids", "GameRes/language/kids.csv", "KEY,CN,EN\ncat,小猫,CAT\ncat,小猫,CAT\n", 0,
                  "UIPlaceController", "cat"},
         }) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.path);
        TemporaryFolder assets;
        assets.Write(c.path, c.text);
        assetsFirst = assets.path();
        log_.emplace();
        StartGame(c.edition);
        TapNamed("BtnPlay");
        if (c.place >= 0) {
            UICellItemBase* card = ShownItem("UIPlaceController", c.place);
            ASSERT_NE(card, nullptr) << "the places are shown";
            TapOn(card->object());
            EXPECT_EQ(Shown("UIGuankaController"), nullptr);
        } else {
            EXPECT_EQ(Shown("UIPlaceController"), nullptr);
        }
        EXPECT_NE(Shown(c.shownPage), nullptr);
        EXPECT_GT(HandlerErrorCount(), 0);
        EXPECT_TRUE(Logged(c.path));
        if (c.key) {
            EXPECT_TRUE(Logged(std::string("\"") + c.key + "\"")) << "names the key";
        }
        EXPECT_EQ(Shown("UIGameZezeRazizez"), nullptr) << "no blank game screen";

        for (int press = 0; press < 3 && !Shown("BtnPlay"); ++press) {
            driver().Back();
            Wait(0.5f);
        }
        EXPECT_NE(Shown("BtnPlay"), nullptr) << "back leads home";
        StopEngine();
        log_.reset();
    }
}

}  // namespace
}  // namespace zilun
