#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/error.h"
#include "engine/system/engine.h"

namespace zilun::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// With ZILUN_FUZZ_VERBOSE set, refusals and the log go to standard error, to see how far an
/// input got.
bool Verbose();
void NoteRefusal(const Error& error);

/// Runs a reader on outside bytes. An Error is the reader turning the bytes down, as it should;
/// any other exception escapes and ends the run, since the reader then failed to say which file
/// was at fault.
template <class Body>
void Refusable(Body&& body) {
    try {
        body();
    } catch (const Error& error) {
        NoteRefusal(error);
    }
}

/// Folders of the process's own under /dev/shm, removed at exit, and a headless engine over them,
/// for the readers that find their files in the stores. The log is silenced: refusals are expected
/// by the million.
class Stores {
public:
    static Stores& main();

    void WriteResource(std::string_view path, std::string_view bytes) const;
    void WriteAsset(std::string_view path, std::string_view bytes) const;

    /// Ends the running engine, if any, and starts a fresh one: every singleton starts again, so
    /// that one input leaves nothing behind for the next. It runs as the desktop player, which
    /// reads the stores itself rather than through the Java bridge.
    Engine& Restart();
    Engine& engine() const { return *engine_; }
    /// A folder searched after the process's own, from the next start on.
    void AddResourceFolder(Path folder) { moreResources_.push_back(std::move(folder)); }

private:
    Stores();

    Path root_;
    std::vector<Path> moreResources_;
    std::unique_ptr<Engine> engine_;
};

/// The configuration files that the game's readers ask for, under `appKey`, with the place list
/// given. Each place's string table is "GameRes/language/language.csv".
void WriteConfiguration(std::string_view appKey, std::string_view placeList);

}  // namespace zilun::fuzz
