/*
 * Tests the line protocol that drives a running game: one text command in, one line of JSON out.
 * DriveSession parses each line and calls a DriveTarget, here a FakeTarget that records the calls
 * and returns prepared entries, preferences and failures. The tests compare the recorded calls
 * with the command, and the answer with the state set on the target beforehand. Answers carry "ok"
 * and the target's error count, and the last tests cover what ends a session and with which
 * status.
 */
#include "app/main/drive_commands.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zilun {
namespace {

using nlohmann::json;

/// Records what the commands asked of it, and plays a game with one preference of each type.
class FakeTarget : public DriveTarget {
public:
    void Wait(double seconds) override { Note("wait", {seconds}); }
    void Down(Vec2 p) override { Note("down", {p.x, p.y}); }
    void Move(Vec2 p) override { Note("move", {p.x, p.y}); }
    void Up(Vec2 p) override { Note("up", {p.x, p.y}); }
    // The tap is recorded before the quit flag is raised, so the session sees the request after
    // the command has been carried out.
    void Tap(Vec2 p) override {
        Note("tap", {p.x, p.y});
        if (quitOnTap) quit = true;
    }
    void Back() override { Note("back", {}); }
    void Resize(Size size) override {
        Note("resize", {static_cast<double>(size.x), static_cast<double>(size.y)});
    }
    std::vector<Driver::Entry> Dump() const override { return entries; }
    std::vector<std::string> Opened() const override { return {"https://example.org/app"}; }
    // One whole number, one string and none for any other key: the three kinds of value that "get"
    // has to turn into JSON.
    std::optional<Preferences::Value> Preference(const std::string& key) const override {
        if (key == "coins") return 10;
        if (key == "language name") return std::string("中文");
        return std::nullopt;
    }
    void SaveScreenshot(const Path& path) override {
        // Just the file name is compared, so the folder in the command does not matter. The
        // exception stands for a disk fault inside a command.
        if (path.filename() == "unwritable.png")
            throw std::runtime_error("cannot write " + path.string());
        Note("shot " + path.string(), {});
    }
    int HandlerErrors() const override { return errors; }
    bool QuitRequested() const override { return quit; }
    std::optional<std::string> Failure() const override { return failure; }

    // Every recording method ends up here, so `calls` keeps the commands in the order in which
    // they arrived, with their numbers as doubles.
    void Note(std::string what, std::vector<double> numbers) {
        calls.emplace_back(std::move(what), std::move(numbers));
    }

    std::vector<std::pair<std::string, std::vector<double>>> calls;
    std::vector<Driver::Entry> entries;
    int errors = 0;
    bool quit = false;
    bool quitOnTap = false;
    std::optional<std::string> failure;
};

class DriveSessionTest : public testing::Test {
protected:
    // Each answer has to fit on one line, as a reader on the other side takes one line per
    // command. Text that is not JSON makes parse throw, which fails the test.
    json Answer(std::string_view line) {
        const std::string text = session_.Answer(line);
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        return json::parse(text);
    }

    // Declared before the session, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    FakeTarget target_;
    DriveSession session_{target_};
};

TEST_F(DriveSessionTest, CommandsReachTheGameWithTheirNumbers) {
    // The odd lines show what the parser accepts: repeated blanks, tabs, a trailing blank or
    // carriage return, negative numbers and exponents, with 1e2 arriving as 100. For "shot" the
    // rest of the line is one path, so its inner blank stays.
    const std::vector<std::pair<std::string, std::pair<std::string, std::vector<double>>>> cases = {
        {"wait 2.5", {"wait", {2.5}}},
        {"wait 0", {"wait", {0}}},
        {"down 10 20", {"down", {10, 20}}},
        {"move  -3.5\t7 ", {"move", {-3.5, 7}}},
        {"up 1e2 0", {"up", {100, 0}}},
        {"tap 540 960\r", {"tap", {540, 960}}},
        {"back", {"back", {}}},
        {"resize 2048 1536", {"resize", {2048, 1536}}},
        {"shot out/my screen.png", {"shot out/my screen.png", {}}},
    };
    for (const auto& [line, call] : cases) {
        target_.calls.clear();
        const json answer = Answer(line);
        // Compares the whole object, so an extra key such as "quit" would fail while the game is
        // still running.
        EXPECT_EQ(answer, json({{"ok", true}, {"errors", 0}})) << line;
        ASSERT_EQ(target_.calls.size(), 1u) << line;
        EXPECT_EQ(target_.calls[0], call) << line;
    }
    EXPECT_FALSE(session_.finished());
}

TEST_F(DriveSessionTest, BadCommandsAnswerWithTheFaultAndDoNothing) {
    // Each line is paired with a part of the expected error. "nan" is refused although C's number
    // parsing accepts it, names are case-sensitive, and a path of blanks counts as missing. A wait
    // may be 0 but not below, while a resize takes whole numbers from 1 up.
    const std::map<std::string, std::string> cases = {
        {"", "empty command"},
        {"jump 1 2", "unknown command \"jump\""},
        {"tap 1", "tap X Y"},
        {"tap 1 2 3", "tap X Y"},
        {"tap one 2", "\"one\" is not a number"},
        {"tap nan 2", "\"nan\" is not a number"},
        {"wait", "wait SECONDS"},
        {"wait -1", "from 0 up"},
        {"resize 0 100", "whole numbers"},
        {"resize 10.5 100", "whole numbers"},
        {"back now", "back"},
        {"get", "get KEY"},
        {"shot  ", "shot FILE"},
        {"TAP 1 2", "unknown command"},
    };
    // A non-zero count shows that refused commands report the game's errors too.
    target_.errors = 3;
    for (const auto& [line, error] : cases) {
        const json answer = Answer(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"].get<std::string>().find(error), std::string::npos)
            << line << " gave " << answer["error"];
        EXPECT_EQ(answer["errors"], 3) << line;
    }
    // Checked after the loop, so that no refused line, not even one with some valid numbers, has
    // reached the target.
    EXPECT_TRUE(target_.calls.empty());
    EXPECT_FALSE(session_.finished());
}

// An exception from the target becomes an error answer with its text; the next command then works
// as usual.
TEST_F(DriveSessionTest, AFailingCommandIsAnsweredAndTheSessionGoesOn) {
    const json answer = Answer("shot /tmp/unwritable.png");
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], "cannot write /tmp/unwritable.png");
    EXPECT_EQ(Answer("back")["ok"], true);
}

