#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/app_fixture.h"
#include "support/loopback_http.h"

namespace zilun {

/// An app with a web server on loopback behind every service host.
class ServicesFixture : public AppFixture {
protected:
    void SetUp() override;

    /// Points every host of "GameData/common/services.json" at `to`. A server answers each path
    /// the way it was first told, so a case that answers differently takes a server of its own.
    void WriteHostsToServer(const testing::LoopbackHttp* to = nullptr);
    /// Every host blank, as the game ships.
    void WriteBlankHosts();

    /// Copies a file of a built edition's resource store into the test's own.
    void CopyBuiltResource(const std::string& path, const std::string& edition = "idiom") const;
    /// The same from the built asset folder.
    void CopyBuiltAsset(const std::string& path, const std::string& edition = "idiom") const;
    /// The host's views of test adverts and notices, with what they draw.
    void CopyAdvertViews() const;

    /// Runs frames, waiting for the web transfers in real time, until `done` holds or `seconds` of
    /// real time have passed. False when it never held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5);
    /// Runs frames until no transfer is under way and its callbacks have run.
    void FinishTransfers();

    /// Another server, for a case that answers a path differently. It lives as long as the test,
    /// so that it outlives the engine's open connections.
    testing::LoopbackHttp& NewServer() {
        return *servers_.emplace_back(std::make_unique<testing::LoopbackHttp>());
    }

    testing::LoopbackHttp server;

private:
    std::vector<std::unique_ptr<testing::LoopbackHttp>> servers_;
};

}  // namespace zilun
