#pragma once

#include <functional>

#include "engine/base/singleton.h"
#include "engine/template/template.h"
#include "framework/ui/controller/pop_view_controller.h"
#include "framework/ui/view/ui_view.h"

namespace zilun {

class Image;
class UIParentGate;
class UIText;

/// Told only after a right answer, with `isLongPress` true.
using OnUIParentGateDidCloseDelegate = std::function<void(UIParentGate& ui, bool isLongPress)>;

/// The two factors of a gate question and the product that opens it.
struct GateQuestion {
    int factor0 = 3;
    int factor1 = 4;
    int product() const { return factor0 * factor1; }
    /// Three to nine times four to nine, so that every answer takes exactly two keys.
    static GateQuestion Draw();
    /// "7X8=".
    std::string text() const;
};

/// The question-and-pad view of the parent gate.
class UIParentGate : public UIView {
public:
    static constexpr const char* IMAGE_DIR = "Common/UI/ParentGate";
    static constexpr const char* IMAGE_LOGO_BG = "Common/UI/ParentGate/LogoBg";
    static constexpr const char* IMAGE_LOGO = "Common/UI/ParentGate/Logo";
    static constexpr const char* IMAGE_NUM_BOARD_BG = "Common/UI/ParentGate/NumBoardBg";
    static constexpr const char* IMAGE_NUM_BG = "Common/UI/ParentGate/NumBg";
    static constexpr const char* IMAGE_NUM_RESULT_BG = "Common/UI/ParentGate/ResultBg";
    static constexpr const char* IMAGE_STATUS_OK = "Common/UI/ParentGate/StatusOk";
    static constexpr const char* IMAGE_STATUS_FAIL = "Common/UI/ParentGate/StatusFail";
    static constexpr float kOkSeconds = 0.5f;
    static constexpr float kFailSeconds = 1.0f;
    static constexpr float kMaxKeySize = 160;

    /// Copies the key's digit into the next answer box and judges the answer after two.
    void OnClickImageNum(int key);
    void OnClickBtnBack();
    void OnResultOk();
    void OnResultFail();
    void LayOut() override;
    static UIText* GetImageText(const Object* image);
    /// Asks a new question and empties the answer boxes.
    void NewQuestion(GateQuestion question);

    Handle<Object> objContent;
    Handle<Object> objLogo;
    Handle<Object> objNum;
    Handle<Object> objMathResult;
    Handle<Object> objNumBoard;
    Handle<Image> imageLogoBg;
    Handle<Image> imageLogo;
    Handle<Image> imageResult0;
    Handle<Image> imageResult1;
    Handle<Image> imageStatus;
    Handle<Image> imageNumBoardBg;
    Handle<Image> imageNum[10];
    Handle<UIText> textTitle;
    Handle<UIText> textMath;

    GateQuestion question;
    int indexInputNum = 0;
    int totalInputNum = 2;
    Handle<UIText> textResult0;
    Handle<UIText> textResult1;
    /// While the ok or fail mark shows, keys are ignored: the answer is already judged.
    bool isJudging = false;
    OnUIParentGateDidCloseDelegate callbackClose;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The parent gate of children's builds: guarded actions go on only after a right answer.
class ParentGateViewController : public PopViewController,
                                 public Singleton<ParentGateViewController> {
public:
    static constexpr const char* PREFAB = "Common/Prefab/ParentGate/UIParentGate";

    void Init();
    void ViewDidLoad() override;
    void CreateUI();

    Prefab<UIParentGate> uiPrefab;
    Handle<UIParentGate> ui;
    /// Stored by the caller before showing the gate, read back in its handler.
    int index = 0;
};

/// Shows the gate and runs `passed` after a right answer; closing the gate drops it.
void ShowParentGate(std::function<void()> passed);

}  // namespace zilun
