/*
 * Brings the game up at a chosen level and plays it as a finger would. OpenGame starts the engine
 * over the test's folders and a built edition, puts up a scene with a navigation, picks the level
 * and lets the screens settle. The drawing helpers turn letter indices into screen points through
 * the active camera and hand those to the driver. The screen and the wheel are looked up afresh on
 * each call, and a lookup throws when they are not there.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "content/levels/place/level_manager.h"
#include "engine/audio/sound.h"
#include "engine/base/utf8.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "engine/system/driver.h"
#include "engine/system/screen.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "framework/app/caches/image_res.h"
#include "framework/app/scene/app_scene_base.h"
#include "framework/app/scene/scene_setup.h"
#include "framework/ui/popup/pop_up_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_view_controller.h"
#include "game/popups/base/ui_game_pop_base.h"
#include "game/screen/game_zeze_razizez.h"
#include "game/screen/ui_game_zeze_razizez.h"
#include "game/wheel/letter_connect.h"
#include "game/wheel/letter_item.h"

namespace zilun {

namespace {

/// A scene root whose app is a navigation with one page.
class GameTestScene : public AppSceneBase {
public:
    // OpenGame sets both pointers before it hands the root over, since RunApp uses them unchecked.
    NaviViewController* navi = nullptr;
    UIViewController* firstPage = nullptr;

protected:
    void RunApp() override {
        SetRootViewController(navi);
        navi->Push(firstPage);
    }
};

// Adds the quotes but escapes nothing, so the text must hold no quote or backslash.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Writes one riddle for each answer, numbered from 0: two answers give the ids r0 and r1 with the
// heads 谜面0 and 谜面1. The place id t1 is also part of the item file's name, so the two must change
// together.
void GameFixture::WriteRiddlePlace(const std::vector<std::string>& answers) {
    WriteAsset("GameRes/place/place_list.json",
               R"({"places": [{"id": "t1", "game": "Text", "gameId": "Riddle",
                               "language": "riddle"}]})");
    std::string items;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (i) items += ",";
        items += "{\"id\": \"r" + std::to_string(i) + "\", \"head\": \"谜面" + std::to_string(i) +
                 "\", \"end\": " + Quoted(answers[i]) + R"(, "tips": "", "type": ""})";
    }
    WriteAsset("GameRes/guanka/item_t1.json", "{\"items\": [" + items + "]}");
    WriteAsset("GameRes/language/riddle.csv", "KEY,CN,EN\nr0,一,one\n");
    WriteResource("AppCommon/Prefab/Game/UIWordImageText.xml", kBoardXml);
    WriteResource("AppCommon/Prefab/Game/GameFinish/UIGameWinRiddle.xml", kWinXml);
}

void GameFixture::OpenGame(Size size, int level) {
    EngineOptions options;
    options.platform = Platform::Editor;
    options.screenSize = size;
    const Path stores = BuiltEdition(edition);
    // StartEngine adds the test's folders after those listed, so they are named here as well to
    // stand ahead of the edition's stores.
    options.resourceFolders = {resourceFolder(), stores / "resources"};
    options.assetFolders = {assetFolder(), stores / "assets"};
    StartEngine(options);
    // The function asks for ColorConfig::main() at each lookup and keeps no reference to it.
    Template::SetColorNames([](const std::string& key) { return ColorConfig::main().Find(key); });

    auto root = std::make_unique<GameTestScene>();
    root->navi = &navi;
    root->firstPage = &levelsPage;
    BuildSceneRoot(std::move(root));
    RunFrames(10);

    LevelManager::main().placeLevel = 0;
    LevelManager::main().ParseGuanka();
    LevelManager::main().SetGameLevel(level);
    GameManager::main().GotoGame(&levelsPage);
    Settle();
}

void GameFixture::Settle(float seconds) {
    // The count is cut to a whole number, so a time shorter than one frame runs none.
    RunFrames(static_cast<int>(seconds / Driver::kFrameSeconds));
}

bool GameFixture::SettleUntil(float seconds, const std::function<bool()>& done) {
    const int frames = static_cast<int>(seconds / Driver::kFrameSeconds);
    // The condition is asked before each frame and once more after the last, so one that already
    // holds costs no frame, and one that comes true in the last frame still counts.
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) return true;
        RunFrames(1);
    }
    return done();
}

// Goes from letter to letter with no stop in the gaps and no check for overlaps, unlike Draw.
// `letters` must not be empty.
std::string GameFixture::DrawStraight(const std::vector<int>& letters) {
    driver().Down(LetterOnScreen(letters.front()));
    for (std::size_t i = 1; i < letters.size(); ++i) driver().Move(LetterOnScreen(letters[i]));
    // Read while the finger is still down, so this is the word before the lift is handled.
    std::string word = wheel().word();
    driver().Up(LetterOnScreen(letters.back()));
    return word;
}

UIGameWinBase* GameFixture::WonPopup() {
    PopUpManager* popups = PopUpManager::main();
    if (!popups) return nullptr;
    for (UIViewPop* pop : popups->openPopups()) {
        // The cast accepts every kind of win popup; the first open one is returned, and null when
        // there is none.
        if (auto* won = dynamic_cast<UIGameWinBase*>(pop)) return won;
    }
    return nullptr;
}

UIGameZezeRazizez& GameFixture::screen() const {
    // The cast gives null both when no game is open and when the open one is of another type, so
    // either case throws.
    auto* game = dynamic_cast<UIGameZezeRazizez*>(GameViewController::gameBase());
    if (!game) throw std::runtime_error("the game screen is not open");
    return *game;
}

LetterConnect& GameFixture::wheel() const {
    auto& game = screen();
    if (!game.game || !game.game->letterConnect) throw std::runtime_error("no wheel");
    return *game.game->letterConnect;
}

// Gives each character the lowest wheel index with that text that is not taken yet. On a wheel of
// A, B, A the word "ABA" gives 0, 1, 2: the second A passes over 0, which is in use.
std::vector<int> GameFixture::LettersOf(const std::string& word) const {
    std::vector<int> letters;
    const LetterConnect& lc = wheel();
    for (const std::string& character : utf8::Characters(word)) {
        for (int i = 0; i < lc.letterCount(); ++i) {
            const bool taken = std::find(letters.begin(), letters.end(), i) != letters.end();
            if (!taken && lc.GetItem(i)->text() == character) {
                letters.push_back(i);
                break;
            }
        }
    }
    // A character without a free letter adds nothing, so a shorter result means that the word
    // cannot be spelt.
    if (letters.size() != utf8::Characters(word).size()) {
        throw std::runtime_error("the wheel cannot spell " + word);
    }
    return letters;
}

Vec2 GameFixture::LetterOnScreen(int letter) const {
    const Vec3 point = Camera::Active()->WorldToScreenPoint(wheel().GetItemWorldPos(letter));
    // The camera counts y from the bottom and the driver from the top: on a screen 1920 high, 1500
    // becomes 420.
    return {point.x, static_cast<float>(Screen::main().height()) - point.y};
}

Vec2 GameFixture::BesideLetters() const {
    const Vec3 point = Camera::Active()->WorldToScreenPoint(wheel().transform().worldPosition());
    return {point.x, static_cast<float>(Screen::main().height()) - point.y};
}

int GameFixture::LetterAt(Vec2 onScreen) const {
    // Undoes the flip of LetterOnScreen, as the camera expects y from the bottom.
    const float flipped = static_cast<float>(Screen::main().height()) - onScreen.y;
    const Vec2 world(Camera::Active()->ScreenToWorldPoint({onScreen.x, flipped, 0}));
    const LetterConnect& lc = wheel();
    // In the wheel's order: where two letters overlap, the lower index is the one touched.
    for (int i = 0; i < lc.letterCount(); ++i) {
        const Transform& item = lc.GetItem(i)->transform();
        if (Rect::Around(Vec2(item.worldPosition()), item.size()).Contains(world)) return i;
    }
    return -1;
}

// Draws through the letters in order and lifts on the last; an empty list does nothing. It throws
// when another letter would be touched at the centre of one that is asked for, as the stroke would
// then pick the wrong letter.
void GameFixture::Draw(const std::vector<int>& letters) {
    if (letters.empty()) return;
    const auto onto = [this](int letter) {
        const Vec2 centre = LetterOnScreen(letter);
        if (LetterAt(centre) != letter) {
            throw std::runtime_error("letter " + std::to_string(letter) +
                                     " lies under another one");
        }
        return centre;
    };
    driver().Down(onto(letters.front()));
    for (std::size_t i = 1; i < letters.size(); ++i) {
        const Vec2 from = LetterOnScreen(letters[i - 1]);
        const Vec2 to = onto(letters[i]);
        // Off the letter into a gap first, as a finger goes: along the way, nearest the middle
        // first, else by the wheel's centre. Letters that touch leave none, and the finger goes
        // straight on.
        std::vector<Vec2> gaps;
        for (const float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.2f, 0.8f}) {
            // From (100, 200) to (300, 200) the first three points tried have x at 200, 180 and
            // 220.
            gaps.push_back(from + (to - from) * t);
        }
        gaps.push_back(BesideLetters());
        const auto gap =
            std::find_if(gaps.begin(), gaps.end(), [this](Vec2 at) { return LetterAt(at) < 0; });
        // LetterAt gives -1 where no letter lies, so the first such point is the gap used.
        if (gap != gaps.end()) driver().Move(*gap);
        driver().Move(to);
    }
    driver().Up(LetterOnScreen(letters.back()));
}

void GameFixture::TapObject(const std::string& name) {
    Object* target = Scene::main().Find(name);
    if (!target) throw std::runtime_error("no active object " + name);
    // The object only supplies the place; the tap itself goes to the driver as a screen point.
    const Rect rect = Driver::RectOf(*target);
    driver().Tap(rect.centre());
}

// Counts open popups whose object has exactly this name; 0 also when there is no popup manager.
int GameFixture::PopupsNamed(const std::string& name) const {
    int count = 0;
    if (PopUpManager* popups = PopUpManager::main()) {
        for (UIViewPop* pop : popups->openPopups()) {
            if (pop->object().name == name) ++count;
        }
    }
    return count;
}

}  // namespace zilun
