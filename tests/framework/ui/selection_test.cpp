/*
 * Checks segments, page dots, touch pads, draggable views and animated buttons with simulated
 * pointer input. One template holds all the parts, and each test looks up its own by name. What
 * the widgets report ends in plain lists and counters: the fixture is itself the segment's
 * delegate, a callback collects touch statuses, and a component on the root counts finished
 * presses. The segment's item template is a separate file that must be written before the parts
 * are used.
 */
#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/template/schema.h"
#include "framework/app/caches/prefab_cache.h"
#include "framework/app/caches/texture_cache.h"
#include "framework/records/item_info.h"
#include "framework/ui/widgets/ui_scroll_view_dot.h"
#include "framework/ui/widgets/ui_segment.h"
#include "framework/ui/widgets/ui_touch_event.h"
#include "support/ui_kit_fixture.h"

namespace zilun {
namespace {

constexpr const char* kSegmentItemXml = R"(
<Object name="SegmentItem" size="100 80">
  <SegmentItem textTitle="Title"/>
  <Button onClick="OnClick"/>
  <Object name="Title" margin="0"><Text fontSize="40"/></Object>
</Object>)";

// The parts stand apart so that a tap on one does not land on another. The pad, for example,
// reaches 200 to the right of the middle, and the draggable view starts at 300 - 75 = 225.
constexpr const char* kPartsXml = R"(
<Object name="Parts" margin="0">
  <Presses/>
  <Object name="Segment" position="0 600" size="900 100">
    <UISegment objContent="." segmentItem="Test/Prefab/SegmentItem"/>
    <LayOutHorizontal space="40 0"/>
  </Object>
  <Object name="Dots" position="0 400" size="400 40">
    <UIScrollViewDot/>
    <LayOutHorizontal space="20 0"/>
  </Object>
  <Object name="Pad" position="0 -200" size="400 400">
    <UITouchEventWithMove/>
  </Object>
  <Object name="Draggable" position="300 -200" size="150 150">
    <UIDragEvent enableDrag="true"/>
  </Object>
  <Object name="Pressable" position="0 -700" size="300 150">
    <AnimateButton onClick="OnPressed"/>
  </Object>
</Object>)";

// Sits on the root of the parts while the button is a child, so the click is handled by an
// ancestor of the button.
class Presses : public Component {
public:
    void OnPressed() { ++count; }
    int count = 0;
};

}  // namespace

// The unnamed namespace is closed around this line, so the registration stands directly in zilun.
ZILUN_COMPONENT(Presses, Component) { schema.Handler("OnPressed", &Presses::OnPressed); }

namespace {

class SelectionTest : public UIKitFixture, public ISegmentDelegate {
protected:
    void SetUp() override {
        WriteTemplate("Test/Prefab/SegmentItem", kSegmentItemXml);
        WriteTemplate("Test/Prefab/Parts", kPartsXml);
        StartScene();
        parts_ = &PrefabCache::main().Load("Test/Prefab/Parts")->Instantiate(&canvas());
        RunFrames(1);
    }

    void SegmentDidClick(UISegment& /*seg*/, SegmentItem& item) override {
        reported.push_back(item.index);
    }

    template <class T>
    T& Part(const char* name) const {
        return parts_->FindDescendant(name)->Require<T>();
    }

    // The index must be that of an existing item, since GetItem returns null for others.
    static Color TitleColour(const UISegment& segment, int idx) {
        return segment.GetItem(idx)->textTitle->color;
    }

