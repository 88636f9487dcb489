#pragma once

#include "engine/base/singleton.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/pointer.h"
#include "engine/template/template.h"
#include "framework/records/word_item_info.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class UICellWord;
class UIScrollViewDot;
class UIText;

/// The page that a strip scrolled to `x` shows: the nearest whole page, rounded half up, and never
/// past the last one.
int PageOfScroll(float x, float pageWidth, int totalPage);

/// The first page: how to join letters on the wheel.
class UIHowToPlayPage0 : public UIView {
public:
    void LayOut() override;

    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    Handle<Image> imageBg;
    Handle<Image> imageGuide;
    Handle<Object> objTitlePlaque;
    Handle<Object> objDetailPlaque;
    float width = 0;
    float heigt = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { LayOut(); }

private:
    Vec2 guideRest_{0};
};

/// The second page: answer rows, with a sample open row and a sample locked row on list levels.
class UIHowToPlayPage1 : public UIView {
public:
    static constexpr const char* PREFAB_CELL_WORD = "AppCommon/Prefab/Game/UICellWord";

    void LayOut() override;
    UICellWord* AddItem(int idx) const;

    Handle<UIText> textTitle;
    Handle<UIText> textDetail;
    Handle<Object> objCell;
    Prefab<UICellWord> cellItemPrefab;
    Handle<UICellWord> cellItem0;
    Handle<UICellWord> cellItem1;
    Handle<Object> objTitlePlaque;
    Handle<Object> objDetailPlaque;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Vec2 cellsRest_{0};
};

/// The paged how-to-play panel: it drops in from above and snaps to the nearest page.
class UIHowToPlayController : public UIView {
public:
    void LayOut() override;
    void ShowAction();
    void ScrollViewValueChanged();
    int GetScrollViewPage() const;
    void SetScrollViewPage(int page) const;
    void OnScrollViewDrag(const PointerEvent& eventData, int status) const;
    void OnClickBtnBack();

    Handle<Image> imageBoard;
    Handle<Image> imageBg;
    Handle<Object> objContent;
    Handle<Object> objScrollView;
    Handle<Object> objScrollViewContent;
    Handle<UIHowToPlayPage0> uiPage0;
    Handle<UIHowToPlayPage1> uiPage1;
    Handle<UIScrollViewDot> uiScrollDot;
    Handle<ScrollView> scrollRect;
    int totalPage = 2;
    int indexPage = 0;
    float action_time = 0.5f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

class HowToPlayViewController : public PopViewController,
                                public Singleton<HowToPlayViewController> {
public:
    static constexpr const char* PREFAB = "AppCommon/Prefab/HowToPlay/UIHowToPlayController";

    void Init();
    void ViewDidLoad() override;

    Prefab<UIHowToPlayController> uiControllerPrefab;
    Handle<UIHowToPlayController> uiController;
};

}  // namespace zilun
