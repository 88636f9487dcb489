/*
 * Helpers for tests on real database files: they find a backend's file, spoil some of its pages
 * and count the copies set aside beside it.
 */
#include "content/db/db_fixture.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"

namespace zilun {

Path DatabaseTest::DatabasePath(const std::string& name) const {
    return GetParam() == Platform::Android ? dataFolder() / "databases" / name
                                           : dataFolder() / name;
}

void DamagePages(const Path& path, int first, int count, bool seenByOthers) {
    auto bytes = ReadFile(path);
    ASSERT_TRUE(bytes);
    constexpr std::size_t kPage = 4096;
    // Pages count from 1: first = 2 and count = 1 cover bytes 4096 to 8191 and leave the schema
    // page whole.
    const std::size_t begin = kPage * static_cast<std::size_t>(first - 1);
    const std::size_t end = begin + kPage * static_cast<std::size_t>(count);
    ASSERT_GE(bytes->size(), end) << "the fixture needs more pages";
    // The fixed seed gives the same damage in every run.
    std::uint32_t noise = 12345;
    for (std::size_t i = begin; i < end; ++i) {
        noise = noise * 1103515245u + 12345u;
        (*bytes)[i] = static_cast<unsigned char>(noise >> 16);
    }
    // A byte of 255 wraps to 0 without a carry, which still changes the counter.
    if (seenByOthers) ++(*bytes)[27];  // the low byte of the big-endian change counter
    // In place, as a failing card does it: a connection that holds the file open sees it.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    ASSERT_TRUE(file.good());
}

int SetAsideCount(const Path& path) {
    int count = 0;
    // A folder not yet made counts as no copies; the iterator would throw on it.
    if (!std::filesystem::exists(path.parent_path())) return count;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(path.filename().string() + ".damaged"))
            ++count;
    }
    return count;
}

std::string BackendName(const ::testing::TestParamInfo<Platform>& info) {
    // GoogleTest takes only letters, digits and underscores in these names.
    return info.param == Platform::Android ? "ThroughHost" : "Direct";
}

}  // namespace zilun