    Object* parts_ = nullptr;
    std::vector<int> reported;
};

TEST_F(SelectionTest, SegmentReportsTheFirstSelectionAndEachTap) {
    auto& segment = Part<UISegment>("Segment");
    segment.iDelegate = this;
    segment.InitValue(64, Color::Red(), Color::Black());
    for (const char* title : {"成语", "谜语", "诗词"}) {
        auto info = std::make_shared<ItemInfo>();
        info->title = title;
        segment.AddItem(info);
    }
    segment.LayOut();
    segment.UpdateList();
    // Filling the list selects item 0 and reports it, though nothing has been tapped. The size and
    // both colours come from InitValue, which overrides the template's font size of 40.
    EXPECT_EQ(reported, (std::vector<int>{0}));
    EXPECT_EQ(TitleColour(segment, 0), Color::Red());
    EXPECT_EQ(TitleColour(segment, 1), Color::Black());
    EXPECT_EQ(segment.GetItem(2)->textTitle->fontSize, 64);

    RunFrames(1);
    TapOn(segment.GetItem(2)->object());
    EXPECT_EQ(reported, (std::vector<int>{0, 2}));
    EXPECT_EQ(TitleColour(segment, 2), Color::Red());
    EXPECT_EQ(TitleColour(segment, 0), Color::Black());

    // Passing false moves the selection and its colour without telling the delegate, so the list
    // stays at two entries.
    segment.Select(1, false);
    EXPECT_EQ(reported.size(), 2u);
    EXPECT_EQ(TitleColour(segment, 1), Color::Red());
    EXPECT_EQ(segment.GetItem(3), nullptr);
}

TEST_F(SelectionTest, DotsFollowThePageShown) {
    auto& dots = Part<UIScrollViewDot>("Dots");
    const TexturePtr selected = TextureCache::main().Load(UIDot::IMAGE_DOT_SEL);
    // Without this check a missing texture would be null and would match every dot that has no
    // texture.
    ASSERT_NE(selected, nullptr);
    auto selectedDots = [&] {
        std::vector<int> marked;
        for (int i = 0; i < dots.count(); ++i) {
            if (dots.GetItem(i)->image->sprite.texture == selected) marked.push_back(i);
        }
        return marked;
    };
    dots.SetTotal(4);
    dots.UpdateItem(2);
    EXPECT_EQ(selectedDots(), (std::vector<int>{2}));
    // Page 7 has no dot among the four. The mark stays on dot 2, yet indexSel still takes the
    // value 7.
    dots.UpdateItem(7);
    EXPECT_EQ(selectedDots(), (std::vector<int>{2}));
    EXPECT_EQ(dots.indexSel, 7);

    // Growing and shrinking without a frame between must leave exactly three dots at once, with
    // the mark back on the first.
    dots.SetTotal(5);
    dots.SetTotal(3);
    EXPECT_EQ(dots.count(), 3);
    EXPECT_EQ(selectedDots(), (std::vector<int>{0}));
    EXPECT_EQ(dots.GetItem(0)->transform().size(), Vec2(40, 40));
}

TEST_F(SelectionTest, TouchWithMoveReportsPressDragsAndRelease) {
    auto& pad = Part<UITouchEventWithMove>("Pad");
    std::vector<int> statuses;
    pad.callBackTouch = [&](UITouchEvent&, const PointerEvent&, int status) {
        statuses.push_back(status);
    };
    const Vec2 centre = CentreOf(pad.object());
    driver().Down(centre);
    driver().Move(centre + Vec2(30, 0));
    driver().Move(centre + Vec2(60, 10));
    driver().Up(centre + Vec2(60, 10));
    // Stops the test before front() and back() could be called on an empty list.
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses.front(), UITouchEvent::STATUS_TOUCH_DOWN);
    EXPECT_EQ(statuses.back(), UITouchEvent::STATUS_TOUCH_UP);
    for (size_t i = 1; i + 1 < statuses.size(); ++i) {
        EXPECT_EQ(statuses[i], UITouchEvent::STATUS_TOUCH_MOVE);
    }
    // One report for each Move call: the whole list is down, move, move, up. Both moves stay
    // inside the pad, which reaches 200 from its centre.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), UITouchEvent::STATUS_TOUCH_MOVE), 2);
}

TEST_F(SelectionTest, AnimatedButtonFiresAfterThePressAndIgnoresQuickRepeats) {
    // A reference to the live counter, so each check reads the current count.
    const int& fired = parts_->Require<Presses>().count;
    const Object& button = *parts_->FindDescendant("Pressable");

    TapOn(button);
    EXPECT_EQ(fired, 0);  // Not before the press has played.
    driver().Wait(0.1);
    // Comes 0.1 s after the first tap, while that press is still playing, and is dropped: the
    // count ends at 1. The two taps below are 0.3 s apart and both count, which gives 3.
    TapOn(button);
    driver().Wait(0.6);
    EXPECT_EQ(fired, 1);

    TapOn(button);
    driver().Wait(0.3);
    TapOn(button);
    driver().Wait(0.6);
    EXPECT_EQ(fired, 3);

    const Vec2 centre = button.transform().worldBounds().centre();
    // Queued directly with the secondary button; a full press and release of it must not fire.
    Input::main().QueuePointerDown(centre, PointerButton::Secondary);
    Input::main().QueuePointerUp(centre, PointerButton::Secondary);
    driver().Wait(0.6);
    EXPECT_EQ(fired, 3);
}

TEST_F(SelectionTest, DraggedViewKeepsItsOffsetFromThePointer) {
    auto& drag = Part<UIDragEvent>("Draggable");
    const Vec3 start = drag.transform().worldPosition();
    // The grip lies off the centre on purpose. A view that snapped its centre to the pointer would
    // move 120 right and 50 up, instead of the pointer's own 100 and 60.
    const Vec2 grip = CentreOf(drag.object()) + Vec2(20, 10);
    driver().Down(grip);
    driver().Move(grip + Vec2(40, 0));
    driver().Move(grip + Vec2(100, -60));
    driver().Up(grip + Vec2(100, -60));
    // The driver's y runs downward, the world's upward.
    const Vec3 end = drag.transform().worldPosition();
    EXPECT_NEAR(end.x - start.x, 100, 0.5f);
    EXPECT_NEAR(end.y - start.y, 60, 0.5f);

    drag.enableDrag = false;
    driver().Down(CentreOf(drag.object()));
    driver().Move(CentreOf(drag.object()) + Vec2(80, 0));
    driver().Up(CentreOf(drag.object()) + Vec2(80, 0));
    EXPECT_EQ(drag.transform().worldPosition(), end);
}

}  // namespace
}  // namespace zilun
