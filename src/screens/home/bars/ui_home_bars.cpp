#include "screens/home/bars/ui_home_bars.h"

#include "engine/base/log.h"
#include "engine/template/schema.h"
#include "framework/app/config/config.h"
#include "framework/app/scene/screen_router.h"
#include "framework/layout/layouts/lay_out_grid.h"
#include "framework/ui/view/app_links.h"
#include "framework/ui/widgets/ui_button.h"
#include "screens/home/actions/home_actions.h"

namespace zilun {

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

LayOutGrid* GridOf(UIView& bar) {
    auto* grid = bar.object().Get<LayOutGrid>();
    if (grid) grid->enableHide = false;
    return grid;
}

}  // namespace

void UIHomeBar::OnClickBtnMusic() { home_actions::ToggleMusic(btnMusic.get()); }
void UIHomeBar::OnClickBtnSound() { home_actions::ToggleSound(btnSound.get()); }
// The bars' settings pop-up has no listener, so their switches keep their look until the home is
// built again.
void UIHomeBar::OnClickBtnSetting() { home_actions::ShowSetting(nullptr); }
void UIHomeBar::OnClickBtnMore() { home_actions::ShowMore(); }
void UIHomeBar::OnClickBtnShare() { home_actions::ShowShare(); }
void UIHomeBar::OnClickBtnAdVideo() { home_actions::ShowAdVideo(); }
void UIHomeBar::OnClickBtnAddLove() { home_actions::OpenLove(*this); }

void UIHomeBar::OnClickBtnPlay() {
    LOG_DEBUG("OnClickBtnPlay");
    home_actions::Play(*this);
}

void UIHomeBar::UpdateBtns() {
    home_actions::UpdateBtnMusic(btnMusic.get());
    home_actions::UpdateBtnSound(btnSound.get());
}

void UIHomeBar::ApplyMoreAndShareRules() {
    if (home_actions::HidesMore()) SetActive(btnMore.get(), false);
    SetActive(btnShare.get(), home_actions::ShowsShare());
}

void UIHomeTopBar::OnCreate() {
    UIHomeBar::OnCreate();
    ApplyMoreAndShareRules();
    SetActive(btnAdVideo.get(), home_actions::ShowsAdVideo());
    UpdateBtns();
}

void UIHomeTopBar::OnClickBtnShare() {
    if (!Config::main().APP_FOR_KIDS()) {
        home_actions::ShowShare();
        return;
    }
    ScreenRouter::main().ShowParentGate([] { home_actions::ShowShare(); });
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
    SetActive(btnLearn.get(), false);
    SetActive(btnAdVideo.get(), home_actions::ShowsAdVideo());
    if (!home_actions::ShowsLove()) SetActive(btnAddLove.get(), false);
}

void UIHomeCenterBar::OnFirstFrame() {
    LayOut();
    CallAfter(0.1f, [this] { LayOut(); });
}

void UIHomeCenterBar::LayOut() {
    UIView::LayOut();
    if (LayOutGrid* grid = GridOf(*this)) {
        const int n = std::max(1, grid->GetChildCount(false));
        const bool landscape = app_links::IsLandscape();
        // Two by two in portrait; fewer than three buttons keep to one row, so that the play
        // seal stays in the middle rather than in the corner of an empty square.
        const bool square = !landscape && n > 2;
        grid->row = square ? 2 : 1;
        grid->col = square ? 2 : n;
        const float side = btnPlay ? btnPlay->transform().width() : 0;
        transform().SetHeight((side + grid->space.y) * static_cast<float>(grid->row));
        grid->LayOut();
    }
    UIView::LayOut();
}

}  // namespace zilun
