#pragma once

#include <string>
#include <vector>

#include "engine/template/template.h"
#include "framework/ui/alert/ui_view_alert.h"
#include "game/board/base/ui_word_content_base.h"
#include "game/flow/ui_game_base.h"
#include "game/partner/ui_letter_connect.h"
#include "game/wheel/letter_connect.h"

namespace zilun {

class GameZezeRazizez;
class UIButton;
class UIImage;
class UIText;

/// The game screen: it builds each level (the place's table, the level, the wheel in the world,
/// the board of the level's type and the title), passes the wheel's right words to the board,
/// ends a solved level with the won sequence, and runs the coin counter, the tips and the shuffle.
///
/// The won sequence runs at most once for each build of a level: a word found again, or a tip,
/// while it is pending changes nothing, and one still pending when the next level is built never
/// runs.
class UIGameZezeRazizez : public UIGameBase,
                          public ILetterConnectDelegate,
                          public IUILetterConnectDelegate,
                          public IUIWordContentBaseDelegate {
public:
    static constexpr const char* kPrefabFillBox = "AppCommon/Prefab/Game/UIWordFillBox";
    static constexpr const char* kPrefabImageText = "AppCommon/Prefab/Game/UIWordImageText";
    static constexpr const char* kPrefabAnswer = "AppCommon/Prefab/Game/UIWordAnswer";
    static constexpr const char* kPrefabCrossword = "AppCommon/Prefab/Game/UIWordCrossword";
    static constexpr const char* kWorldBg = "App/UI/Bg/GameBg";
    static constexpr const char* kWinPrefab = "AppCommon/Prefab/Game/GameFinish/UIGameWin";
    static constexpr const char* kWinPrefabApp = "App/Prefab/Game/GameFinish/UIGameWin";

    void UpdateGuankaLevel(int level) override;
    void LayOut() override;
    UIWordContentBase* board() const override { return uiWordContent.get(); }

    void UpdateLevelTitle() const;
    /// The partner's bubble and buttons go round the wheel's disc as the player sees it.
    void PlacePartnerOverWheel() const;
    void UpdateGold() const;
    void OnGameWin() { DoGameWin(false); }
    /// The won pop-up of the place's family, or the app's own when that cannot be loaded; the
    /// level is then stored, paid and advertised unless `istips`. With neither template a won
    /// level moves on to the next.
    void DoGameWin(bool istips);
    void OnNotEnoughGold(bool isUpdate);
    void OnUIViewAlertFinished(UIViewAlert& alert, bool isYes);
    void OnClickGold() { ShowShop(); }
    void ShowShop();

    /// The board template for a level's game type; none for an unknown type.
    const Prefab<UIWordContentBase>* BoardPrefabFor(const std::string& gameType) const;

    void OnLetterConnectDidRightAnswer(LetterConnect& lc, int idx) override;
    void OnLetterConnectDidUpdateItem(LetterConnect& lc,
                                      const std::vector<int>& itemIndex) override;
    void OnUILetterConnectDidAgain(UILetterConnect& ui) override;
    void OnUILetterConnectDidTips(UILetterConnect& ui) override;
    void UIWordContentBaseDidBackWord(UIWordContentBase& /*ui*/,
                                      const std::string& /*word*/) override {}
    void UIWordContentBaseDidTipsWord(UIWordContentBase& /*ui*/,
                                      const std::string& /*word*/) override {}

    /// The won sequence is due or has run for the level now built.
    bool isWinPending() const { return winPending_; }
    bool hasWon() const { return won_; }

    Handle<Object> objTopbar;
    Handle<Object> objLayoutBtn;
    Handle<UIButton> btnTitle;
    Handle<UILetterConnect> uiLetterConnect;
    Prefab<GameZezeRazizez> gamePrefab;
    Handle<Object> objGoldBar;
    Handle<UIImage> imageGoldBg;
    Handle<UIText> textGold;
    Handle<UIText> textTitle;
    Handle<GameZezeRazizez> game;
    float adBannerHeightCanvas = 0;
    int indexAnswer = 0;
    Handle<UIWordContentBase> uiWordContent;
    Prefab<UIWordContentBase> uiWordFillBoxPrefab;
    Prefab<UIWordContentBase> uiWordAnswerPrefab;
    Prefab<UIWordContentBase> uiWordImageTextPrefab;
    Prefab<UIWordContentBase> uiWordCrosswordPrefab;
    /// The board, when it is the answer list.
    Handle<UIWordContentBase> uiWordAnswer;
    /// The coin counter is as wide as its text plus this, for the coin and the ends of the bar.
    float goldBarPadding = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// The first of the family's won template and the app's own that loads; blank for neither.
    static std::string WonPrefabPath(const std::string& gameId);

    int build_ = 0;  ///< Counts level builds, so that a win pending from an earlier one is void.
    bool winPending_ = false;
    bool won_ = false;
    bool covered_ = false;  ///< Another screen or pop-up lay over this one last frame.
};

}  // namespace zilun
