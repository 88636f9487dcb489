/*
 * Gives the service tests a hosts file that names a loopback server or nothing, files copied from
 * a built edition, and waits that pump frames while transfers run. SetUp leaves the hosts blank,
 * so a test reaches a server through them only after WriteHostsToServer. That file is written
 * before StartApp, or the settings are reloaded afterwards.
 */
#include "services/services_fixture.h"

#include <filesystem>
#include <thread>

#include "engine/net/web_client.h"
#include "engine/scene/dispatcher.h"

namespace zilun {

namespace {

// An empty origin blanks each host but keeps the signature and speech values, so the two writers
// below differ in the hosts alone.
std::string HostsJson(const std::string& origin) {
    std::string hosts;
    for (const char* key : {"country", "xiaomi", "taptap", "huawei", "gp", "appstore", "microsoft",
                            "cloud", "speechToken", "speechAudio"}) {
        if (!hosts.empty()) hosts += ",";
        hosts += std::string("\"") + key + "\":\"" + origin + "\"";
    }
    return R"({"hosts":{)" + hosts +
           R"(},"sign":"0b5e9c2a6f3d8e1b4c7a0d5f2e9d1c3a","t":"1767225600",)"
           R"("speech":{"client_id":"Hf3WqZ8tLbPx2VnYcR7mDs9K",)"
           R"("client_secret":"Tq9LmVx4RcZ8bNw2YhJ6sKd3PfG7aXe5","cuid":"zilun01"}})";
}

}  // namespace

void ServicesFixture::SetUp() {
    AppFixture::SetUp();
    WriteBlankHosts();
}

void ServicesFixture::WriteHostsToServer(const testing::LoopbackHttp* to) {
    // Null stands for the fixture's own server, and Url("") gives its bare origin without a path.
    WriteAsset("GameData/common/services.json", HostsJson((to ? *to : server).Url("")));
}

void ServicesFixture::WriteBlankHosts() {
    WriteAsset("GameData/common/services.json", HostsJson(""));
}

namespace {

void CopyBuilt(const std::string& edition, const char* store, const std::string& path,
               const Path& into) {
    // The test programs are in bin/ of the build folder, beside editions/.
    const Path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // With the program at build/bin/x, two steps up give build, and the file comes from
    // build/editions/idiom/resources or its assets sibling.
    const Path from = build / "editions" / edition / store / path;
    const Path to = into / path;
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void ServicesFixture::CopyBuiltResource(const std::string& path, const std::string& edition) const {
    CopyBuilt(edition, "resources", path, resourceFolder());
}

void ServicesFixture::CopyBuiltAsset(const std::string& path, const std::string& edition) const {
    CopyBuilt(edition, "assets", path, assetFolder());
}

void ServicesFixture::CopyAdvertViews() const {
    for (const char* view : {"TestBanner", "TestInterstitial", "TestVideo", "UINotice"}) {
        CopyBuiltResource(std::string("Common/Prefab/Ads/") + view + ".xml");
    }
    CopyBuiltResource("Common/UI/UIKit/Card/card.png");
}

bool ServicesFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds without running
    // a frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void ServicesFixture::FinishTransfers() {
    // A callback may start another transfer, so the wait and the frame repeat until both queues
    // are empty, for at most 20 rounds.
    for (int i = 0; i < 20; ++i) {
        WebClient::main().WaitForTransfers();
        RunFrames(1);
        if (!WebClient::main().isBusy() && !Dispatcher::hasPending()) return;
    }
}

}  // namespace zilun
