/*
 * Reads one line of text as a command, carries it out on a DriveTarget and answers with one line
 * of JSON. ParseDriveCommand looks the verb up in kVerbs, which also says what arguments must
 * follow, and throws on any misuse. DriveSession::Answer calls it, dispatches on the verb and
 * turns exceptions from either step into an "error" in the answer, so a bad line doesn't end the
 * session. The session also watches the target for a quit or failure and keeps the finished flag
 * and exit status that the main loop reads.
 */
#include "app/main/drive_commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace zilun {
namespace {

using Json = nlohmann::ordered_json;
using Verb = DriveCommand::Verb;

/// What follows a verb.
enum class Arguments { None, Seconds, Point, Size, Text };

// One row of the command table; `usage` is the text quoted in errors about the arguments.
struct VerbInfo {
    std::string_view name;
    Verb verb;
    Arguments arguments;
    std::string_view usage;
};

// The argument kind decides how many numbers the parser lets through, and Answer indexes them
// without checking. A verb that reads n[0] and n[1] there must be a Point or a Size here.
constexpr VerbInfo kVerbs[] = {
    {"wait", Verb::Wait, Arguments::Seconds, "wait SECONDS"},
    {"down", Verb::Down, Arguments::Point, "down X Y"},
    {"move", Verb::Move, Arguments::Point, "move X Y"},
    {"up", Verb::Up, Arguments::Point, "up X Y"},
    {"tap", Verb::Tap, Arguments::Point, "tap X Y"},
    {"back", Verb::Back, Arguments::None, "back"},
    {"resize", Verb::Resize, Arguments::Size, "resize W H"},
    {"dump", Verb::Dump, Arguments::None, "dump"},
    {"get", Verb::Get, Arguments::Text, "get KEY"},
    {"shot", Verb::Shot, Arguments::Text, "shot FILE"},
    {"quit", Verb::Quit, Arguments::None, "quit"},
};

// The carriage return is included so that lines ending in CR LF read the same.
constexpr std::string_view kSpace = " \t\r\n";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For "  tap 3 4 " the first kept character is at 2 and the last at 8, so 8 - 2 + 1 = 7
    // characters remain. The result is a view into the caller's text.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // The last word has no space after it, so find_first_of gives npos; min cuts that to the
        // length, which remove_prefix must not exceed.
        const auto end = std::min(text.find_first_of(kSpace), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

std::optional<double> ReadNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars reads "inf" and "nan" as numbers, so they have to be turned away separately.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Builds one object of a dump. The keys come out in the order they are set here, since Json is the
// ordered kind. "parent" is always present, null without a parent, while "onClick" and "text" are
// left out when there is nothing to give.
Json EntryJson(const Driver::Entry& entry) {
    Json object{{"id", entry.id}};
    object["parent"] = entry.parent ? Json(*entry.parent) : Json(nullptr);
    object["name"] = entry.name;
    object["components"] = entry.components;
    // Rounded to whole pixels, halves away from zero: 10.5 becomes 11.
    object["rect"] = {std::lround(entry.rect.x), std::lround(entry.rect.y),
                      std::lround(entry.rect.width), std::lround(entry.rect.height)};
    if (!entry.onClick.empty()) object["onClick"] = entry.onClick;
    if (entry.text) object["text"] = *entry.text;
    return object;
}

// An unknown key becomes null, so `get` on it succeeds and isn't reported as an error.
Json ValueJson(const std::optional<Preferences::Value>& value) {
    if (!value) return nullptr;
    if (const int* number = std::get_if<int>(&*value)) return *number;
    return std::get<std::string>(*value);
}

}  // namespace

DriveCommand ParseDriveCommand(std::string_view line) {
    line = Trim(line);
    if (line.empty()) throw Error("empty command");
    const auto verbEnd = std::min(line.find_first_of(kSpace), line.size());
    const std::string_view name = line.substr(0, verbEnd);
    const std::string_view rest = Trim(line.substr(verbEnd));

    const auto* info = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                    [&](const VerbInfo& verb) { return verb.name == name; });
    if (info == std::end(kVerbs)) throw Error("unknown command \"{}\"", name);

