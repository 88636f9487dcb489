#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preferences.h"
#include "engine/system/driver.h"

namespace zilun {

/// What the driver's commands act on: the running game, or a stand-in in a test.
class DriveTarget {
public:
    virtual ~DriveTarget() = default;

    virtual void Wait(double seconds) = 0;
    virtual void Down(Vec2 position) = 0;
    virtual void Move(Vec2 position) = 0;
    virtual void Up(Vec2 position) = 0;
    virtual void Tap(Vec2 position) = 0;
    virtual void Back() = 0;
    virtual void Resize(Size size) = 0;

    virtual std::vector<Driver::Entry> Dump() const = 0;
    virtual std::vector<std::string> Opened() const = 0;
    virtual std::optional<Preferences::Value> Preference(const std::string& key) const = 0;
    virtual void SaveScreenshot(const Path& path) = 0;

    virtual int HandlerErrors() const = 0;
    virtual bool QuitRequested() const = 0;
    /// Why the game ended itself with a failure, if it did.
    virtual std::optional<std::string> Failure() const = 0;
};

/// One line of the driver's input, read.
struct DriveCommand {
    enum class Verb { Wait, Down, Move, Up, Tap, Back, Resize, Dump, Get, Shot, Quit };

    Verb verb = Verb::Quit;
    std::vector<double> numbers;  ///< Seconds, a point or a size.
    std::string text;             ///< The key of `get`, the file of `shot`.
};

/// Throws an Error that says what is wrong with the line.
DriveCommand ParseDriveCommand(std::string_view line);

/// Runs the driver's commands against a target and answers each with one line of JSON.
class DriveSession {
public:
    explicit DriveSession(DriveTarget& target) : target_(target) {}

    std::string Answer(std::string_view line);

    /// After `quit`, or once the game has ended itself.
    bool finished() const { return finished_; }
    /// The program's status: non-zero once the game has ended with a failure.
    int status() const { return status_; }

private:
    DriveTarget& target_;
    bool finished_ = false;
    int status_ = 0;
};

}  // namespace zilun
