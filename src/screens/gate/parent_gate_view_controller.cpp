/*
 * Asks a multiplication question and runs a guarded action only after the right product is
 * entered. ShowParentGate opens the controller, which creates the view, and then hands the view
 * its callback. Key presses fill two answer boxes; the second press judges the answer and starts a
 * timer that ends in OnResultOk or OnResultFail. A wrong answer returns to the same question,
 * while going back drops the callback without calling it. The isJudging flag closes the pad
 * between the second key and the end of the timer.
 */
#include "screens/gate/parent_gate_view_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/scene/object.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/device/device.h"
#include "framework/app/language/language.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "framework/ui/controller/screen_view.h"
#include "framework/ui/widgets/ui_text.h"

namespace zilun {

ZILUN_COMPONENT(UIParentGate, UIView) {
    schema.Field("objContent", &UIParentGate::objContent);
    schema.Field("objLogo", &UIParentGate::objLogo);
    schema.Field("objNum", &UIParentGate::objNum);
    schema.Field("objMathResult", &UIParentGate::objMathResult);
    schema.Field("objNumBoard", &UIParentGate::objNumBoard);
    schema.Field("imageLogoBg", &UIParentGate::imageLogoBg);
    schema.Field("imageLogo", &UIParentGate::imageLogo);
    schema.Field("imageResult0", &UIParentGate::imageResult0);
    schema.Field("imageResult1", &UIParentGate::imageResult1);
    schema.Field("imageStatus", &UIParentGate::imageStatus);
    schema.Field("imageNumBoardBg", &UIParentGate::imageNumBoardBg);
    schema.Field("textTitle", &UIParentGate::textTitle);
    schema.Field("textMath", &UIParentGate::textMath);
    // Ten numbered names map onto one array, so these names, the handler names and the size of
    // imageNum must change together.
    static const char* const kKeys[10] = {"imageNum0", "imageNum1", "imageNum2", "imageNum3",
                                          "imageNum4", "imageNum5", "imageNum6", "imageNum7",
                                          "imageNum8", "imageNum9"};
    static const char* const kHandlers[10] = {
        "OnClickImageNum0", "OnClickImageNum1", "OnClickImageNum2", "OnClickImageNum3",
        "OnClickImageNum4", "OnClickImageNum5", "OnClickImageNum6", "OnClickImageNum7",
        "OnClickImageNum8", "OnClickImageNum9"};
    for (int k = 0; k < 10; ++k) {
        // Capturing k by value gives each reader and handler its own digit; a reference would
        // outlive the loop variable.
        schema.Custom(kKeys[k], [k](UIParentGate& self, const FieldValue& value) {
            value.Read(self.imageNum[k]);
        });
        schema.Handler(kHandlers[k], [k](UIParentGate& self) { self.OnClickImageNum(k); });
    }
    schema.Handler("OnClickBtnBack", &UIParentGate::OnClickBtnBack);
}

GateQuestion GateQuestion::Draw() {
    GateQuestion q;
    // The upper bound is exclusive. The products run from 3 x 4 = 12 to 9 x 9 = 81, always two
    // digits, which the two boxes and totalInputNum rely on.
    q.factor0 = Random::main().Range(3, 10);
    q.factor1 = Random::main().Range(4, 10);
    return q;
}

std::string GateQuestion::text() const { return fmt::format("{}X{}=", factor0, factor1); }

// Finds the label by the child name "Text", so renaming that child in the prefab makes this return
// null.
UIText* UIParentGate::GetImageText(const Object* image) {
    if (!image) return nullptr;
    Object* text = image->FindChild("Text");
    return text ? text->Get<UIText>() : nullptr;
}

void UIParentGate::OnCreate() {
    UIView::OnCreate();
    // Looked up before NewQuestion, which empties these two labels.
    textResult0 = GetImageText(imageResult0 ? &imageResult0->object() : nullptr);
    textResult1 = GetImageText(imageResult1 ? &imageResult1->object() : nullptr);
    if (imageLogoBg) TextureUtil::UpdateImageTexture(*imageLogoBg, IMAGE_LOGO_BG, false);
    if (imageLogo) TextureUtil::UpdateImageTexture(*imageLogo, IMAGE_LOGO, true);
    // The tray and the boxes keep their corners when stretched.
    if (imageNumBoardBg) {
        TextureUtil::UpdateImageTexture(*imageNumBoardBg, IMAGE_NUM_BOARD_BG, false,
                                        Border{40, 40, 40, 40});
    }
    for (Image* box : {imageResult0.get(), imageResult1.get()}) {
        if (box) {
            TextureUtil::UpdateImageTexture(*box, IMAGE_NUM_RESULT_BG, false,
                                            Border{32, 32, 32, 32});
        }
    }
    if (imageStatus) TextureUtil::UpdateImageTexture(*imageStatus, IMAGE_STATUS_OK, false);
    for (const Handle<Image>& key : imageNum) {
        if (key) TextureUtil::UpdateImageTexture(*key, IMAGE_NUM_BG, false);
    }
    NewQuestion(GateQuestion::Draw());
}

// Resets all the input state for a question, whether fresh or repeated. The parameter is a copy,
// so OnResultFail can pass the member itself.
void UIParentGate::NewQuestion(GateQuestion q) {
    question = q;
    indexInputNum = 0;
    totalInputNum = 2;
    // Reopens the pad, which stays closed from the second key until this point.
    isJudging = false;
    SetActive(imageStatus.get(), false);
    if (textMath) textMath->SetText(question.text());
    if (textResult0) textResult0->SetText("");
    if (textResult1) textResult1->SetText("");
}

void UIParentGate::OnFirstFrame() {
    if (textTitle) textTitle->SetText(Language::main().GetString("STR_PARENTGATE"));
    LayOut();
}

void UIParentGate::OnFrame() {
    UIViewController* con = controller();
    if (con && con->IsBackKeyForMe()) OnClickBtnBack();
}

// The key must be 0 to 9, since it indexes imageNum unchecked. The digit comes from the key's
// label, with the index used only when there is no label, so the answer matches what the user
// sees.
void UIParentGate::OnClickImageNum(int key) {
    if (isJudging) return;
    const UIText* digit = GetImageText(imageNum[key] ? &imageNum[key]->object() : nullptr);
    const std::string text = digit ? digit->text() : std::to_string(key);
    // The first press goes to the tens box and the second to the units box.
    UIText* box = indexInputNum == 0 ? textResult0.get() : textResult1.get();
    if (box) box->SetText(text);
    ++indexInputNum;
    if (indexInputNum < totalInputNum) return;
    indexInputNum = 0;
    // The answer is read back from the boxes: for 7X8=, keys 5 and 6 give 5 * 10 + 6 = 56, which
    // equals the product.
    const int answer = Common::String2Int(textResult0 ? textResult0->text() : "") * 10 +
                       Common::String2Int(textResult1 ? textResult1->text() : "");
    // Set before the timers start, so that further presses can neither change the boxes nor start
    // a second judgement.
    isJudging = true;
    SetActive(imageStatus.get(), true);
    const bool right = answer == question.product();
    if (imageStatus) {
        TextureUtil::UpdateImageTexture(*imageStatus, right ? IMAGE_STATUS_OK : IMAGE_STATUS_FAIL,
                                        false);
    }
    if (right) {
        // The delay leaves the mark visible for a moment; a wrong answer shows it for 1 second, a
        // right one for half a second.
        CallAfter(kOkSeconds, [this] { OnResultOk(); });
    } else {
        CallAfter(kFailSeconds, [this] { OnResultFail(); });
    }
}

void UIParentGate::OnResultOk() {
    // The handler may show another gate, which replaces this view's callback: take it first.
    OnUIParentGateDidCloseDelegate callback = std::move(callbackClose);
    // A moved-from std::function is valid but unspecified, so it is emptied explicitly.
    callbackClose = nullptr;
    if (callback) callback(*this, true);
    ParentGateViewController::main().Close();
}

// Passes the current question again: the boxes are emptied but the factors stay the same.
void UIParentGate::OnResultFail() { NewQuestion(question); }

void UIParentGate::OnClickBtnBack() {
    // Dropped uncalled, so the guarded action does not run. A result timer that still fires
    // afterwards finds no callback either.
    callbackClose = nullptr;
    ParentGateViewController::main().Close();
}

void UIParentGate::LayOut() {
    UIView::LayOut();
    const Vec2 size = transform().size();
    // The content takes 80 percent of the view each way, and the logo and pad areas below divide
    // that between them.
    const float w = 0.8f * size.x;
    const float h = 0.8f * size.y;
    if (objContent) objContent->transform().SetSize({w, h});
    if (objLogo && objNum) {
        Transform& logo = objLogo->transform();
        Transform& num = objNum->transform();
        // Landscape puts the logo in the left third. With w = 900 it is 300 wide at x = -300,
        // covering -450 to -150, and the pad is 600 wide at x = 150, covering -150 to 450, if both
        // are anchored at the centre.
        if (Device::isLandscape()) {
            logo.SetSize({w / 3, h});
            logo.anchoredPosition = {w / 6 - w / 2, 0};
            num.SetSize({2 * w / 3, h});
            num.anchoredPosition = {w / 2 - w / 3, 0};
        } else {
            // Portrait stacks them in equal halves: with h = 800 each is 400 high, the logo
            // centred at 200 and the pad at -200.
            logo.SetSize({w, h / 2});
            logo.anchoredPosition = {0, h / 4};
            num.SetSize({w, h / 2});
            num.anchoredPosition = {0, -h / 4};
        }
    }
    // Applies the new area sizes before the key board is measured below.
    UIView::LayOut();
    // Ten keys in two rows of five, as large as the pad allows up to a fixed size.
    if (objNumBoard) {
        const Vec2 pad = objNumBoard->transform().size();
        // A board of 700 by 300 allows min(140, 150, 160) = 140; one of 1000 by 500 allows 200 and
        // 250, so the limit of 160 decides.
        const float side = std::min({pad.x / 5, pad.y / 2, kMaxKeySize});
        for (const Handle<Image>& key : imageNum) {
            if (key) key->transform().SetSize(Vec2(side));
        }
        UIView::LayOutObj(*objNumBoard);
    }
    if (imageLogo && objLogo && imageLogo->sprite.texture) {
        const Vec2 area = objLogo->transform().size();
        const auto& tex = *imageLogo->sprite.texture;
        // Fits the picture into 70 percent of its area each way: an area of 300 by 600 leaves a
        // box of 210 by 420.
        const float s =
            Common::GetBestFitScale(static_cast<float>(tex.width()),
                                    static_cast<float>(tex.height()), 0.7f * area.x, 0.7f * area.y);
        imageLogo->transform().scale = Vec2(s);
    }
}

void ParentGateViewController::Init() { uiPrefab = PrefabCache::main().Load(PREFAB); }

void ParentGateViewController::ViewDidLoad() {
    PopViewController::ViewDidLoad();
    CreateUI();
}

// Sets the handle that ShowParentGate checks straight after Show.
void ParentGateViewController::CreateUI() { ui = CreateScreenView(*this, uiPrefab); }

void ShowParentGate(std::function<void()> passed) {
    ParentGateViewController& gate = ParentGateViewController::main();
    gate.Show(nullptr, nullptr);
    // Without a view no question can be answered, so `passed` is dropped and the action does not
    // run.
    if (!gate.ui) return;
    // Attached after Show because the view does not exist before it. The function is moved into
    // the view's callback, so it lasts until an answer or the back button clears it.
    gate.ui->callbackClose = [passed = std::move(passed)](UIParentGate&, bool isLongPress) {
        if (isLongPress && passed) passed();
    };
}

}  // namespace zilun