    DriveCommand command{.verb = info->verb};
    const auto words = Words(rest);
    // Only builds the error; the throw stays at each place of use.
    const auto misuse = [&] { return Error("the command is: {}", info->usage); };
    switch (info->arguments) {
        case Arguments::None:
            if (!words.empty()) throw misuse();
            break;
        case Arguments::Text:
            if (rest.empty()) throw misuse();
            // Takes the rest of the line whole, not word by word, so a file name or key may hold
            // spaces: "shot my run.png" keeps "my run.png".
            command.text = rest;
            break;
        case Arguments::Seconds:
        case Arguments::Point:
        case Arguments::Size: {
            const std::size_t count = info->arguments == Arguments::Seconds ? 1 : 2;
            if (words.size() != count) throw misuse();
            for (const auto word : words) {
                const auto number = ReadNumber(word);
                if (!number)
                    throw Error("\"{}\" is not a number; the command is: {}", word, info->usage);
                command.numbers.push_back(*number);
            }
            if (info->arguments == Arguments::Seconds && command.numbers[0] < 0) {
                throw Error("wait takes seconds from 0 up");
            }
            // Numbers are read as doubles, so 1080.5 gets this far and is refused here, before
            // Answer casts the sides to int.
            if (info->arguments == Arguments::Size &&
                std::any_of(command.numbers.begin(), command.numbers.end(),
                            [](double side) { return side < 1 || side != std::floor(side); })) {
                throw Error("resize takes whole numbers of pixels from 1 up");
            }
            break;
        }
    }
    return command;
}

std::string DriveSession::Answer(std::string_view line) {
    Json answer{{"ok", true}};
    // Holds a verb's own results apart from the answer until the command has succeeded. If Opened
    // throws after the objects are in, the handler drops them too.
    Json extra = Json::object();
    try {
        const DriveCommand command = ParseDriveCommand(line);
        const auto& n = command.numbers;
        switch (command.verb) {
            case Verb::Wait: target_.Wait(n[0]); break;
            case Verb::Down: target_.Down({n[0], n[1]}); break;
            case Verb::Move: target_.Move({n[0], n[1]}); break;
            case Verb::Up: target_.Up({n[0], n[1]}); break;
            case Verb::Tap: target_.Tap({n[0], n[1]}); break;
            case Verb::Back: target_.Back(); break;
            case Verb::Resize:
                target_.Resize({static_cast<int>(n[0]), static_cast<int>(n[1])});
                break;
            case Verb::Dump: {
                Json objects = Json::array();
                for (const auto& entry : target_.Dump()) objects.push_back(EntryJson(entry));
                extra["objects"] = std::move(objects);
                extra["opened"] = target_.Opened();
                break;
            }
            case Verb::Get: extra["value"] = ValueJson(target_.Preference(command.text)); break;
            case Verb::Shot: target_.SaveScreenshot(command.text); break;
            case Verb::Quit: finished_ = true; break;
        }
    } catch (const std::exception& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
        extra = Json::object();
    }
    // Asked after the command, whether it worked or not. This and the queries below stand outside
    // the try, so an exception from them leaves Answer.
    answer["errors"] = target_.HandlerErrors();
    answer.update(extra);

    // Checked after each line, as any command may have led the game to end. "quit" in the answer
    // means that the game ended itself; the `quit` verb only sets finished_.
    const auto failure = target_.Failure();
    if (failure || target_.QuitRequested()) {
        answer["quit"] = true;
        if (failure) {
            answer["failure"] = *failure;
            status_ = 1;
        }
        finished_ = true;
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8 in a name or message is
    // replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zilun
