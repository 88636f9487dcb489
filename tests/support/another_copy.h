#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zilun {

/// A second copy of the game in a process of its own that holds a database file for a moment, as
/// a copy in the middle of a write does: it takes the lock that `begin` takes, says so, keeps it
/// for `hold` and then commits. The constructor returns once the lock is held.
class AnotherCopyHolding {
public:
    AnotherCopyHolding(const std::filesystem::path& file, const char* begin,
                       std::chrono::milliseconds hold = std::chrono::milliseconds(300)) {
        int ready[2];
        if (pipe(ready) != 0) ADD_FAILURE() << "no pipe";
        child_ = fork();
        if (child_ == 0) {
            ::close(ready[0]);
            sqlite3* db = nullptr;
            const bool held = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                              sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
            const char said = held ? 'y' : 'n';
            [[maybe_unused]] const auto written = ::write(ready[1], &said, 1);
            if (!held) std::_Exit(1);
            std::this_thread::sleep_for(hold);
            std::_Exit(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 2);
        }
        ::close(ready[1]);
        char said = 'n';
        if (::read(ready[0], &said, 1) != 1 || said != 'y') ADD_FAILURE() << "the lock was not had";
        ::close(ready[0]);
    }
    ~AnotherCopyHolding() { EXPECT_TRUE(Finished()) << "the other copy's commit failed"; }
    AnotherCopyHolding(const AnotherCopyHolding&) = delete;
    AnotherCopyHolding& operator=(const AnotherCopyHolding&) = delete;

    /// Waits for the other copy to end; true when its commit went through.
    bool Finished() {
        if (child_ <= 0) return status_ == 0;
        waitpid(child_, &status_, 0);
        child_ = -1;
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    pid_t child_ = -1;
    int status_ = -1;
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
