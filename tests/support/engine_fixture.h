#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "engine/system/driver.h"
#include "engine/system/engine.h"

namespace zilun {

/// Whether two boxes share any area; boxes that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }
    /// Writes `text` to the file at `relative`, making the folders on the way.
    void Write(std::string_view relative, std::string_view text) const;

private:
    Path path_;
};

/// A headless engine for a test, on the virtual clock:
///
///     TEST_F(EngineFixture, TapRunsTheHandler) {
///         WriteResource("Test/Prefab/Panel.xml", "<Object>...</Object>");
///         StartEngine();
///         ...
///         driver().Tap({540, 960});
///     }
///
/// Each test gets an empty data folder, resource folder and asset folder of its own, so the files
/// that it writes there are all the stores hold. StartEngine fills these folders into the options
/// (after any folders that the test lists itself) and seeds the generator with 1 unless it is
/// told otherwise. The end of the test ends the engine, which destroys the scene and tears down
/// every singleton, and removes the folders.
/// The stores that the asset build made for `edition`, beside the test programs' bin/ folder.
Path BuiltEdition(std::string_view edition);

/// The names of the files in `folder` that were set aside as damaged.
std::vector<std::string> SetAsideFiles(const Path& folder);

class EngineFixture : public ::testing::Test {
protected:
    void TearDown() override;

    Engine& StartEngine(EngineOptions options = {});
    /// Ends the engine before the test does, as a restart needs; the folders stay.
    void StopEngine();

    Engine& engine() const { return *engine_; }
    Driver& driver() const { return *driver_; }
    /// Runs frames of `seconds` each.
    void RunFrames(int count = 1, float seconds = Driver::kFrameSeconds);

    void WriteResource(std::string_view path, std::string_view text) const {
        resources_.Write(path, text);
    }
    void WriteAsset(std::string_view path, std::string_view text) const {
        assets_.Write(path, text);
    }

    const Path& dataFolder() const { return data_.path(); }
    const Path& resourceFolder() const { return resources_.path(); }
    const Path& assetFolder() const { return assets_.path(); }

private:
    TemporaryFolder data_;
    TemporaryFolder resources_;
    TemporaryFolder assets_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace zilun
