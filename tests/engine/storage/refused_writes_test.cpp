#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_fixture.h"

namespace zilun {
namespace {

/// SQLite's own file system, but one that can be told to refuse every write, as a full disk or a
/// read-only folder does. It leaves the bytes on disk alone, so what a refused run leaves behind
/// is exactly what the test wrote before.
class RefusingDisk {
public:
    RefusingDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "refusing";
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~RefusingDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    /// The code every write gets from now on; SQLITE_OK lets them through again.
    void Refuse(int code) { refusal_ = code; }

private:
    struct File {
        sqlite3_file base;
        RefusingDisk* disk;
        sqlite3_file* real;
    };

    static RefusingDisk& Of(sqlite3_vfs* vfs) { return *static_cast<RefusingDisk*>(vfs->pAppData); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file).real; }
    static int Refusal(sqlite3_file* file) { return Of(file).disk->refusal_; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out) {
        RefusingDisk& disk = Of(vfs);
        File& wrapped = Of(file);
        wrapped.base.pMethods = nullptr;
        wrapped.disk = &disk;
        wrapped.real = reinterpret_cast<sqlite3_file*>(&wrapped + 1);
        std::error_code ignored;
        if (disk.refusal_ != SQLITE_OK && (flags & SQLITE_OPEN_CREATE) && name &&
            !std::filesystem::exists(name, ignored)) {
            return SQLITE_CANTOPEN;  // no new file in a folder that takes no bytes
        }
        const int rc = disk.real_->xOpen(disk.real_, name, wrapped.real, flags, out);
        if (wrapped.real->pMethods) {
            disk.methods_ = *wrapped.real->pMethods;
            disk.methods_.xClose = &Close;
            disk.methods_.xWrite = &Write;
            disk.methods_.xTruncate = &Truncate;
            disk.methods_.xSync = &Sync;
            disk.methods_.xRead = &Read;
            disk.methods_.xFileSize = &FileSize;
            disk.methods_.xLock = &Lock;
            disk.methods_.xUnlock = &Unlock;
            disk.methods_.xCheckReservedLock = &CheckReservedLock;
            disk.methods_.xFileControl = &FileControl;
            disk.methods_.xSectorSize = &SectorSize;
            disk.methods_.xDeviceCharacteristics = &DeviceCharacteristics;
            disk.methods_.xShmMap = &ShmMap;
            disk.methods_.xShmLock = &ShmLock;
            disk.methods_.xShmBarrier = &ShmBarrier;
            disk.methods_.xShmUnmap = &ShmUnmap;
            disk.methods_.xFetch = &Fetch;
            disk.methods_.xUnfetch = &Unfetch;
            wrapped.base.pMethods = &disk.methods_;
        }
        return rc;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int sync) {
        RefusingDisk& disk = Of(vfs);
        if (disk.refusal_ != SQLITE_OK) return SQLITE_IOERR_DELETE;
        return disk.real_->xDelete(disk.real_, name, sync);
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Write(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
        if (Refusal(f) != SQLITE_OK) return Refusal(f);
        return Real(f)->pMethods->xWrite(Real(f), data, size, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (Refusal(f) != SQLITE_OK) return Refusal(f);
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (Refusal(f) != SQLITE_OK) return Refusal(f);
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    static int Read(sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, size, offset);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) {
        return Real(f)->pMethods->xUnlock(Real(f), level);
    }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int remove) {
        return Real(f)->pMethods->xShmUnmap(Real(f), remove);
    }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int size, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, size, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int refusal_ = SQLITE_OK;
};

/// Makes every write past `bytes` of a file fail, as a disk that is full there does.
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

TEST(AtomicWriteTest, AWriteTheDiskRefusesNamesTheFolderAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "Idiom.db";
    WriteFileAtomically(file, AsBytes("the old copy"));
    const std::string large(std::size_t{64} * 1024, 'x');
    try {
        const FileSizeLimit full(1024);
        WriteFileAtomically(file, AsBytes(large));
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the folder " + folder.path().string() +
                                                       " cannot be written"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
    }
    EXPECT_EQ(ReadFile(file), ToBytes("the old copy"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary is left behind";
}

class RefusedWritesTest : public EngineFixture {
protected:
    void SetUp() override {
        Log::Redirect([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors_.emplace_back(line);
        });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Log::Redirect(nullptr);
    }

    /// Every file beside the preferences that a refused run must not leave: set-aside copies.
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged") != std::string::npos) names.push_back(name);
        }
        return names;
    }

    void ExpectOneClearError() const {
        ASSERT_EQ(errors_.size(), 1u) << "said once, however many writes follow";
        EXPECT_THAT(errors_[0], ::testing::HasSubstr("the player's folder " +
                                                     dataFolder().string() + " cannot be written"));
    }

    RefusingDisk disk_;
    std::vector<std::string> errors_;
};

TEST_F(RefusedWritesTest, ADiskThatFillsInPlayKeepsTheGameGoingAndTheStoredValues) {
    StartEngine();
    Preferences::main().SetInt("coins", 120);
    Preferences::main().SetString("country", "CN");

    disk_.Refuse(SQLITE_FULL);
    Preferences::main().SetInt("coins", 80);
    Preferences::main().SetInt("level", 7);
    EXPECT_EQ(Preferences::main().GetInt("coins"), 80) << "the run goes on with what it has";
    EXPECT_EQ(Preferences::main().GetString("country"), "CN");
    EXPECT_EQ(Preferences::main().GetInt("level"), 7);
    ExpectOneClearError();
    StopEngine();

    disk_.Refuse(SQLITE_OK);
    StartEngine();
    EXPECT_EQ(Preferences::main().GetInt("coins"), 120) << "what was stored is whole";
    EXPECT_EQ(Preferences::main().Find("level"), std::nullopt);
    EXPECT_THAT(SetAsideFiles(), ::testing::IsEmpty());
}

TEST_F(RefusedWritesTest, AFolderThatRefusesWritesAtStartIsReadNotSetAside) {
    struct Case {
        const char* name;
        int refusal;
    };
    for (const Case& c : {Case{"read-only", SQLITE_READONLY}, Case{"full", SQLITE_FULL},
                          Case{"failing", SQLITE_IOERR_WRITE}}) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        StartEngine();
        Preferences::main().SetInt("coins", 120);
        StopEngine();
        const auto stored = ReadFile(dataFolder() / Preferences::kFileName);

        disk_.Refuse(c.refusal);
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
        Preferences::main().SetInt("coins", 0);
        EXPECT_EQ(Preferences::main().GetInt("coins"), 0);
        ExpectOneClearError();
        StopEngine();

        disk_.Refuse(SQLITE_OK);
        EXPECT_EQ(ReadFile(dataFolder() / Preferences::kFileName), stored);
        EXPECT_THAT(SetAsideFiles(), ::testing::IsEmpty());
        StartEngine();
        EXPECT_EQ(Preferences::main().GetInt("coins"), 120);
        StopEngine();
    }
}

TEST_F(RefusedWritesTest, AFirstStartInAFolderThatTakesNoFileGoesOnInMemory) {
    disk_.Refuse(SQLITE_READONLY);
    StartEngine();
    EXPECT_EQ(Preferences::main().Find("coins"), std::nullopt);
    Preferences::main().SetInt("coins", 10);
    EXPECT_EQ(Preferences::main().GetInt("coins"), 10);
    ExpectOneClearError();
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / Preferences::kFileName));
}

}  // namespace
}  // namespace zilun
