#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zilun {

namespace another_copy {

/// The other copy's side: a process of its own, started afresh so that it shares no SQLite state
/// with the test's, which a forked child would. Runs before the test program's main, when the
/// environment names a file to hold.
inline int Hold(const char* file, const char* begin, int ready, int release, int milliseconds) {
    sqlite3* db = nullptr;
    const bool held = sqlite3_open(file, &db) == SQLITE_OK &&
                      sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    const char said = held ? 'y' : 'n';
    [[maybe_unused]] const auto written = ::write(ready, &said, 1);
    if (!held) return 1;
    // The end of the release pipe's input, or the time, lets go.
    pollfd released{release, POLLIN, 0};
    ::poll(&released, 1, milliseconds);
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 2;
}

inline const bool kIsTheOtherCopy = [] {
    const char* file = std::getenv("ZILUN_TEST_HOLD_FILE");
    if (!file) return false;
    std::_Exit(Hold(file, std::getenv("ZILUN_TEST_HOLD_BEGIN"),
                    std::atoi(std::getenv("ZILUN_TEST_HOLD_READY")),
                    std::atoi(std::getenv("ZILUN_TEST_HOLD_RELEASE")),
                    std::atoi(std::getenv("ZILUN_TEST_HOLD_MILLISECONDS"))));
}();

}  // namespace another_copy

/// A second copy of the game in a process of its own that holds a database file for a moment, as
/// a copy in the middle of a write does: it takes the lock that `begin` takes, says so, keeps it
/// for `hold` or until `Finished`, and then commits. The constructor returns once the lock is held.
class AnotherCopyHolding {
public:
    /// Held until `Finished`, as by a copy that is stuck.
    static constexpr std::chrono::milliseconds kUntilReleased = std::chrono::minutes(10);

    AnotherCopyHolding(const std::filesystem::path& file, const char* begin,
                       std::chrono::milliseconds hold = std::chrono::milliseconds(300)) {
        static_cast<void>(another_copy::kIsTheOtherCopy);  // the other side is in the program
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0) ADD_FAILURE() << "no pipe";
        child_ = fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release_[1]);
            ::setenv("ZILUN_TEST_HOLD_FILE", file.c_str(), 1);
            ::setenv("ZILUN_TEST_HOLD_BEGIN", begin, 1);
            ::setenv("ZILUN_TEST_HOLD_READY", std::to_string(ready[1]).c_str(), 1);
            ::setenv("ZILUN_TEST_HOLD_RELEASE", std::to_string(release_[0]).c_str(), 1);
            ::setenv("ZILUN_TEST_HOLD_MILLISECONDS", std::to_string(hold.count()).c_str(), 1);
            ::execl("/proc/self/exe", "another-copy", nullptr);
            std::_Exit(3);
        }
        ::close(ready[1]);
        ::close(release_[0]);
        char said = 'n';
        if (::read(ready[0], &said, 1) != 1 || said != 'y') ADD_FAILURE() << "the lock was not had";
        ::close(ready[0]);
    }
    ~AnotherCopyHolding() { EXPECT_TRUE(Finished()) << "the other copy's commit failed"; }
    AnotherCopyHolding(const AnotherCopyHolding&) = delete;
    AnotherCopyHolding& operator=(const AnotherCopyHolding&) = delete;

    /// Lets the other copy commit and end, and waits for it; true when its commit went through.
    bool Finished() {
        Release();
        if (child_ <= 0) return status_ == 0;
        waitpid(child_, &status_, 0);
        child_ = -1;
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    void Release() {
        if (release_[1] >= 0) ::close(release_[1]);
        release_[1] = -1;
    }

    pid_t child_ = -1;
    int status_ = -1;
    int release_[2] = {-1, -1};
};

/// The int that another copy starting now reads under `key` in the preferences at `file`; -1
/// when there is none.
inline int StoredInt(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

/// Writes what another copy writes: `key` set to `value` in the preferences at `file`, which it
/// makes when there are none.
inline void StoreInt(const std::filesystem::path& file, const std::string& key, int value) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS preferences (key TEXT "
                 "PRIMARY KEY NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", -1,
                       &upsert, nullptr);
    sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert, 2, value);
    EXPECT_EQ(sqlite3_step(upsert), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}

/// While it lives, SQLite's connections in this process opened after it never sleep while they
/// wait for another copy, and it adds up the time that they would have slept: a wait shows
/// without a clock, and a hold past the longest wait is tested at once.
class CountedWaits {
public:
    CountedWaits() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "counted-waits";
        vfs_.xSleep = &Sleep;
        Waited() = 0;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~CountedWaits() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    CountedWaits(const CountedWaits&) = delete;
    CountedWaits& operator=(const CountedWaits&) = delete;

    /// Since the start, or the last call.
    std::chrono::microseconds Take() {
        return std::chrono::microseconds(std::exchange(Waited(), 0));
    }

private:
    // The real file system's own data stays in the copy of it, so the count lives here.
    static long long& Waited() {
        static long long waited = 0;
        return waited;
    }
    static int Sleep(sqlite3_vfs*, int microseconds) {
        Waited() += microseconds;
        return microseconds;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

/// Runs each of `copies` in a process of its own, all let go at the same moment, and gives their
/// exit statuses: the game opened twice at once.
inline std::vector<int> RunAtOnce(const std::vector<std::function<int()>>& copies) {
    int go[2];
    if (pipe(go) != 0) ADD_FAILURE() << "no pipe";
    std::vector<pid_t> children;
    for (const auto& copy : copies) {
        const pid_t child = fork();
        if (child == 0) {
            ::close(go[1]);
            char nothing = 0;
            [[maybe_unused]] const auto read = ::read(go[0], &nothing, 1);
            std::_Exit(copy());
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);  // an end of input lets every copy go at once
    std::vector<int> statuses;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
    return statuses;
}

}  // namespace zilun
