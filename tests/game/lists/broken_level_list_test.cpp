#include <string>
#include <vector>

#include "app/scene/main_view_controller.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "game/lists/pages/place_view_controller.h"
#include "support/road_fixture.h"

namespace zilun {
namespace {

/// A place whose levels cannot be read, chosen from the place grid as a player would.
class BrokenLevelListTest : public RoadFixture {
protected:
    void TearDown() override {
        Log::Redirect({});
        RoadFixture::TearDown();
    }

    /// Starts the game over `assets`, catching the log, and taps the first place.
    void ChooseTheFirstPlace(const TemporaryFolder& assets) {
        assetsFirst = assets.path();
        Log::Redirect([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
        StartGame("idiom");
        TapNamed("BtnPlay");
        UICellItemBase* first = ShownItem("UIPlaceController", 0);
        ASSERT_NE(first, nullptr) << "the first place is not shown";
        TapOn(first->object());
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : log_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<std::string> log_;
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
        log_.clear();
    }
}

TEST_F(BrokenLevelListTest, APlaceNameTableWithAnUnclosedQuoteNeverTrapsThePlayer) {
    // Whether the table keeps its rows or is refused, a press of back always leads out.
    TemporaryFolder assets;
    assets.Write("GameRes/place/language/language.csv",
                 "KEY,CN,EN\nSTR_PLACE_idiom1,\"春柳成语,Spring Willow\n");
    ChooseTheFirstPlace(assets);
    const bool opened = Shown("UIGuankaController") != nullptr;
    if (!opened) {
        EXPECT_NE(Shown("UIPlaceController"), nullptr);
    }
    if (HandlerErrorCount() > 0) {
        EXPECT_TRUE(Logged("GameRes/place/language/language.csv"));
    }
    for (int press = 0; press < (opened ? 2 : 1); ++press) {
        driver().Back();
        Wait(0.5f);
    }
    EXPECT_NE(Shown("UIHomeZezeRazizez"), nullptr);
}

}  // namespace
}  // namespace zilun
