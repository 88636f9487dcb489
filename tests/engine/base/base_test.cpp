/*
 * Checks the engine's foundations: digests, UTF-8 and string helpers, JSON reading, affine maps,
 * class names, singletons, the clock, logging and handler errors. Most cases are plain calls
 * compared with literal results. Clock, Random and the log's verbose switch are shared by the
 * whole process, so tests that change them put them back before they end. Log tests collect lines
 * in a LogCapture and stop it before comparing.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/bytes.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/template/template.h"
#include "support/log_capture.h"

namespace zilun {
namespace {

TEST(BytesTest, Md5MatchesKnownDigests) {
    EXPECT_EQ(Md5Hex(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Utf8Test, CharactersAreCodePointsAndBadBytesBecomeReplacements) {
    // Four characters, though the text takes twelve bytes.
    EXPECT_EQ(utf8::Length("画蛇添足"), 4);
    EXPECT_EQ(utf8::Characters("a画😀"), (std::vector<std::string>{"a", "画", "😀"}));
    // Start and count are in characters, not bytes, and leaving out the count runs to the end.
    EXPECT_EQ(utf8::Substring("一石二鸟", 1, 2), "石二");
    EXPECT_EQ(utf8::Substring("一石二鸟", 2), "二鸟");
    // A start beyond the end gives an empty string rather than an error.
    EXPECT_EQ(utf8::Substring("一石", 5), "");
    EXPECT_EQ(utf8::Clean("\xEF\xBB\xBFok"), "ok") << "the byte-order mark goes";
    // The literal is split because a b straight after \xFF would be read as another hex digit of
    // the escape.
    EXPECT_EQ(utf8::Clean("a\xFF"
                          "b"),
              "a\uFFFD"
              "b");
    EXPECT_EQ(utf8::Decode("\xE7\x94"), std::u32string(U"\uFFFD")) << "a cut-off character";
    EXPECT_EQ(utf8::Encode(U"龙"), "龙");
    // Half of a surrogate pair is not a character by itself, so it cannot be encoded as it stands.
    EXPECT_EQ(utf8::Encode(char32_t(0xD800)), "\uFFFD");
}

TEST(StringsTest, SplittingTrimmingAndNumbers) {
    // Neighbouring separators keep the empty piece between them, and an empty text is one empty
    // piece, not none. SplitWords below drops empty pieces instead.
    EXPECT_EQ(Split("a||b", "|"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitWords("  one\ttwo \n"), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Trim(" \t x y \n"), "x y");
    EXPECT_EQ(ReplaceAll("aXbXc", "X", "--"), "a--b--c");
    EXPECT_EQ(ToLower("Hello 世界"), "hello 世界");
    // Spaces around the number and a leading plus are accepted, but trailing letters reject the
    // whole text: "4x" does not become 4.
    EXPECT_EQ(ParseNumber<int>(" +42 "), 42);
    EXPECT_EQ(ParseNumber<float>("2.5"), 2.5f);
    EXPECT_EQ(ParseNumber<int>("4x"), std::nullopt);
    EXPECT_EQ(ParseNumber<int>(""), std::nullopt);
}

TEST(JsonTest, ReadsInDocumentOrderAndNamesTheDocumentAndKeyInErrors) {
    const Json config =
        Json::Parse(R"({"z": 1, "a": {"name": "idiom", "levels": [3, 4]}, "big": 9999999999})",
                    "GameData/common/config.json");
    // Document order, not sorted order, which would put "a" first.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"z", "a", "big"}));
    EXPECT_EQ(config["a"]["name"].AsString(), "idiom");
    EXPECT_EQ(config["a"]["levels"].Elements()[1].AsInt(), 4);
    EXPECT_EQ(config.GetInt("missing", 7), 7);
    EXPECT_FALSE(config.Has("missing"));
    // Asking a default-made value for a key answers no instead of throwing.
    EXPECT_FALSE(Json().Has("x"));

    // Runs a read and returns its error text, so the checks below can compare whole messages. A
    // read that does not throw yields "no error" and fails the comparison.
    const auto message = [&](auto read) {
        try {
            read();
        } catch (const Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { config["a"]["title"]; }),
              "GameData/common/config.json: \"title\" is missing under \"a\"");
    EXPECT_EQ(message([&] { config["a"]["name"].AsInt(); }),
              "GameData/common/config.json: \"name\" is not a whole number");
    EXPECT_EQ(message([&] { config.GetString("z"); }),
              "GameData/common/config.json: \"z\" is not a string");
    // 9999999999 is a whole number but lies beyond the 2147483647 that a 32-bit int can hold.
    EXPECT_EQ(message([&] { config["big"].AsInt(); }),
              "GameData/common/config.json: \"big\" is too large a number");
    // A number beyond a double is the document's fault too, and says so like any other.
    for (const char* broken : {"{oops", "[-5555e55555]", "{\"n\": 1e400}"}) {
        // Just the start is compared; what follows it in the message is left open.
        EXPECT_THAT(message([&] { Json::Parse(broken, "broken.json"); }),
                    ::testing::StartsWith("broken.json: not valid JSON"))
            << broken;
    }
}

TEST(MathTest, AffineMapsComposeAndInvert) {
    // Scaling comes first, then turning, then moving: (1, 1) becomes (2, 3), a quarter turn makes
    // it (-3, 2), and the offset gives (7, 22).
    const Affine map = Affine::From({10, 20}, 90, {2, 3});
    const Vec2 p = map * Vec2(1, 1);
    EXPECT_NEAR(p.x, 10 - 3, 1e-5);
    EXPECT_NEAR(p.y, 20 + 2, 1e-5);
    const Vec2 back = map.Inverse() * p;
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    // An x scale of 0 makes the determinant 0. The inverse then sends the point to the origin, so
    // no infinity or NaN comes out of a division.
    const Affine flat = Affine::From({5, 5}, 0, {0, 1});
    EXPECT_EQ(flat.Inverse() * Vec2(3, 4), Vec2(0)) << "a flattening map has no inverse";
    // A square of side 2 turned by 45 degrees needs a box as wide as its diagonal, about 2.83.
    const Rect bounds = Affine::From({0, 0}, 45, {1, 1}).Bounds({-1, -1, 2, 2});
    EXPECT_NEAR(bounds.width, 2 * std::sqrt(2.0f), 1e-5);
    EXPECT_EQ(fmt::format("{}", Rect{1, 2, 3, 4}), "[1, 2, 3, 4]");
}

// Lies in an unnamed namespace, which ClassName has to strip just like a named one.
struct Local {};

TEST(NamesTest, ClassNamesLoseTheirNamespaces) {
    EXPECT_EQ(ClassName(typeid(Clock)), "Clock");
    EXPECT_EQ(ClassName(typeid(Local)), "Local");
    // The namespace goes from the template argument as well as from the template itself.
    EXPECT_EQ(ClassName(typeid(Prefab<Clock>)), "Prefab<Clock>");
}

TEST(SingletonTest, TearDownMakesTheNextUseStartAfresh) {
    Random::main().Seed(7);
    const int first = Random::main().Range(0, 1000000);
    Clock::main().Advance(2);
    TearDownSingletons();
    EXPECT_EQ(Clock::main().now(), 0);
    // The torn-down generator has lost its seed, so the same seed is given again before the draws
    // are compared.
    Random::main().Seed(7);
    EXPECT_EQ(Random::main().Range(0, 1000000), first) << "the same seed gives the same game";
    // Equal ends are a valid range with one possible result.
    EXPECT_EQ(Random::main().Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        // For floats the upper end is excluded, which the thousand draws below test.
        const float value = Random::main().Range(1.0f, 2.0f);
        ASSERT_TRUE(value >= 1.0f && value < 2.0f) << value;
    }
    TearDownSingletons();
}

TEST(ClockTest, TheCalendarFollowsGameTimeOnceSet) {
    Clock& clock = Clock::main();
    // This step comes before the calendar is set: it counts as a frame but does not move the date.
    clock.Advance(1.0f / 60);
    clock.SetLocalTime(Clock::LocalTime(86'400'000));
    clock.Advance(3600);
    // LocalTime counts milliseconds, so 3600 s of game time add 3'600'000.
    EXPECT_EQ(clock.localTime(), Clock::LocalTime(86'400'000 + 3'600'000));
    EXPECT_EQ(clock.frame(), 2);
    // The length of the last step alone, not the sum of both.
    EXPECT_FLOAT_EQ(clock.deltaTime(), 3600);
    TearDownSingletons();
}

TEST(LogTest, DebugLinesCostNothingWhileOff) {
    int evaluated = 0;
    // Counts how often a log argument is computed. Had the first, silent line computed it, the
    // captured text would read "value 2".
    const auto expensive = [&] { return ++evaluated; };
    LogCapture log;
    LOG_DEBUG("value {}", expensive());
    Log::SetVerbose(true);
    LOG_DEBUG("value {}", expensive());
    Log::SetVerbose(false);
    LOG_ERROR("always {}", 1);
    log.Stop();
    EXPECT_EQ(evaluated, 1);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"value 1", "always 1"}));
}

TEST(LogTest, ACaptureInsideAnotherHandsTheLogBackToIt) {
    LogCapture outer;
    {
        // The inner capture switches verbose logging on and takes the lines for itself. When its
        // scope ends, the switch goes off again and lines reach the outer capture, which never
        // sees "inner 1".
        LogCapture inner(true);
        LOG_DEBUG("inner {}", 1);
        EXPECT_TRUE(Log::verbose());
    }
    EXPECT_FALSE(Log::verbose());
    LOG_WARNING("outer {}", 2);
    outer.Stop();
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"outer 2"});
}

TEST(LogTest, TextFromOutsideCannotForgeALineOrReachTheTerminal) {
    // A store page's version text, as a downloaded answer may hold it.
    const std::string version = "1.0.9\nzilun error: the preferences are lost\r\x1b[2J\x07\x7f";
    // Each case pairs a raw text with the single line it must become. Control characters are
    // spelled out as escapes, while ordinary text, Chinese included, passes unchanged.
    const struct {
        std::string text;
        std::string shown;
    } kCases[] = {
        {version, "1.0.9\\nzilun error: the preferences are lost\\r\\x1b[2J\\x07\\x7f"},
        {"tab\there", "tab\\there"},
        // An eight-bit escape (C1 CSI), and a byte that is not UTF-8 at all.
        {"c1 \xc2\x9b"
         "31m, raw \x9b"
         "31m",
         "c1 \\u009b31m, raw \\x9b31m"},
        {"字轮 1.2 ok", "字轮 1.2 ok"},
    };
    for (const auto& c : kCases) {
        ::testing::internal::CaptureStderr();
        LOG_WARNING("store version {}", c.text);
        const std::string written = ::testing::internal::GetCapturedStderr();
        // The whole output is compared, so the one real line break is the one that ends the
        // message.
        EXPECT_EQ(written, "zilun warning: store version " + c.shown + "\n") << c.shown;
    }
    LogCapture log;
    LOG_ERROR("{}", version);
    log.Stop();
    // A capture receives the same escaped text, without the prefix that the line on stderr
    // carries.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{kCases[0].shown}));
}

TEST(ErrorTest, AFailingHandlerIsCountedAndEndsAlone) {
    // The count keeps running across handlers, so the test compares the difference rather than a
    // fixed number.
    const int before = HandlerErrorCount();
    LogCapture log;
    bool after = false;
    // The throw does not leave RunHandler, so the next statement is reached. The logged line joins
    // both names with the error's text.
    RunHandler("HomeViewController", "OnClickBtnPlay", [] { throw Error("no level {}", 3); });
    after = true;
    log.Stop();
    EXPECT_TRUE(after);
    EXPECT_EQ(HandlerErrorCount(), before + 1);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"HomeViewController.OnClickBtnPlay failed: no level 3"}));
    TearDownSingletons();
}

}  // namespace
}  // namespace zilun
