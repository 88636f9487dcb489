#pragma once

#include <csignal>

#include <sys/resource.h>

namespace zilun {

/// Makes every write past `bytes` of a file fail, as a disk that is full there does. Like a real
/// full disk, and unlike the refusing disk, it still lets new, empty files be made.
class FileSizeLimit {
public:
    // A write past the limit then fails, rather than ending the process.
    explicit FileSizeLimit(rlim_t bytes) : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace zilun
