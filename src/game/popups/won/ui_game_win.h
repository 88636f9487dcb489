#pragma once

#include <vector>

#include "engine/template/template.h"
#include "game/popups/base/ui_game_pop_base.h"

namespace zilun {

class UIButtonWord;

/// An idiom won: its meaning and its source on two tabs, with its pronunciation.
class UIGameWinIdiom : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;
    void UpdateSegment();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override;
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
};

/// A riddle won: question, answer and category.
class UIGameWinRiddle : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override;
};

/// A two-part saying won: both halves.
class UIGameWinXiehouyu : public UIGameWinBase {
public:
    void UpdateText(const ItemInfoPtr& tab) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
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
};

}  // namespace zilun
