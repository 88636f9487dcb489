/*
 * Gives a test its temporary folders and a headless engine with a driver built on it. StartEngine
 * ends the engine before it makes the next, and TearDown ends the last one, so a fixture has at
 * most one at a time. The folders belong to the fixture and outlast each engine, so a restarted
 * one finds what the run before left there.
 */
#include "support/engine_fixture.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace zilun {

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string; afterwards
    // it holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "zilun-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // With an error code this overload reports a failure instead of throwing, which would end the
    // process from a destructor.
    std::filesystem::remove_all(path_, error);
}

void TemporaryFolder::Write(std::string_view relative, std::string_view text) const {
    // An absolute path on the right would replace path_ altogether, so `relative` must not start
    // with a slash.
    const Path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void EngineFixture::TearDown() { StopEngine(); }

Engine& EngineFixture::StartEngine(EngineOptions options) {
    // make_unique builds the new engine before the assignment destroys the old one, so without
    // this call both would exist for a while.
    StopEngine();
    options.headless = true;
    options.resourceFolders.push_back(resources_.path());
    options.assetFolders.push_back(assets_.path());
    if (options.dataFolder.empty()) options.dataFolder = data_.path();
    // This lies in the fixture's own data folder even when the test names another dataFolder.
    if (options.cacheFolder.empty()) options.cacheFolder = data_.path() / "cache";
    if (!options.seed) options.seed = 1;
    engine_ = std::make_unique<Engine>(std::move(options));
    driver_ = std::make_unique<Driver>(*engine_);
    return *engine_;
}

void EngineFixture::StopEngine() {
    // The driver was built on the engine, so it goes first. Both resets do nothing when there is
    // no engine.
    driver_.reset();
    engine_.reset();
}

void EngineFixture::RunFrames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine_->RunFrame(seconds);
}

std::vector<std::string> SetAsideFiles(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The mark may stand anywhere in the name: "a.db.damaged-1" counts too.
        if (name.find(".damaged") != std::string::npos) names.push_back(name);
    }
    return names;
}

Path BuiltEdition(std::string_view edition) {
    // A program at /b/bin/tests gives /b, and so /b/editions/ followed by the edition.
    const Path build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return build / "editions" / std::string(edition);
}

}  // namespace zilun
