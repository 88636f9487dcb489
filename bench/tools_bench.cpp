// The icon sets: our tool against one ImageMagick `convert` per file, on the same captured icons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/graphics/texture.h"
#include "engine/storage/files.h"
#include "engine/system/engine.h"
#include "framework/app/config/config.h"
#include "tools/capture/shot_paths.h"
#include "tools/icons/image_convert.h"
#include "tools/runner/run_cmd.h"

namespace zilun {
namespace {

/// A headless engine on the idiom edition's built stores, with two captured 1024-pixel icons in a
/// project folder of its own.
class IconBench {
public:
    IconBench() {
        std::error_code error;
        // The stores are found from the program's own place, two folders up: build/bench/x leads
        // to build/editions/idiom. If the link cannot be read, the path is empty and the stores
        // are looked for under the working directory.
        const Path self = std::filesystem::read_symlink("/proc/self/exe", error);
        const Path stores = self.parent_path().parent_path() / "editions/idiom";
        // The process id keeps two runs at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("zilun-icon-bench-" + std::to_string(getpid()));
        EngineOptions options;
        options.platform = Platform::DesktopPlayer;
        options.headless = true;
        options.productName = "Zilun Idioms";
        options.resourceFolders = {stores / "resources"};
        options.assetFolders = {stores / "assets"};
        options.dataFolder = folder_ / "data";
        options.cacheFolder = folder_ / "cache";
        std::filesystem::create_directories(options.dataFolder);
        engine_ = std::make_unique<Engine>(std::move(options));
        AppsConfig::SetRootDirPC((folder_ / "project").string());

        const TexturePtr icon = Texture::Create({1024, 1024}, PixelFormat::RGB24);
        for (int y = 0; y < 1024; ++y) {
            for (int x = 0; x < 1024; ++x) {
                // Each channel wraps at 256, so the picture varies all over instead of being flat:
                // x = 300, y = 2 gives 44, 2 and 600 & 0xFF = 88.
                icon->SetPixel(x, y, Color::FromBytes(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
            }
        }
        for (const bool hd : {false, true}) {
            const Path dir = ImageConvert::GetRootDirIconSrc(hd);
            std::filesystem::create_directories(dir);
            WriteFileAtomically(dir / "icon.jpg", icon->EncodeJpeg(90));
        }
    }
    // The engine ends while its data and cache folders still exist, and only then are they
    // removed. The error code keeps a failed removal from throwing out of the destructor.
    ~IconBench() {
        engine_.reset();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

private:
    Path folder_;
    std::unique_ptr<Engine> engine_;
};

void BM_IconSets(benchmark::State& state) {
    IconBench bench;
    for (auto _ : state) ImageConvert::main().OnConvertIcon();
    // Entered by hand, so it does not follow a change in what OnConvertIcon writes.
    state.counters["files"] = 126;
}
BENCHMARK(BM_IconSets)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 112 jobs, each one `convert` run, after the main icons they are made from.
void BM_IconSetsImageMagick(benchmark::State& state) {
    IconBench bench;
    ImageConvert& convert = ImageConvert::main();
    convert.ConvertMainIcon(false);
    convert.ConvertMainIcon(true);
    // A cheap trial run before the timing starts, so that a machine without the program reports a
    // skipped benchmark instead of a time.
    if (!RunCmd::main().ExecuteProgram("convert", {"-version"}, "")) {
        state.SkipWithError("ImageMagick's convert is not installed");
        return;
    }
    for (auto _ : state) {
        for (const IconInfo& job : convert.listItem) {
            // ImageMagick does not make missing folders itself. This small cost is inside the
            // timed loop.
            std::filesystem::create_directories(Path(job.dstPath).parent_path());
            // The "!" makes ImageMagick take the size exactly; without it, a square icon asked for
            // at 200x100 would keep its shape and come out as 100x100.
            const std::string size = std::to_string(job.w) + "x" + std::to_string(job.h) + "!";
            if (!RunCmd::main().ExecuteProgram("convert",
                                               {job.srcPath, "-resize", size, job.dstPath}, "")) {
                state.SkipWithError(("convert failed on " + job.srcPath).c_str());
                return;
            }
        }
    }
    state.counters["files"] = static_cast<double>(convert.listItem.size());
}
// Wall time is what counts here, because the work is done in child processes, whose processor time
// is not charged to this one. One iteration already runs the whole job list.
BENCHMARK(BM_IconSetsImageMagick)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace zilun
