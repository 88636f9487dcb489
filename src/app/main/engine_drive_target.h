/*
 * Carries out the session's commands on the running game. Input, waiting and resizing go through
 * the Driver it is given, while dumps, screenshots, preferences and the application's state come
 * from static calls and shared instances.
 */
#pragma once

#include "app/main/drive_commands.h"
#include "engine/base/error.h"
#include "engine/system/application.h"

namespace zilun {

/// The running game as the driver's commands see it.
class EngineDriveTarget final : public DriveTarget {
public:
    // Keeps only a reference, so the driver must outlive this target.
    explicit EngineDriveTarget(Driver& driver) : driver_(driver) {}

    void Wait(double seconds) override { driver_.Wait(seconds); }
    void Down(Vec2 position) override { driver_.Down(position); }
    void Move(Vec2 position) override { driver_.Move(position); }
    void Up(Vec2 position) override { driver_.Up(position); }
    void Tap(Vec2 position) override { driver_.Tap(position); }
    void Back() override { driver_.Back(); }
    void Resize(Size size) override { driver_.Resize(size); }

    std::vector<Driver::Entry> Dump() const override { return Driver::Dump(); }
    std::vector<std::string> Opened() const override { return Application::main().opened(); }
    // Looks the key up in the preferences the game itself uses, so an answer reflects what the
    // game has set so far.
    std::optional<Preferences::Value> Preference(const std::string& key) const override {
        return Preferences::main().Find(key);
    }
    void SaveScreenshot(const Path& path) override { Driver::SaveScreenshot(path); }

    int HandlerErrors() const override { return HandlerErrorCount(); }
    bool QuitRequested() const override { return Application::main().quitRequested(); }
    std::optional<std::string> Failure() const override { return Application::main().failure(); }

private:
    Driver& driver_;
};

}  // namespace zilun