TEST_F(DriveSessionTest, DumpListsObjectsAndOpenedLinks) {
    target_.entries = {
        {.id = 40, .name = "Canvas", .components = {"Canvas"}, .rect = {0, 0, 1080, 1920}},
        {.id = 41,
         .parent = 40,
         .name = "BtnPlay",
         .components = {"UIButton", "Button"},
         .rect = {170.4f, 609.6f, 200, 96},
         .onClick = "OnClickBtnPlay",
         .text = "开始"},
    };
    target_.errors = 1;
    const json answer = Answer("dump");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["errors"], 1);
    EXPECT_EQ(answer["opened"], json({"https://example.org/app"}));
    ASSERT_EQ(answer["objects"].size(), 2u);
    // An object without a parent gets an explicit null, while an absent onClick or text is left
    // out altogether.
    EXPECT_EQ(answer["objects"][0], json::parse(R"({"id": 40, "parent": null, "name": "Canvas",
        "components": ["Canvas"], "rect": [0, 0, 1080, 1920]})"));
    // Rectangles are rounded to the nearest whole number, not cut off: 170.4 gives 170 and 609.6
    // gives 610.
    EXPECT_EQ(answer["objects"][1], json::parse(R"({"id": 41, "parent": 40, "name": "BtnPlay",
        "components": ["UIButton", "Button"], "rect": [170, 610, 200, 96],
        "onClick": "OnClickBtnPlay", "text": "开始"})"));
}

TEST_F(DriveSessionTest, GetGivesNumbersStringsAndNull) {
    EXPECT_EQ(Answer("get coins")["value"], 10);
    // The key is the whole rest of the line, since preference names may contain blanks.
    EXPECT_EQ(Answer("get language name")["value"], "中文");
    const json never = Answer("get never");
    // Makes sure of the key before reading it, because operator[] on a const json object must not
    // be given a missing one. An unknown preference is still a successful answer, with null as its
    // value.
    ASSERT_TRUE(never.contains("value"));
    EXPECT_TRUE(never["value"].is_null());
}

TEST_F(DriveSessionTest, QuitEndsTheSession) {
    const json answer = Answer("quit");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_TRUE(session_.finished());
    EXPECT_EQ(session_.status(), 0);
}

TEST_F(DriveSessionTest, TheGameQuittingEndsTheSessionWithStatusZero) {
    target_.quitOnTap = true;
    // The key is absent, not false, until the game asks to quit.
    EXPECT_FALSE(Answer("wait 1").contains("quit"));
    const json answer = Answer("tap 5 5");
    // The command that made the game quit still gets its answer, marked as successful, and the
    // session finishes with it.
    EXPECT_EQ(answer["quit"], true);
    EXPECT_EQ(answer["ok"], true);
    EXPECT_TRUE(session_.finished());
    EXPECT_EQ(session_.status(), 0);
}

TEST_F(DriveSessionTest, AFailedGameEndsTheSessionWithAFailingStatus) {
    // Set before the first command, so even a plain wait reports it. The answer has "quit" as for
    // a normal end, but adds the failure's text, and the status differs from 0.
    target_.failure = "Common/Prefab/Home: no such template";
    const json answer = Answer("wait 0.1");
    EXPECT_EQ(answer["quit"], true);
    EXPECT_EQ(answer["failure"], "Common/Prefab/Home: no such template");
    EXPECT_TRUE(session_.finished());
    EXPECT_NE(session_.status(), 0);
}

}  // namespace
}  // namespace zilun
