/*
 * Checks the sizes, positions and callbacks of the UI widgets against numbers worked out from one
 * XML template. SetUp writes that template and two pictures as resources, starts the scene and
 * instantiates the template under the canvas; each test then fetches its own widget by object
 * name. Expected values come from the template's sizes, margins and font sizes, or from measuring
 * the text with the font, so changing a number in the XML means working out the matching
 * expectations again.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/graphics/texture.h"
#include "engine/text/font.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/ui/widgets/ui_button.h"
#include "framework/ui/widgets/ui_image.h"
#include "framework/ui/widgets/ui_image_text.h"
#include "framework/ui/widgets/ui_input_bar.h"
#include "framework/ui/widgets/ui_text.h"
#include "framework/ui/widgets/ui_text_view.h"
#include "framework/ui/widgets/ui_tips.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

/// One object of each widget, under a canvas-sized root.
constexpr const char* kWidgetsXml = R"(
<Object name="Widgets" margin="0">
  <Object name="Fitted" size="100 80">
    <Text text="字轮 Zilun" fontSize="50"/>
    <UIText title="." isFitFontWidth="true" offsetW="40"/>
  </Object>
  <Object name="Stretched" anchors="0 0.5 1 0.5" margin="10 -40 10 -40">
    <Text text="字轮 Zilun" fontSize="50"/>
    <UIText title="." isFitFontWidth="true" offsetW="40"/>
  </Object>
  <Object name="TextView" size="600 300">
    <ScrollView content="Content"/>
    <UITextView scrollRect="." objScrollContent="Content" textContent="Content"/>
    <Object name="Content" anchors="0 1 1 1" pivot="0.5 1" size="0 100">
      <Text fontSize="30"/>
    </Object>
  </Object>
  <Object name="Button" size="10">
    <Image/>
    <UIImage image="."/>
    <UIButton type="IMAGE" imageBg="."/>
  </Object>
  <Object name="ImageText" size="300 400">
    <UIImageText imageBg="Picture" textTitle="Title" type="IMAGE_UP_TEXT_DOWN"/>
    <Object name="Picture">
      <Image/>
      <UIImage image="."/>
    </Object>
    <Object name="Title">
      <Text fontSize="40"/>
      <UIText title="."/>
    </Object>
  </Object>
  <Object name="Tips" size="800 120">
    <UITips textTips="TipsText" objGold="Gold" textGold="GoldText"/>
    <Object name="TipsText" position="0 7" size="200 100"><Text/></Object>
    <Object name="Gold" position="0 3">
      <Object name="GoldText" size="10 100"><Text fontSize="40"/></Object>
    </Object>
  </Object>
  <Object name="Input" size="600 100">
    <UIInputBar inputField="." titlePlaceHold="Placeholder"/>
    <InputField label="Label" placeholder="Placeholder"/>
    <Object name="Label" margin="0"><Text fontSize="40"/></Object>
    <Object name="Placeholder" margin="0"><Text fontSize="40"/></Object>
  </Object>
</Object>)";

class WidgetsTest : public UIKitFixture {
protected:
    // The resources are written first, because the template is loaded here and the pictures are
    // asked for by path in the tests.
    void SetUp() override {
        WriteTemplate("Test/Prefab/Widgets", kWidgetsXml);
        // The sides differ so that a swapped width and height would show in the button test.
        const TexturePtr picture = Texture::Create({256, 128});
        const Bytes png = picture->EncodePng();
        WriteResource("Test/UI/picture.png",
                      std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        // Square and smaller than the room that the ImageText object leaves for it, so the fitted
        // picture has to be scaled up.
        const TexturePtr square = Texture::Create({200, 200});
        const Bytes squarePng = square->EncodePng();
        WriteResource(
            "Test/UI/square.png",
            std::string_view(reinterpret_cast<const char*>(squarePng.data()), squarePng.size()));
        StartScene();
        root_ = &PrefabCache::main().Load("Test/Prefab/Widgets")->Instantiate(&canvas());
        RunFrames(1);
    }

    template <class T>
    T& Widget(const char* name) const {
        // The name must occur in kWidgetsXml, since the result is dereferenced at once, and T must
        // sit on that very object, not on a child.
        return root_->FindDescendant(name)->Require<T>();
    }

    // Null until SetUp has instantiated the template under the canvas; nothing here deletes it.
    Object* root_ = nullptr;
};

TEST_F(WidgetsTest, FittedLabelGrowsOnlyWhenCentred) {
    // Measured with the same string and font size as in the template; the 40 added below is the
    // template's offsetW.
    const float text = Font::main().MeasureWidth("字轮 Zilun", 50);
    auto& fitted = Widget<UIText>("Fitted");
    EXPECT_FLOAT_EQ(fitted.width, text + 40);
    EXPECT_FLOAT_EQ(fitted.transform().width(), text + 40);

    auto& stretched = Widget<UIText>("Stretched");
    EXPECT_FLOAT_EQ(stretched.width, text + 40);
    // The anchors run from 0 to 1 across the parent with margins of 10 on both sides, so the
    // transform keeps the canvas width less 20, while the widget's own width field still holds the
    // measured value.
    EXPECT_FLOAT_EQ(stretched.transform().width(), canvas().transform().width() - 20);

    // A key without a translation is shown behind a marker, not as an empty label.
    fitted.UpdateTextByKey("STR_NOT_IN_ANY_TABLE");
    EXPECT_EQ(fitted.text(), "[NoDefine]STR_NOT_IN_ANY_TABLE");
}

TEST_F(WidgetsTest, TextViewIsAtLeastAsHighAsItsLaidOutText) {
    auto& view = Widget<UITextView>("TextView");
    Object& content = *view.objScrollContent;
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases{
        {"one long line", std::string(60, 'w')},
        {"short lines of a poem", "床前明月光\n疑是地上霜\n举头望明月\n低头思故乡\n\n静夜思"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetText(c.text);
        const float length = Font::main().MeasureWidth(c.text, 30);
        // The 600 is the view's width and the 30 its font size. A text measuring 1200 would give
        // (1200 / 600 + 1) * 30 * 2 = 180.
        const float estimate = (length / 600 + 1) * 30 * 2;
        const float laidOut = view.textContent->preferredHeight();
        EXPECT_FLOAT_EQ(content.transform().height(), std::max(estimate, laidOut));
        // States the rule by itself: whatever the estimate says, the content must not be lower
        // than the text, or its end could not be scrolled into view.
        EXPECT_GE(content.transform().height(), laidOut);
    }
    // The poem's six lines are taller than the estimate, which counts no line breaks.
    EXPECT_GT(view.textContent->preferredHeight(),
              (Font::main().MeasureWidth(view.text(), 30) / 600 + 1) * 60);
}

TEST_F(WidgetsTest, ImageButtonTakesItsTextureSize) {
    auto& button = Widget<UIButton>("Button");
    // The object starts at size 10, so the 256 by 128 checked below can only come from the new
    // texture, once LayOut has run.
    button.imageBg->UpdateImage("Test/UI/picture");
    button.LayOut();
    EXPECT_EQ(button.transform().size(), Vec2(256, 128));

    button.SetType(UIButton::Type::IMAGE_ICON);
    EXPECT_TRUE(button.imageBg->object().isActive());
}

TEST_F(WidgetsTest, PictureOverTitleFitsTheRoomAboveTheStrip) {
    auto& imageText = Widget<UIImageText>("ImageText");
    imageText.imageBg->UpdateImage("Test/UI/square");
    imageText.UpdateTitle("山水");
    const Transform& title = imageText.textTitle->transform();
    // The title is a strip 100 high at the foot of the 400 high object: its centre lies at -400 /
    // 2 + 100 / 2 = -150.
    EXPECT_FLOAT_EQ(title.height(), 100);
    EXPECT_FLOAT_EQ(title.anchoredPosition.y, -150);
    const Transform& picture = imageText.imageBg->transform();
    // Above the strip 300 by 300 remains, so the 200 by 200 picture is scaled by 300 / 200 = 1.5
    // and centred at 200 - 150 = 50.
    EXPECT_FLOAT_EQ(picture.scale.x, 1.5f);
    EXPECT_FLOAT_EQ(picture.anchoredPosition.y, 50);

    imageText.SetType(UIImageText::Type::TEXT_ONLY);
    EXPECT_FALSE(imageText.imageBg->object().isActive());
}

TEST_F(WidgetsTest, TipsSplitTheBarInHalves) {
    auto& tips = Widget<UITips>("Tips");
    tips.LayOut();
    // The bar is 800 wide, so each half is 400 and the centres lie 200 to either side. The heights
    // 7 and 3 are those of the template, which LayOut leaves alone.
    EXPECT_EQ(tips.textTips->transform().anchoredPosition, Vec2(-200, 7));
    EXPECT_EQ(tips.objGold->transform().anchoredPosition, Vec2(200, 3));
    EXPECT_EQ(tips.objGold->transform().size(), Vec2(400, 120));

    tips.UpdateGold(1250);
    EXPECT_EQ(tips.textGold->text, "1250");
    // The label takes the width of its new text in place of the 10 given in the template.
    EXPECT_FLOAT_EQ(tips.textGold->transform().width(), Font::main().MeasureWidth("1250", 40));

    // The callback tells the two halves apart by number: 1 for the tips, 2 for the gold.
    std::vector<int> clicks;
    tips.callbackClick = [&](int idx) { clicks.push_back(idx); };
    tips.OnClickBtnTips();
    tips.OnClickBtnGold();
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
}

TEST_F(WidgetsTest, InputBarFontSizeReachesTheField) {
    auto& bar = Widget<UIInputBar>("Input");
    // Differs from the template's 40, so the label shows that the size was passed on.
    bar.SetFontSize(56);
    EXPECT_EQ(bar.inputField->label->fontSize, 56);
    EXPECT_EQ(bar.fontSize(), 56);

    struct Delegate : IUIInputBarDelegate {
        std::vector<std::string> heard;
        void OnUIInputBarValueChanged(UIInputBar& ui) override {
            heard.push_back("change " + ui.text());
        }
        void OnUIInputBarEnd(UIInputBar& ui) override { heard.push_back("end " + ui.text()); }
    } delegate;
    bar.iDelegate = &delegate;
    bar.SetText("诗");
    bar.OnInputFieldValueChanged();
    bar.OnInputFieldEnd();
    // The comparison is exact, so a second change reported by SetText itself would fail it too.
    EXPECT_EQ(delegate.heard, (std::vector<std::string>{"change 诗", "end 诗"}));
}

}  // namespace
}  // namespace zilun
