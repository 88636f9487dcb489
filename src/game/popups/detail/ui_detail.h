#pragma once

#include "game/cells/word_detail_view.h"
#include "game/popups/base/ui_game_pop_base.h"

namespace zilun {

/// A favourite idiom again: its meaning and source on two tabs, shown 0.1 s after it is handed
/// over.
class UIDetailIdiom : public UIDetailBase {
public:
    void UpdateItem(const WordItemInfoPtr& info) override;
    void UpdateText(const ItemInfoPtr& tab) override;
    void UpdateSegment();
    void UpdateItemInternal();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override;
    std::vector<std::string> TabBodies() const override { return IdiomTabBodies(); }
};

/// The base of the riddle and saying details: the favourite's parts, a line each, in the body.
class UIDetailTwoPart : public UIDetailBase {
public:
    void UpdateItem(const WordItemInfoPtr& info) override { UpdateText(info); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

/// A favourite riddle again: question, answer and category.
class UIDetailRiddle : public UIDetailTwoPart {
public:
    void UpdateText(const ItemInfoPtr& info) override;

protected:
    LoveStore love() const override;
};

/// A favourite saying again: both halves.
class UIDetailXiehouyu : public UIDetailTwoPart {
public:
    void UpdateText(const ItemInfoPtr& info) override;

protected:
    LoveStore love() const override;
};

/// A word of a won level with its dictionary entry: translation and change. It is laid out as
/// every game pop-up is.
class UIWordDetail : public UIGamePopBase, public IWordDetailView {
public:
    void UpdateItem(const WordItemInfoPtr& info) override;
    void UpdateText(const ItemInfoPtr& tab) override;
    void OnClickBtnAdd() { OnClickBtnAddLove(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    LoveStore love() const override { return LoveStore::Selector(); }
};

}  // namespace zilun
