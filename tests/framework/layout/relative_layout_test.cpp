/*
 * Checks layouts that place or size an object relative to its parent, to another object or to its
 * picture. The fixture provides a parent of 800 by 1000, whose edges lie at ±400 and ±500 around
 * its middle, and the tests add children to it. The layouts' setters apply the layout at once,
 * whereas plain field writes wait for a setter or LayOut(), so fields are filled in first and the
 * setter called last. The banner's height is shared state in BannerSpace, set before the layouts
 * that count it.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "framework/layout/layouts/banner_space.h"
#include "framework/layout/layouts/lay_out_relation.h"
#include "framework/layout/layouts/lay_out_size.h"
#include "framework/layout/layouts/layout_util.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

class RelativeLayoutTest : public EngineFixture {
protected:
    void SetUp() override {
        StartEngine(UIKitFixture::EditorOptions());
        parent_ = &Object::Create("Parent");
        parent_->transform().sizeDelta = {800, 1000};
    }

    // Creates an object under the shared parent, so SetUp() must have run; position is the centre,
    // measured from the parent's middle.
    Object& Child(const char* name, Vec2 position, Vec2 size) {
        Object& child = Object::Create(name, parent_);
        child.transform().anchoredPosition = position;
        child.transform().sizeDelta = size;
        return child;
    }

    Object* parent_ = nullptr;
};

TEST_F(RelativeLayoutTest, RelationToParentEdgeMakesRoomForTheBanner) {
    Object& bar = Child("Bar", {0, 0}, {100, 100});
    auto& relation = bar.Add<LayOutRelation>();
    relation.align = LayOutBase::Align::DOWN;
    relation.SetOffset({0, 20});
    // The parent's lower edge, half the bar's height and the offset: -500 + 50 + 20. No LayOut()
    // call is needed after SetOffset().
    EXPECT_FLOAT_EQ(bar.transform().anchoredPosition.y, -430);

    BannerSpace::main().heightAdCanvas = 150;
    relation.enableOffsetAdBanner = true;
    relation.LayOut();
    // The banner lifts the bar by its full height: -430 + 150.
    EXPECT_FLOAT_EQ(bar.transform().anchoredPosition.y, -280);

    relation.enableOffsetAdBanner = false;
    relation.isOutSide = true;
    relation.LayOut();
    // Outside, the bar's own half height drops out of the sum: -500 + 20.
    EXPECT_FLOAT_EQ(bar.transform().anchoredPosition.y, -480);
}

TEST_F(RelativeLayoutTest, RelationToTargetPushesOutward) {
    Object& target = Child("Target", {100, 0}, {200, 80});
    Object& label = Child("Label", {0, 33}, {50, 40});
    auto& relation = label.Add<LayOutRelation>();
    relation.target = &target;
    relation.align = LayOutBase::Align::RIGHT;
    relation.offset = {10, 0};
    relation.SetType(LayOutRelation::Type::TARGET);
    // The target's centre and half width, the label's half width and the offset: 100 + 100 + 25 +
    // 10. A purely sideways alignment leaves y at 33.
    EXPECT_EQ(label.transform().anchoredPosition, Vec2(235, 33));

    relation.align = LayOutBase::Align::DOWN_LEFT;
    relation.LayOut();
    // The offset counts outward from the target, so the same 10 that was added on the right is
    // subtracted on the left.
    EXPECT_EQ(label.transform().anchoredPosition, Vec2(100 - 100 - 25 - 10, -40 - 20));
}

TEST_F(RelativeLayoutTest, BetweenTargetAndParentBottomCountsTheBanner) {
    BannerSpace::main().heightAdCanvas = 100;
    Object& target = Child("Target", {0, 0}, {100, 100});
    Object& between = Child("Between", {0, 0}, {10, 10});
    auto& layout = between.Add<LayOutBetween>();
    layout.targetMain = &target;
    layout.align = LayOutBase::Align::DOWN;
    layout.SetType(LayOutBetween::Type::PARENT);
    // The middle between the target's lower edge at -50 and the parent's lower edge raised by the
    // banner, -500 + 100 = -400, is -225.
    EXPECT_FLOAT_EQ(between.transform().anchoredPosition.y, (0 - 50 - 500 + 100) / 2.0f);
}

TEST_F(RelativeLayoutTest, SizeFromParentTargetAndTheOtherSide) {
    Object& box = Child("Box", {0, 0}, {300, 120});
    auto& size = box.Add<LayOutSize>();
    size.ratioW = 0.5f;
    size.offsetMin = {10, 0};
    size.offsetMax = {10, 0};
    size.SetTypeX(LayOutSize::Type::MATCH_PARENT);
    // Half of the parent's 800 less 10 at each side: 400 - 20.
    EXPECT_FLOAT_EQ(box.transform().width(), 380);

    // The copied side follows the size computed in the same pass.
    size.offsetMin = size.offsetMax = Vec2(0);
    size.typeY = LayOutSize::Type::MATCH_PARENT;
    size.ratioH = 0.2f;
    // typeY and ratioH are already in place, so this one pass finds the height, 0.2 × 1000 = 200,
    // and copies it to the width.
    size.SetTypeX(LayOutSize::Type::MATCH_HEIGHT);
    EXPECT_FLOAT_EQ(box.transform().width(), 200);
    EXPECT_FLOAT_EQ(box.transform().height(), 200);

    size.typeX = LayOutSize::Type::MATCH_CONTENT;
    size.typeY = LayOutSize::Type::MATCH_CONTENT;
    box.transform().sizeDelta = {300, 200};
    // MIN makes both sides equal to the smaller one, so 300 by 200 becomes 200 by 200.
    size.SetTypeWidthHeightScale(LayOutSize::TypeWidthHeightScale::MIN);
    EXPECT_EQ(box.transform().size(), Vec2(200, 200));
}

TEST_F(RelativeLayoutTest, TwoTargetsOnOneLineCountTheSecondAsLower) {
    Object& first = Child("First", {-200, 0}, {100, 50});
    Object& second = Child("Second", {200, 0}, {100, 50});
    // Lower = second: its right edge minus the first's left edge.
    EXPECT_FLOAT_EQ(LayoutUtil::main().GetBetweenTwoTargetSize(first, second, false), 500);
    EXPECT_FLOAT_EQ(LayoutUtil::main().GetBetweenCenterX(first, second), 0);
    // The distance from the target's left edge, -200 - 50 = -250, to the parent's left edge at
    // -400.
    EXPECT_FLOAT_EQ(
        LayoutUtil::main().GetBetweenSideAndTargetSize(first, LayOutSize::SideType::LEFT), 150);
}

TEST_F(RelativeLayoutTest, ScaleFitsThePictureToItsParent) {
    Object& picture = Child("Picture", {0, 0}, {10, 10});
    parent_->transform().sizeDelta = {400, 400};
    picture.Add<Image>().sprite = Sprite{Texture::Create({200, 100}), {}};
    auto& scale = picture.Add<LayOutScale>();
    struct Case {
        LayOutScale::Type type;
        float ratio;
        float expected;
    };
    // The parent of 400 by 400 is 2 times the picture's width of 200 and 4 times its height of
    // 100. MIN takes 2 and MAX takes 4, and the ratio multiplies the result: 2 × 0.9 = 1.8.
    for (const Case& c : {Case{LayOutScale::Type::MIN, 1, 2}, Case{LayOutScale::Type::MAX, 1, 4},
                          Case{LayOutScale::Type::MIN, 0.9f, 1.8f}}) {
        scale.ratio = c.ratio;
        scale.SetScaleType(c.type);
        EXPECT_FLOAT_EQ(picture.transform().scale.x, c.expected);
    }

    // An image without a sprite has no picture size to scale from, so the scale must stay at 1.
    Object& empty = Child("Empty", {0, 0}, {10, 10});
    empty.Add<Image>();
    empty.Add<LayOutScale>().LayOut();
    EXPECT_FLOAT_EQ(empty.transform().scale.x, 1);
}

}  // namespace
}  // namespace zilun
