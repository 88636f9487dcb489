#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/files.h"

struct sqlite3;

namespace zilun {

/// Opens the database at `path` for reading and writing, making an empty one when there is none;
/// throws with SQLite's reason when it cannot.
sqlite3* OpenDatabase(const Path& path);

/// Whether an SQLite result code says that the bytes of a file make no sense as a database.
bool IsDamageCode(int code);

/// Whether an SQLite result code says that the disk refused a write: a read-only or full disk, a
/// folder that takes no new file.
bool IsRefusedWriteCode(int code);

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
