#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/template/template.h"
#include "game/popups/base/ui_game_pop_base.h"

namespace zilun {

class UIButtonWord;
class UIText;

/// An idiom won: its meaning and its source on two tabs, with its pronunciation.
class UIGameWinIdiom : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;
    void UpdateSegment();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override;
    std::vector<std::string> TabBodies() const override;
};

/// A children's level won: a word of praise.
class UIGameWinKids : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override { return LoveStore::Selector(); }
};

/// A poem won: its facts, lines, translation, appreciation and source on five tabs. Closing keeps
/// the finished board on screen.
class UIGameWinPoem : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;
    void UpdateSegment();
    void OnClickBtnClose() override { Close(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override { return LoveStore::Selector(); }
    std::vector<std::string> TabBodies() const override;
};

/// The base of the two-part pop-ups (riddle and saying). Where the template has an answer plaque,
/// the first part stays in the body and the answer stands out on the plaque beneath it, with the
/// category under it; otherwise the body holds all the parts, a line each.
class UIGameWinTwoPart : public UIGameWinBase {
public:
    void LayOut() override;

    Handle<UIText> textAnswer;
    Handle<UIText> textCategory;

    static constexpr float kAnswerGap = 28;
    static constexpr float kPlaqueHeight = 150;
    static constexpr float kPlaquePadding = 72;
    static constexpr float kCategoryHeight = 72;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    /// Fills the body, or the body, plaque and category line.
    void ShowParts(const std::string& head, const std::string& end,
                   const std::optional<std::string>& category);
    float BelowBodyHeight() const override;
    /// The question's longest line or the answer's plaque, whichever is wider.
    float BodyContentWidth() const override;

private:
    bool HasPlaque() const { return static_cast<bool>(textAnswer); }
    /// The answer's plaque at the answer's size.
    float PlaqueWidth() const;
    bool ShowsCategory() const;
};

/// A riddle won: question, answer and category.
class UIGameWinRiddle : public UIGameWinTwoPart {
public:
    void UpdateText(const ItemInfoPtr& tab) override;

protected:
    LoveStore love() const override;
};

/// A two-part saying won: both halves.
class UIGameWinXiehouyu : public UIGameWinTwoPart {
public:
    void UpdateText(const ItemInfoPtr& tab) override;

protected:
    LoveStore love() const override;
};

/// A word-collect level or a crossword won: the words found, each a button to its details.
class UIGameWinWord : public UIGameWinBase {
public:
    void LayOut() override;
    /// Makes one button for each answer of the level.
    void UpdateItem();

    Handle<Object> objWord;
    Prefab<UIButtonWord> uiButtonWordPrefab;
    std::vector<Handle<UIButtonWord>> listWord;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    Object* BodyObject() const override { return objWord.get(); }
    /// The rows of word buttons in use.
    float BodyContentHeight() const override;
    /// The grid of words keeps the card's full width.
    float BodyContentWidth() const override { return 0; }
};

}  // namespace zilun
