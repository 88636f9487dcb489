#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

struct sqlite3;

namespace zilun {

/// The fault that an SQLite result code (primary or extended) tells of.
///
/// - `SQLITE_READONLY`, `SQLITE_FULL`, `SQLITE_PERM`: the folder refuses the write.
/// - `SQLITE_IOERR` (and each of its extended codes): the system failed a read, write, sync,
///   truncate, lock or shared-memory call. SQLite has then changed nothing it cannot take back,
///   so the file is whole; what fails is the disk (full, failing, or a folder that will not hold
///   the shared memory), which is a refused write, never damage. A file-size limit also ends here.
/// - `SQLITE_CANTOPEN`: the file or its journal cannot be made or opened, as in a folder that
///   takes no new file: a refused write too.
/// - `SQLITE_CORRUPT`, `SQLITE_NOTADB`: damage.
/// - `SQLITE_BUSY`, `SQLITE_LOCKED`: another connection holds the file. `SQLITE_PROTOCOL` too: the
///   log's locks stayed busy through every retry.
/// - Anything else: bad content.
StorageFault FaultOf(int code);
/// Throws the `StorageError` of an SQLite result code, with `message`; a refused write is told
/// to the player first (`ReportRefusedWrite`).
[[noreturn]] void ThrowStorageFault(int code, std::string message);

/// How long a statement waits for another copy of the game to let go of a file: far longer than
/// any write holds it, and short enough that a stuck copy is told of rather than waited on.
constexpr int kBusyWaitMilliseconds = 5000;
/// Makes the connection wait for other copies rather than fail at once.
void WaitWhenBusy(sqlite3* db);

/// Opens the database at `path` for reading and writing, making an empty one when there is none;
/// throws with SQLite's reason when it cannot.
sqlite3* OpenDatabase(const Path& path);

/// Whether an SQLite result code says that the bytes of a file make no sense as a database.
bool IsDamageCode(int code);

/// SQLite's quick check of every page: SQLITE_OK when it finds nothing wrong, SQLITE_CORRUPT when
/// it finds damage, else the code of what stopped it (a locked or unreadable file is no damage).
int QuickCheck(sqlite3* db);
/// What a failing quick check found, in words: damaged pages, or the error that stopped it.
const char* QuickCheckProblem(int check);

/// What `StartAfresh` puts in place of a damaged file before it opens the new one: true when it
/// wrote a whole database there (a packed copy), false to start an empty one.
using RestoreDatabase = std::function<bool(const Path& path)>;

/// Sets the damaged database at `path` aside, with the journal and log beside it, and opens a new
/// one in its place: what `restore` writes there, or else an empty database with the damaged
/// one's tables, as far as they can still be read. Closes `damaged`; gives the new connection,
/// or throws when the folder takes no new file. `problem` may be `damaged`'s own error message.
sqlite3* StartAfresh(sqlite3* damaged, const Path& path, std::string_view problem,
                     const RestoreDatabase& restore);

/// Sets a damaged database file aside with its companions; gives the name it now has.
Path SetAsideDatabase(const Path& path);

}  // namespace zilun
