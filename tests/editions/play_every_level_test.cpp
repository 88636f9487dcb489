#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/storage/preferences.h"
#include "engine/system/driver.h"
#include "engine/system/system_language.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_button.h"
#include "game/popups/base/ui_game_pop_base.h"
#include "game/wheel/letter_connect.h"
#include "support/game_fixture.h"

namespace zilun {
namespace {

struct EditionRun {
    const char* edition;
    SystemLanguage language;
};

std::string Label(const EditionRun& run) {
    return std::string(run.edition) + (run.language == SystemLanguage::English ? "_en" : "_zh");
}

void PrintTo(const EditionRun& run, std::ostream* out) { *out << Label(run); }

std::string RunName(const ::testing::TestParamInfo<EditionRun>& info) { return Label(info.param); }

/// Every level of a shipped edition, played from the first place's first level to the last
/// place's last as a player would: the answers drawn on the wheel, then the won pop-up's next
/// button. One engine for the whole edition, on the virtual clock.
class EditionPlayTest : public GameFixture, public ::testing::WithParamInterface<EditionRun> {
protected:
    /// Time for a level's build and the wheel's opening shuffle.
    static constexpr float kBuildSeconds = 1.5f;
    /// The longest a found word's animations take before the wheel is ready again.
    static constexpr float kWordSeconds = 1.5f;
    /// The longest the won pop-up may take to open after the last word.
    static constexpr float kWinSeconds = 3.0f;

    /// The language is the player's saved choice, as a run after the settings screen finds it.
    void SaveLanguage(SystemLanguage language) {
        StartEngine();
        Preferences::main().SetInt(settings_keys::NOT_FIRST_RUN, 1);
        Preferences::main().SetInt(settings_keys::LANGUAGE, static_cast<int>(language));
        StopEngine();
    }

    bool Spells(const std::string& word) const {
        try {
            LettersOf(word);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    /// Draws the level's answers, each once the wheel holds its letters, until the won pop-up
    /// opens. Gives what went wrong, or "" once the pop-up is open.
    std::string Win() {
        const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
        if (!level) return "no level record";
        if (level->listAnswer.empty()) return "no answer";
        // A name the tables lack would be spelt letter by letter on the wheel, where no single
        // text on screen holds the whole mark.
        for (const std::string& answer : level->listAnswer) {
            if (answer.find(Language::NO_DEFINE) != std::string::npos)
                return "the answer " + answer;
        }
        std::vector<bool> drawn(level->listAnswer.size(), false);
        bool progress = true;
        while (progress) {
            progress = false;
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                if (drawn[i] || !Spells(level->listAnswer[i])) continue;
                const std::string path = DrawStraight(LettersOf(level->listAnswer[i]));
                if (path != level->listAnswer[i]) {
                    return "drawing " + level->listAnswer[i] + " gave " + path;
                }
                drawn[i] = progress = true;
                if (SettleUntil(kWordSeconds, [] { return WonPopup() != nullptr; })) return "";
            }
        }
        if (SettleUntil(kWinSeconds, [] { return WonPopup() != nullptr; })) return "";
        std::string left;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            if (!drawn[i]) left += " " + level->listAnswer[i];
        }
        return left.empty() ? "every answer drawn, and no won pop-up"
                            : "the wheel cannot spell" + left;
    }

    /// Texts on screen that stand for a string the tables lack.
    static std::vector<std::string> UndefinedTexts() {
        std::vector<std::string> found;
        for (const Driver::Entry& entry : Driver::Dump()) {
            if (entry.text && entry.text->find(Language::NO_DEFINE) != std::string::npos) {
                found.push_back(entry.name + ": " + *entry.text);
            }
        }
        return found;
    }

    std::string Where(int level) const {
        LevelManager& levels = LevelManager::main();
        const ItemInfoPtr place = levels.GetPlaceItemInfo(levels.placeLevel);
        const WordItemInfoPtr info = GameLevelParse::main().GetItemInfo();
        return std::string(GetParam().edition) + " place " + std::to_string(levels.placeLevel + 1) +
               " (" + (place ? place->id : "?") + ") level " + std::to_string(level + 1) + " (" +
               (info ? info->id : "?") + ")";
    }
};

TEST_P(EditionPlayTest, EveryLevelIsWonByDrawingItsAnswersAndTheNextButtonGoesOn) {
    const EditionRun& run = GetParam();
    edition = run.edition;
    if (run.language != SystemLanguage::English) SaveLanguage(run.language);
    OpenGame();
    ASSERT_EQ(Language::main().GetLanguage(), static_cast<int>(run.language));

    LevelManager& levels = LevelManager::main();
    const int places = levels.placeTotal();
    ASSERT_GT(places, 0);
    int total = 0;
    int won = 0;
    int errors = HandlerErrorCount();
    for (int place = 0; place < places; ++place) {
        ASSERT_EQ(levels.placeLevel, place);
        const int count = levels.maxGuankaNum();
        EXPECT_GT(count, 0) << run.edition << " place " << place + 1 << " has no level";
        for (int level = 0; level < count; ++level) {
            ASSERT_EQ(levels.gameLevel(), level) << Where(level);
            ++total;
            for (const std::string& text : UndefinedTexts()) {
                ADD_FAILURE() << Where(level) << ": " << text;
            }

            const std::string fault = Win();
            if (fault.empty()) {
                ++won;
                for (const std::string& text : UndefinedTexts()) {
                    ADD_FAILURE() << Where(level) << ", won pop-up: " << text;
                }
                UIGameWinBase* popup = WonPopup();
                ASSERT_TRUE(popup->btnNext)
                    << Where(level) << ": the won pop-up has no next button";
                driver().Tap(Driver::RectOf(popup->btnNext->object()).centre());
            } else {
                ADD_FAILURE() << Where(level) << " cannot be won: " << fault;
                if (PopUpManager* popups = PopUpManager::main()) {
                    for (UIViewPop* pop : popups->openPopups()) pop->Close();
                }
                levels.GotoNextLevel();
            }
            if (HandlerErrorCount() != errors) {
                ADD_FAILURE() << Where(level) << ": " << HandlerErrorCount() - errors
                              << " handler(s) ended by an error";
                errors = HandlerErrorCount();
            }
            Settle(kBuildSeconds);
        }
    }
    EXPECT_EQ(levels.placeLevel, 0) << "after the last place comes the first again";
    EXPECT_EQ(levels.gameLevel(), 0);
    EXPECT_EQ(won, total);
    EXPECT_EQ(HandlerErrorCount(), 0);
    RecordProperty("levels_won", won);
    std::printf("%s: %d of %d levels won\n", Label(run).c_str(), won, total);
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionPlayTest,
                         ::testing::Values(EditionRun{"idiom", SystemLanguage::ChineseSimplified},
                                           EditionRun{"riddle", SystemLanguage::ChineseSimplified},
                                           EditionRun{"poem", SystemLanguage::ChineseSimplified},
                                           EditionRun{"words", SystemLanguage::English},
                                           EditionRun{"words", SystemLanguage::ChineseSimplified},
                                           EditionRun{"kids", SystemLanguage::ChineseSimplified},
                                           EditionRun{"kids", SystemLanguage::English}),
                         RunName);

}  // namespace
}  // namespace zilun
