// What the heap holds after every level of the idiom edition has been played once, so that every
// picture has been seen, and after a number of levels more (500 by default, or the number in
// ZILUN_HEAP_LEVELS). Levels are won as a player wins them, by drawing the answers on the wheel
// and pressing the won pop-up's next button; each level is drawn off the screen, so its pictures
// are decoded, shrunk and handed to the graphics driver, and each drawing is waited for, as
// showing it in the window does. The heap is what the allocator has given out and not taken back
// (mallinfo2), the graphics driver's memory included.
//
// scripts/bench.sh runs it and prints the growth; it checks nothing itself.

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/parse/game_level_parse.h"
#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl/device.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "framework/ui/widgets/ui_button.h"
#include "game/popups/base/ui_game_pop_base.h"
#include "game/wheel/letter_connect.h"
#include "support/game_fixture.h"

namespace zilun {
namespace {

std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class LevelHeap : public GameFixture {
protected:
    /// Draws what changed and waits for the driver to finish it, as showing it in a window does:
    /// a driver may otherwise gather the work of many drawings that nobody looks at.
    static void DrawAsShown() {
        Renderer& renderer = Renderer::main();
        if (renderer.DrawIfChanged() && renderer.device()) renderer.device()->Finish();
    }

    /// Draws each answer the wheel can spell, straight from letter to letter, until the won
    /// pop-up opens; then goes on with its next button. Whether the level was won.
    bool WinAndGoOn() {
        DrawAsShown();
        const WordItemInfoPtr level = GameLevelParse::main().GetItemInfo();
        if (!level) return false;
        for (const std::string& answer : level->listAnswer) {
            std::vector<int> letters;
            try {
                letters = LettersOf(answer);
            } catch (const std::runtime_error&) {
                continue;
            }
            DrawStraight(letters);
            if (SettleUntil(1.5f, [] { return WonPopup() != nullptr; })) break;
        }
        UIGameWinBase* won = nullptr;
        SettleUntil(3.0f, [&] { return (won = WonPopup()) != nullptr; });
        DrawAsShown();
        if (!won || !won->btnNext) {
            if (PopUpManager* popups = PopUpManager::main()) {
                for (UIViewPop* pop : popups->openPopups()) pop->Close();
            }
            LevelManager::main().GotoNextLevel();
            Settle(1.5f);
            return false;
        }
        driver().Tap(Driver::RectOf(won->btnNext->object()).centre());
        Settle(1.5f);
        return true;
    }
};

TEST_F(LevelHeap, GrowthOverLevelsOnceEveryPictureHasBeenSeen) {
    const char* asked = std::getenv("ZILUN_HEAP_LEVELS");
    const int more = asked ? std::atoi(asked) : 500;
    OpenGame({540, 960});

    LevelManager& levels = LevelManager::main();
    int all = 0;
    for (int place = 0; place < levels.placeTotal(); ++place) {
        levels.placeLevel = place;
        levels.ParseGuanka();
        all += levels.maxGuankaNum();
    }
    levels.placeLevel = 0;
    levels.ParseGuanka();

    int lost = 0;
    for (int i = 0; i < all; ++i) lost += WinAndGoOn() ? 0 : 1;
    const std::size_t seen = HeapInUse();
    // The lowest and highest points on the way are given beside the last.
    std::size_t lowest = seen, highest = seen;
    for (int i = 0; i < more; ++i) {
        lost += WinAndGoOn() ? 0 : 1;
        lowest = std::min(lowest, HeapInUse());
        highest = std::max(highest, HeapInUse());
    }
    const std::size_t after = HeapInUse();

    std::printf("levels to see every picture: %d\n", all);
    std::printf("heap in use then: %zu bytes\n", seen);
    std::printf("levels more: %d\n", more);
    std::printf("heap in use after them: %zu bytes\n", after);
    std::printf("heap lowest and highest over them: %zu %zu bytes\n", lowest, highest);
    std::printf("levels not won: %d\n", lost);
    // The player's folder is what a small disk must hold: the preferences' log most of all.
    const auto folderBytes = [this] {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
            if (entry.is_regular_file()) bytes += entry.file_size();
        }
        return bytes;
    };
    std::error_code none;
    const auto log = std::filesystem::file_size(dataFolder() / "preferences.sqlite-wal", none);
    std::printf("player folder after them: %ju bytes, the preferences' log %ju\n", folderBytes(),
                none ? std::uintmax_t{0} : log);
    std::printf("handler errors: %d\n", HandlerErrorCount());
    StopEngine();
    std::printf("player folder once the game has ended: %ju bytes\n", folderBytes());
}

}  // namespace
}  // namespace zilun
