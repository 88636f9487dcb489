#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/singleton.h"
#include "engine/storage/files.h"
#include "engine/system/system_language.h"
#include "engine/system/web_link.h"

namespace zilun {

/// What the program answers platform queries as.
enum class Platform { Android, IOS, Web, WindowsStore, DesktopPlayer, Editor };

/// The system under the desktop player or the editor.
enum class DesktopSystem { Linux, Windows, Mac };

/// Everything that a program or a test decides before the engine starts.
struct EngineOptions {
    Platform platform = Platform::Android;
    DesktopSystem desktopSystem = DesktopSystem::Linux;

    std::string productName;
    std::string identifier;
    std::string version;
    SystemLanguage language = SystemLanguage::English;
    Size screenSize{1080, 1920};

    // In both lists the first folder that holds a file wins.
    std::vector<Path> resourceFolders;
    std::vector<Path> assetFolders;
    Path dataFolder;  ///< Preferences and databases.
    Path cacheFolder;

    /// No window and no sound device, a calendar that follows game time, and nothing opened
    /// outside.
    bool headless = false;
    std::optional<std::uint64_t> seed;
};

/// The running program, and its doors to the system around it.
class Application : public Singleton<Application> {
public:
    const EngineOptions& options() const { return options_; }
    Platform platform() const { return options_.platform; }

    /// The language that the app shows itself in, and that the plug-in's own views follow: the
    /// system's until the app chooses one, as with a phone's language for one app.
    SystemLanguage language() const { return language_.value_or(options_.language); }
    void SetLanguage(SystemLanguage language) { language_ = language; }

    /// Opens a web, mail or text-message link that the game made itself in another program. False
    /// for any other link.
    bool OpenUrl(const std::string& url);
    /// Whether OpenUrl takes `url`, without opening it.
    static bool CanOpenUrl(const std::string& url);
    /// Opens an http or https page in the browser. False for any other link: an address that
    /// arrived from outside may not start the mail or message program.
    bool OpenWebPage(const WebLink& link);
    void CopyToClipboard(const std::string& text);
    /// What was copied last; a headless run copies only here.
    const std::string& clipboard() const { return clipboard_; }

    /// The links, intents and shares that have left the game, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    void NoteOpened(std::string what) { opened_.push_back(std::move(what)); }

    /// Ends the program after this frame.
    void Quit() { quitRequested_ = true; }
    /// Ends the program after this frame, with `message` and a non-zero status.
    void Fail(std::string message);

    bool quitRequested() const { return quitRequested_; }
    const std::optional<std::string>& failure() const { return failure_; }

private:
    friend class Engine;

    EngineOptions options_;
    std::optional<SystemLanguage> language_;
    std::vector<std::string> opened_;
    std::string clipboard_;
    bool quitRequested_ = false;
    std::optional<std::string> failure_;
};

}  // namespace zilun
