/*
 * Writes small XML templates, builds objects from them and checks the result or the error.
 * Template::Load reads a resource and Template::Parse a string; Instantiate then makes the
 * objects, with overrides laid over their base, fields set and names bound to objects and
 * handlers. The components here stand in for a game's own and record what was set, clicked and
 * created. The creations go into one shared list, which SetUp clears before each test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/template/schema.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

// Object names in the order their OnCreate ran, appended by Card and Tag.
std::vector<std::string> creations;

// The order must match the names given to schema.Enum below, which pair with the values by
// position.
enum class Suit { Hearts, Spades };

// Has a field of each kind the tests read from XML, among them handles that are written as object
// names and an event that is written as handler names.
class Card : public Component {
public:
    void OnClickCard() { ++clicks; }

    std::string title;
    int count = 0;
    Suit suit = Suit::Hearts;
    Color tint;
    Handle<Object> label;
    Handle<Card> partner;
    std::vector<float> numbers;
    Event onClick;
    Prefab<Card> more;

    int clicks = 0;
    std::string titleAtCreation;

protected:
    void OnCreate() override {
        titleAtCreation = title;
        creations.push_back(object().name);
    }
};

ZILUN_COMPONENT(Card, Component) {
    schema.Field("title", &Card::title);
    schema.Field("count", &Card::count);
    schema.Enum("suit", &Card::suit, {"Hearts", "Spades"});
    schema.Field("tint", &Card::tint);
    schema.Field("label", &Card::label);
    schema.Field("partner", &Card::partner);
    schema.Field("numbers", &Card::numbers);
    schema.Field("onClick", &Card::onClick);
    schema.Field("more", &Card::more);
    schema.Handler("OnClickCard", &Card::OnClickCard);
}

class GoldCard : public Card {
public:
    bool shiny = false;
};

// Only the new field is named; title and the rest come from Card, the parent given here.
ZILUN_COMPONENT(GoldCard, Card) { schema.Field("shiny", &GoldCard::shiny); }

/// Stands for a screen's controller, whose handlers the buttons inside it name.
class Board : public Component {
public:
    void OnClickPanel() { ++clicks; }
    int clicks = 0;
};

ZILUN_COMPONENT(Board, Component) { schema.Handler("OnClickPanel", &Board::OnClickPanel); }

class Tag : public Component {
protected:
    void OnCreate() override { creations.push_back(object().name); }
};

ZILUN_COMPONENT(Tag, Component) {}

// The base that Panel builds on twice. Its Label carries a Tag, so that a child shows up in the
// creation order, and Icon and Gone sit one level down, where an override has to search for them.
constexpr std::string_view kBase = R"(<Object size="200 100">
  <Card title="base" count="1" label="Label" numbers="1 2.5"/>
  <Object name="Label" position="0 10"><Tag/></Object>
  <Object name="Frame">
    <Object name="Icon" size="32"/>
    <Object name="Gone"/>
  </Object>
</Object>
)";

// First overrides the base and Second mostly keeps it, so that a change leaking from one copy to
// the other would show. Icon and Gone are named directly under First, though the base holds them
// inside Frame.
constexpr std::string_view kPanel = R"(<Object name="Panel" margin="10">
  <Board/>
  <Object name="First" base="Test/Base" position="5 6">
    <GoldCard title="first" onClick="OnClickPanel OnClickCard" shiny="true"/>
    <Object name="Icon" size="64"/>
    <Object name="Gone" remove="true"/>
    <Object name="Extra" active="false"/>
  </Object>
  <Object name="Second" base="Test/Base">
    <Card partner="First" tint="#10203040" more="Test/Base" suit="Spades"/>
  </Object>
</Object>
)";

class TemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        creations.clear();
        WriteResource("Test/Base.xml", kBase);
        WriteResource("Test/Panel.xml", kPanel);
        StartEngine();
    }
};

TEST_F(TemplateTest, BuildsOnABaseAndLaysTheOverridesOverIt) {
    const Template::Ptr panel = Template::Load("Test/Panel");
    ASSERT_NE(panel, nullptr);
    Object& root = panel->Instantiate();
    EXPECT_EQ(root.name, "Panel");

    Object* first = root.FindChild("First");
    Object* second = root.FindChild("Second");
    ASSERT_TRUE(first && second);
    auto* gold = first->Get<GoldCard>();
    ASSERT_NE(gold, nullptr) << "naming a subclass turns the base's Card into one";
    // One entry, so the GoldCard took the Card's place and was not added beside it.
    EXPECT_EQ(first->GetAll<Card>().size(), 1u);
    EXPECT_EQ(gold->title, "first");
    EXPECT_EQ(gold->titleAtCreation, "first") << "fields are set before OnCreate";
    EXPECT_EQ(gold->count, 1);
    EXPECT_TRUE(gold->shiny);
    EXPECT_EQ(gold->numbers, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(first->transform().anchoredPosition, Vec2(5, 6));
    EXPECT_EQ(first->transform().sizeDelta, Vec2(200, 100)) << "the base's size stays";

    // Each copy of the base finds its own parts.
    EXPECT_EQ(gold->label.get(), first->FindChild("Label"));
    Card& plain = second->Require<Card>();
    EXPECT_EQ(plain.label.get(), second->FindChild("Label"));
    // First is a sibling outside Second, so a handle's name is looked up beyond its own copy of
    // the base; a handle to a Card also takes the GoldCard found there.
    EXPECT_EQ(plain.partner.get(), gold);
    EXPECT_EQ(plain.tint, Color::FromBytes(0x10, 0x20, 0x30, 0x40));
    EXPECT_EQ(plain.suit, Suit::Spades);
    ASSERT_TRUE(plain.more);
    EXPECT_EQ(plain.more.source()->path(), "Test/Base");

    EXPECT_EQ(first->FindDescendant("Icon")->transform().sizeDelta, Vec2(64));
    EXPECT_EQ(second->FindDescendant("Icon")->transform().sizeDelta, Vec2(32));
    EXPECT_EQ(first->FindDescendant("Gone"), nullptr);
    ASSERT_NE(second->FindDescendant("Gone"), nullptr);
    ASSERT_NE(first->FindChild("Extra"), nullptr);
    EXPECT_FALSE(first->FindChild("Extra")->isActive());

    // Handlers are found on the object and then on its ancestors.
    gold->onClick.Fire();
    // The attribute lists two handlers and one Fire runs both: OnClickPanel on the root's Board,
    // OnClickCard on the card itself.
    EXPECT_EQ(root.Require<Board>().clicks, 1);
    EXPECT_EQ(gold->clicks, 1);

    // Children are created before their parents.
    EXPECT_EQ(creations, (std::vector<std::string>{"Label", "First", "Label", "Second"}));
}

TEST_F(TemplateTest, MarginStretchesAndPlacementFollowsTheAttributes) {
    const Template::Ptr panel = Template::Parse(
        R"(<Object><Object name="A" anchors="0 0 1 0.5" pivot="0 1" margin="1 2 3 4" scale="2"
             rotation="90" opacity="0.5" clip="true"/></Object>)",
        "Test/Inline");
    EXPECT_EQ(panel->placement().sizeDelta, Vec2(100)) << "the defaults";
    Object& root = panel->Instantiate();
    EXPECT_EQ(root.name, "Inline") << "a root without a name takes the file's";
    const Object& a = *root.FindChild("A");
    const Transform& t = a.transform();
    EXPECT_EQ(t.anchorMin, Vec2(0, 0));
    EXPECT_EQ(t.anchorMax, Vec2(1, 0.5f));
    // The margin goes left, bottom, right, top: the first two are added at the lower corner, the
    // last two taken off at the upper.
    EXPECT_EQ(t.offsetMin(), Vec2(1, 2));
    EXPECT_EQ(t.offsetMax(), Vec2(-3, -4));
    // The parent is 100 by 100 and the anchors span its full width and half its height: 100 - 1 -
    // 3 = 96 and 50 - 2 - 4 = 44.
    EXPECT_EQ(t.size(), Vec2(96, 44));
    EXPECT_EQ(t.scale, Vec2(2));
    EXPECT_EQ(t.rotation, 90);
    EXPECT_EQ(a.look.opacity, 0.5f);
    EXPECT_TRUE(a.clipsChildren);
}

TEST_F(TemplateTest, ColourNamesComeFromTheTableThatIsSet) {
    Template::SetColorNames([](const std::string& name) -> std::optional<Color> {
        if (name == "Ink") return Color::FromBytes(0x2B, 0x26, 0x22);
        return std::nullopt;
    });
    const auto parsed = Template::Parse(R"(<Object><Card tint="Ink"/></Object>)", "Test/Ink");
    EXPECT_EQ(parsed->Instantiate().Require<Card>().tint, Color::FromBytes(0x2B, 0x26, 0x22));
    // Parsing takes the unknown name; it is refused when the object is built.
    const auto unknown = Template::Parse(R"(<Object><Card tint="Chalk"/></Object>)", "Test/Chalk");
    EXPECT_THROW(unknown->Instantiate(), Error);
}

struct BrokenCase {
    const char* xml;
    const char* message;  ///< What the error must say, after the file and line.
};

class BrokenTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, NamesTheFileAndLine) {
    WriteResource("Test/Broken.xml", GetParam().xml);
    try {
        const Template::Ptr broken = Template::Load("Test/Broken");
        ASSERT_NE(broken, nullptr);
        broken->Instantiate();
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(GetParam().message));
    }
    EXPECT_TRUE(Scene::main().roots().empty()) << "a failed build leaves nothing behind";
    // A Label alone can come from the case built on Test/Base, where the Tag may run before the
    // fault is met; a Card's OnCreate would add another name.
    EXPECT_TRUE(creations.empty() || creations == std::vector<std::string>{"Label"});
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenTemplateTest,
    ::testing::Values(
        BrokenCase{"<Object>\n  <Nope/>\n</Object>",
                   "Test/Broken.xml:2: there is no component \"Nope\""},
        BrokenCase{"<Object>\n\n  <Card colour=\"red\"/>\n</Object>",
                   "Test/Broken.xml:3: Card has no field \"colour\""},
        BrokenCase{"<Object>\n  <Object name=\"A\" sise=\"3\"/>\n</Object>",
                   "Test/Broken.xml:2: <Object> has no attribute \"sise\""},
        BrokenCase{"<Object>\n  <Card label=\"Missing\"/>\n</Object>",
                   "Test/Broken.xml:2: Card.label: there is no object \"Missing\""},
        BrokenCase{"<Object>\n  <Object name=\"X\">\n    <Card onClick=\"OnNothing\"/>\n  "
                   "</Object>\n</Object>",
                   "Test/Broken.xml:3: Card.onClick: there is no handler \"OnNothing\""},
        BrokenCase{"<Object>\n  <Card count=\"many\"/>\n</Object>",
                   "Test/Broken.xml:2: Card.count: \"many\" is not a whole number"},
        BrokenCase{"<Object>\n  <Card suit=\"Clubs\"/>\n</Object>",
                   "Test/Broken.xml:2: Card.suit: \"Clubs\" is not one of Hearts, Spades"},
        BrokenCase{"<Object size=\"1 2 3\"/>",
                   "Test/Broken.xml:1: size: \"1 2 3\" is not one or two numbers"},
        // A number that is not finite would place the object nowhere, and hide it.
        BrokenCase{"<Object>\n  <Object name=\"Play\" size=\"nan\"/>\n</Object>",
                   "Test/Broken.xml:2: size: \"nan\" is not a finite number"},
        BrokenCase{"<Object position=\"NaN nan\"/>",
                   "Test/Broken.xml:1: position: \"NaN nan\" is not a finite number"},
        BrokenCase{"<Object margin=\"0 inf 0 0\"/>",
                   "Test/Broken.xml:1: margin: \"0 inf 0 0\" is not a finite number"},
        BrokenCase{"<Object rotation=\"-Infinity\"/>",
                   "Test/Broken.xml:1: rotation: \"-Infinity\" is not a finite number"},
        BrokenCase{"<Object>\n  <Card numbers=\"1 inf\"/>\n</Object>",
                   "Test/Broken.xml:2: Card.numbers: \"inf\" is not a finite number"},
        BrokenCase{
            "<Object base=\"Test/Base\">\n  <Object name=\"Nobody\" remove=\"true\"/>\n</Object>",
            "Test/Broken.xml:2: there is no object \"Nobody\" to remove"},
        BrokenCase{"<Object>\n  <Object base=\"Test/Missing\"/>\n</Object>",
                   "Test/Broken.xml:2: there is no view template \"Test/Missing\""},
        BrokenCase{"<Object>\n  <Object name=\"A\">\n</Object>", "Test/Broken.xml:3:"}));

TEST_F(TemplateTest, ObjectsNestedBeyondReasonAreAnErrorNotAStackOverflow) {
    const auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<Object>\n";
        for (int i = 0; i < depth; ++i) xml += "</Object>";
        return xml;
    };
    EXPECT_NO_THROW(Template::Parse(nested(128), "Test/Deep")->Instantiate().Destroy());
    // 129 is the first refused depth. 100000 gives the same line, as reading stops there instead
    // of going deeper on the stack.
    for (int depth : {129, 100000}) {
        try {
            Template::Parse(nested(depth), "Test/Deep");
            ADD_FAILURE() << depth << " deep: no error";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "Test/Deep.xml:129: objects are nested more than 128 deep");
        }
    }
}

TEST_F(TemplateTest, ATemplateThatBuildsOnItselfIsAnError) {
    WriteResource("Test/Loop.xml", R"(<Object base="Test/Loop"/>)");
    EXPECT_THROW(Template::Load("Test/Loop"), Error);
    // A template that is asked for and not there gives null, while a base that is missing is an
    // error.
    EXPECT_EQ(Template::Load("Test/Absent"), nullptr);
}

class Fragile : public Component {
protected:
    void OnCreate() override { throw Error("not today"); }
};

ZILUN_COMPONENT(Fragile, Component) {}

TEST_F(TemplateTest, AFailingBuildLeavesNothingUnderItsParent) {
    Object& outside = Object::Create("Outside");
    // Kid's Tag is created before the root's Fragile throws, so the failed build has a finished
    // child to take away again.
    const auto fragile = Template::Parse(
        R"(<Object><Object name="Kid"><Tag/></Object><Fragile/></Object>)", "Test/Fragile");
    try {
        fragile->Instantiate(&outside);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(),
                    ::testing::AllOf(::testing::StartsWith("Test/Fragile.xml: "),
                                     ::testing::HasSubstr("Fragile.OnCreate: not today")));
    }
    EXPECT_TRUE(outside.children().empty());

    // Names are looked for inside the new objects only, not in what they are built under.
    const auto reaching =
        Template::Parse(R"(<Object><Card label="Outside"/></Object>)", "Test/Reach");
    // The parent is named Outside, yet the label must not find it.
    EXPECT_THROW(reaching->Instantiate(&outside), Error);

    // Making the Prefab does not yet complain; the lack of a Board comes up on Instantiate, which
    // must leave the parent empty again.
    const Prefab<Board> boardless(Template::Load("Test/Base"));
    EXPECT_THROW(boardless.Instantiate(&outside), Error) << "the root has no Board";
    EXPECT_TRUE(outside.children().empty());
}

}  // namespace
}  // namespace zilun
