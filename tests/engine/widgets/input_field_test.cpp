/*
 * Types into a one-line field through the engine's input queue and checks the text, the events and
 * the two labels it drives. A tap gives the field the typing, Enter or a tap elsewhere takes it
 * away, and the placeholder shows only while the text is empty. The fixture records the text at
 * each change and counts the ends of editing, so a test can tell an edit from a change made by
 * code.
 */
#include "engine/canvas/input_field.h"

#include "engine/canvas/text.h"

#include "engine/widgets/harness.h"

namespace zilun::testing {
namespace {

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Object& object = Place("Field", {600, 120});
        label_ = &Place("Label", {600, 120}, {}, &object).Add<Text>();
        hint_ = &Place("Hint", {600, 120}, {}, &object).Add<Text>();
        field_ = &object.Add<InputField>();
        field_->label = label_;
        field_->placeholder = hint_;
        field_->onValueChanged.Add("OnValueChanged",
                                   [this] { changes_.push_back(field_->text()); });
        field_->onEndEdit.Add("OnEndEdit", [this] { ++ends_; });
    }

    void Type(const std::string& text) {
        Input::main().QueueText(text);
        Frames();
    }
    void Press(Key key) {
        Input::main().QueueKey(key);
        Frames();
    }

    Text* label_ = nullptr;
    Text* hint_ = nullptr;
    InputField* field_ = nullptr;
    std::vector<std::string> changes_;
    int ends_ = 0;
};

TEST_F(InputFieldTest, TypingAfterATapEditsTheTextUntilEnter) {
    Type("ignored");
    EXPECT_EQ(field_->text(), "") << "no typing reaches a field before it is tapped";
    EXPECT_TRUE(hint_->object().isActive());

    Tap(CentreOf(field_->object()));
    EXPECT_TRUE(Input::main().wantsText());
    Type("字轮");
    Type("\n");  // A line break is not part of one line.
    Press(Key::Backspace);
    // Backspace takes a whole character, not one of the three UTF-8 bytes that encode it.
    EXPECT_EQ(field_->text(), "字");
    // The refused line break leaves no entry here, as the text did not change.
    EXPECT_EQ(changes_, (std::vector<std::string>{"字轮", "字"}));
    EXPECT_FALSE(hint_->object().isActive());
    // During the edit the label need only contain the text; the exact match is checked after
    // Enter.
    EXPECT_NE(label_->text.find("字"), std::string::npos);

    Press(Key::Enter);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(Input::main().wantsText());
    EXPECT_EQ(label_->text, "字");
    Type("more");
    EXPECT_EQ(field_->text(), "字");
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditAndAnEmptyFieldShowsItsPlaceholder) {
    Tap(CentreOf(field_->object()));
    Press(Key::Backspace);
    EXPECT_TRUE(changes_.empty()) << "nothing to delete";
    Type("ab");
    // The field spans 240 to 840 across, so this tap misses it.
    Tap({50, 50});
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(Input::main().wantsText());

    field_->SetText("");
    EXPECT_TRUE(hint_->object().isActive());
    EXPECT_EQ(label_->text, "");
    // "ab" arrived as one piece of text and so counts as one change; the idle Backspace and
    // SetText add none.
    EXPECT_EQ(changes_.size(), 1u) << "text set by code is not an edit";
}

}  // namespace
}  // namespace zilun::testing
