/*
 * Wraps SQLite's default file system in a second one that becomes the default while the object
 * lives, so databases opened without naming a file system go through it. Each open file is a small
 * wrapper followed in memory by the real file, and its calls are forwarded there unless a switch
 * on the shared disk object says otherwise. The switches are read at each call, so they also
 * affect files that are already open. Connections opened through it must be closed before it is
 * destroyed, since SQLite keeps pointers into it.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace zilun {

/// SQLite's own file system, but one that can be told to refuse every write, as a full disk or a
/// read-only folder does. It leaves the bytes on disk alone, so what a refused run leaves behind
/// is exactly what the test wrote before.
class RefusingDisk {
public:
    // Starts as a copy of the real file system, so whatever is not replaced below behaves as
    // before.
    RefusingDisk() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "refusing";
        // SQLite allocates this many bytes per file, room for the wrapper and the real file behind
        // it. With a 24-byte wrapper and a 120-byte real file it is 144, and the real file starts
        // at byte 24.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        vfs_.xDelete = &Delete;
        // The 1 makes it the default.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~RefusingDisk() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    // A copy would be unknown to SQLite, which holds the address of `vfs_`, whose pAppData points
    // back to this very object.
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    /// The code every write gets from now on; SQLITE_OK lets them through again.
    void Refuse(int code) { refusal_ = code; }
    /// Whether every lock is busy from now on, as while another copy holds the file exclusively
    /// (which a real one cannot do while this process has the file open).
    void HoldElsewhere(bool held) { held_ = held; }

private:
    struct File {
        // Must stay first: SQLite passes a pointer to this member, and `Of` casts it back to the
        // whole File.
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
        // SQLite calls xClose after a failed open only if the methods are set, so an early return
        // must leave them null.
        wrapped.base.pMethods = nullptr;
        wrapped.disk = &disk;
        wrapped.real = reinterpret_cast<sqlite3_file*>(&wrapped + 1);
        std::error_code ignored;
        // Only the creation of a missing file is refused here. Existing files still open, and
        // their writes fail later; a temporary file without a name passes this check.
        if (disk.refusal_ != SQLITE_OK && (flags & SQLITE_OPEN_CREATE) && name &&
            !std::filesystem::exists(name, ignored)) {
            return SQLITE_CANTOPEN;  // no new file in a folder that takes no bytes
        }
        // The real function gets `real_`, not the wrapper, because the wrapper's pAppData holds
        // this object instead of the real file system's own data.
        const int rc = disk.real_->xOpen(disk.real_, name, wrapped.real, flags, out);
        // Tests the methods rather than the result code, since a real open that failed but left
        // them set still needs its xClose.
        if (wrapped.real->pMethods) {
            // One table serves all open files, because each function looks up its own file's real
            // methods when called. Only iVersion stays from the copy; it tells SQLite whether the
            // shared-memory and fetch functions may be used.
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
        // The code differs from the one given to `Refuse`: after Refuse(SQLITE_FULL) a write
        // returns SQLITE_FULL, but a delete returns SQLITE_IOERR_DELETE. A rollback journal
        // therefore stays in place.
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
    // Reads are forwarded even while writes are refused, so existing content can still be loaded.
    static int Read(sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), data, size, offset);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return Real(f)->pMethods->xFileSize(Real(f), size);
    }
    static bool Held(sqlite3_file* f) { return Of(f).disk->held_; }
    static int Lock(sqlite3_file* f, int level) {
        if (Held(f)) return SQLITE_BUSY;
        return Real(f)->pMethods->xLock(Real(f), level);
    }
    // Never busy, so a lock taken before `HoldElsewhere` can still be released.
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
        // The same call also releases locks, with SQLITE_SHM_UNLOCK in the flags; only taking one
        // is busy.
        if (Held(f) && (flags & SQLITE_SHM_LOCK)) return SQLITE_BUSY;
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

    // Declared before `vfs_` because members are initialised in this order and `vfs_` copies what
    // it points to.
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int refusal_ = SQLITE_OK;
    bool held_ = false;
};

}  // namespace zilun
