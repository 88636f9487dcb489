/*
 * Binds the buttons of the home's bars to the shared home actions and arranges them. At creation a
 * bar applies the visibility rules, and layout comes after that, so a hidden button can be left
 * out of the arrangement. The side bar sets the rows and columns of a grid, while the centre bar
 * collects its active companions, asks PlaceCenterBar for positions and applies them.
 * PlaceCenterBar works on plain sizes and touches no view.
 */
#include "screens/home/bars/ui_home_bars.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "screens/home/actions/home_actions.h"

namespace zilun {

// The strings are the names a template uses for these members, so a member can be renamed in C++
// while its string has to stay as the templates spell it.
ZILUN_COMPONENT(UIHomeBar, UIView) {
    schema.Field("btnShare", &UIHomeBar::btnShare);
    schema.Field("btnSetting", &UIHomeBar::btnSetting);
    schema.Field("btnMore", &UIHomeBar::btnMore);
    schema.Field("btnAdVideo", &UIHomeBar::btnAdVideo);
    schema.Field("btnMusic", &UIHomeBar::btnMusic);
    schema.Field("btnSound", &UIHomeBar::btnSound);
    schema.Field("btnLearn", &UIHomeBar::btnLearn);
    schema.Field("btnAddLove", &UIHomeBar::btnAddLove);
    schema.Field("btnPlay", &UIHomeBar::btnPlay);
    schema.Handler("OnClickBtnMusic", &UIHomeBar::OnClickBtnMusic);
    schema.Handler("OnClickBtnSound", &UIHomeBar::OnClickBtnSound);
    schema.Handler("OnClickBtnSetting", &UIHomeBar::OnClickBtnSetting);
    schema.Handler("OnClickBtnMore", &UIHomeBar::OnClickBtnMore);
    schema.Handler("OnClickBtnShare", &UIHomeBar::OnClickBtnShare);
    schema.Handler("OnClickBtnAdVideo", &UIHomeBar::OnClickBtnAdVideo);
    schema.Handler("OnClickBtnPlay", &UIHomeBar::OnClickBtnPlay);
    schema.Handler("OnClickBtnAddLove", &UIHomeBar::OnClickBtnAddLove);
    schema.Handler("OnClickBtnLearn", &UIHomeBar::OnClickBtnLearn);
}

ZILUN_COMPONENT(UIHomeTopBar, UIHomeBar) {}
ZILUN_COMPONENT(UIHomeSideBar, UIHomeBar) {}
ZILUN_COMPONENT(UIHomeCenterBar, UIHomeBar) {}

namespace {

// Null when the bar carries no grid. The flag is cleared before the grid is handed out, so both
// the child count and the grid's layout in LayOut run with it off.
LayOutGrid* GridOf(UIView& bar) {
    auto* grid = bar.object().Get<LayOutGrid>();
    if (grid) grid->enableHide = false;
    return grid;
}

}  // namespace

// The setting flips even if the bar holds no such button; just the repaint is skipped.
void UIHomeBar::OnClickBtnMusic() const { home_actions::ToggleMusic(btnMusic.get()); }
void UIHomeBar::OnClickBtnSound() const { home_actions::ToggleSound(btnSound.get()); }
void UIHomeBar::OnClickBtnSetting() const {
    if (callbackSetting) {
        callbackSetting();
    } else {
        // With null for the delegate, this bar is not told when the settings close and does not
        // repaint its switches then.
        home_actions::ShowSetting(nullptr);
    }
}
void UIHomeBar::OnClickBtnMore() { home_actions::ShowMore(); }
void UIHomeBar::OnClickBtnShare() { home_actions::ShowShare(); }
void UIHomeBar::OnClickBtnAdVideo() { home_actions::ShowAdVideo(); }
void UIHomeBar::OnClickBtnAddLove() { home_actions::OpenLove(*this); }

void UIHomeBar::OnClickBtnPlay() {
    LOG_DEBUG("OnClickBtnPlay");
    home_actions::Play(*this);
}

void UIHomeBar::UpdateBtns() const {
    home_actions::UpdateBtnMusic(btnMusic.get());
    home_actions::UpdateBtnSound(btnSound.get());
}

void UIHomeBar::ApplyMoreAndShareRules() const {
    // Hides but never shows, so a button that the template keeps off stays off. The share button
    // below is set both ways.
    if (home_actions::HidesMore()) SetActive(btnMore.get(), false);
    SetActive(btnShare.get(), home_actions::ShowsShare());
}

void UIHomeTopBar::OnCreate() {
    UIHomeBar::OnCreate();
    ApplyMoreAndShareRules();
    SetActive(btnAdVideo.get(), home_actions::ShowsAdVideo());
    UpdateBtns();
}

void UIHomeSideBar::OnCreate() {
    UIHomeBar::OnCreate();
    ApplyMoreAndShareRules();
}

void UIHomeSideBar::OnFirstFrame() {
    UpdateBtns();
    LayOut();
}

void UIHomeSideBar::LayOut() {
    UIView::LayOut();
    if (LayOutGrid* grid = GridOf(*this)) {
        // At least 1, so an empty bar does not give the grid zero rows or columns. Four children
        // make 1 row by 4 columns in landscape and 4 by 1 in portrait.
        const int n = std::max(1, grid->GetChildCount(false));
        const bool landscape = app_links::IsLandscape();
        grid->row = landscape ? 1 : n;
        grid->col = landscape ? n : 1;
        grid->LayOut();
    }
    UIView::LayOut();
}

void UIHomeCenterBar::OnCreate() {
    UIHomeBar::OnCreate();
    // Hidden before the first layout, which counts active buttons alone, so it takes no room
    // beside the seal.
    SetActive(btnLearn.get(), false);
    SetActive(btnAdVideo.get(), home_actions::ShowsAdVideo());
    if (!home_actions::ShowsLove()) SetActive(btnAddLove.get(), false);
}

void UIHomeCenterBar::OnFirstFrame() {
    LayOut();
    // LayOut reads the buttons' sizes and active states, so the second pass takes in what changed
    // during the first tenth of a second.
    CallAfter(0.1f, [this] { LayOut(); });
}

CenterBarPlacement PlaceCenterBar(Vec2 play, Vec2 companion, int count, bool landscape, float gap) {
    CenterBarPlacement out;
    // With no companions the bar is just as large as the seal.
    if (count <= 0) {
        out.size = play;
        return out;
    }
    const float n = static_cast<float>(count);
    if (landscape && count == 2) {
        // Seal in the middle, one companion on either side, their centres level.
        const float side = play.x / 2 + gap + companion.x / 2;
        // A 200 by 200 seal, 100 by 80 companions and a gap of 40 give a bar of 480 by 200 with
        // companions at x -190 and 190.
        out.size = {play.x + 2 * (gap + companion.x), std::max(play.y, companion.y)};
        out.companions = {{-side, 0}, {side, 0}};
        return out;
    }
    // The seal on top, the companions in a centred row beneath it.
    const float row = n * companion.x + (n - 1) * gap;
    // The same sizes with two companions in portrait: the row is 240 wide and the bar 240 by 320.
    // The seal stands at y 60 and the companions at x -70 and 70, y -120, which leaves 40 between
    // seal and row. One companion, or three, are stacked this way in landscape too.
    out.size = {std::max(play.x, row), play.y + gap + companion.y};
    out.play = {0, out.size.y / 2 - play.y / 2};
    for (int i = 0; i < count; ++i) {
        const float x = -row / 2 + companion.x / 2 + static_cast<float>(i) * (companion.x + gap);
        out.companions.emplace_back(x, -out.size.y / 2 + companion.y / 2);
    }
    return out;
}

void UIHomeCenterBar::LayOut() {
    UIView::LayOut();
    UIButton* play = btnPlay.get();
    if (!play) return;
    std::vector<Transform*> companions;
    // This order is the order from left to right.
    for (UIButton* button : {btnAddLove.get(), btnAdVideo.get(), btnLearn.get()}) {
        if (button && button->object().isActive()) companions.push_back(&button->transform());
    }
    // The first companion's size stands for all of them, so companions of different sizes would be
    // spaced by the first.
    const Vec2 side = companions.empty() ? Vec2(0) : companions.front()->size();
    const CenterBarPlacement placement =
        PlaceCenterBar(play->transform().size(), side, static_cast<int>(companions.size()),
                       app_links::IsLandscape(), kGap);
    transform().SetSize(placement.size);
    const auto put = [](Transform& rect, Vec2 at) {
        // PlaceCenterBar measures from the bar's centre to a button's centre, so anchors and pivot
        // must both be central for its numbers to hold.
        rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
        rect.anchoredPosition = at;
    };
    put(play->transform(), placement.play);
    for (size_t i = 0; i < companions.size(); ++i) put(*companions[i], placement.companions[i]);
    UIView::LayOut();
}

}  // namespace zilun
