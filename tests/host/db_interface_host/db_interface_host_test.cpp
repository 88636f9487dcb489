/*
 * Checks how a database packed with the game reaches its own folder and how it is then opened,
 * queried and closed. The copy is made when it differs from the asset, and a name without an asset
 * leaves nothing behind. Databases are opened by bare file name, and after CloseDB a handle still
 * held refuses queries with an Error.
 */
#include "host/db_interface_host/db_interface_host.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/base/error.h"
#include "support/engine_fixture.h"

namespace zilun {

namespace {

// The inode tells a file left alone from a new one put in its place, which equal contents could
// not show.
ino_t Inode(const Path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0);
    return status.st_ino;
}

}  // namespace

using DBInterfaceHostTest = EngineFixture;

TEST_F(DBInterfaceHostTest, CopiesThePackedDatabaseOnlyWhenItDiffers) {
    WriteAsset("GameRes/Idiom.db", "version one");
    StartEngine();
    const Path path = DBInterfaceHost::PathOf("Idiom.db");

    DBInterfaceHost::CopyFromAsset("Idiom.db");
    EXPECT_EQ(ReadFile(path), ToBytes("version one"));
    const ino_t first = Inode(path);
    DBInterfaceHost::CopyFromAsset("Idiom.db");
    EXPECT_EQ(Inode(path), first) << "an equal copy was written again";

    WriteAsset("GameRes/Idiom.db", "version two");
    // SQLite keeps its rollback journal under this name and may apply a leftover one to whatever
    // database it finds there, so the old journal must go when the copy is replaced.
    WriteFileAtomically(Path(path.string() + "-journal"), AsBytes("stale"));
    DBInterfaceHost::CopyFromAsset("Idiom.db");
    EXPECT_EQ(ReadFile(path), ToBytes("version two"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));

    DBInterfaceHost::CopyFromAsset("Nothing.db");
    EXPECT_FALSE(std::filesystem::exists(DBInterfaceHost::PathOf("Nothing.db")));
}

TEST_F(DBInterfaceHostTest, OpensByBareNamesOnlyAndRunsOneStatementAtATime) {
    StartEngine();
    for (const char* name : {"", "..", "../Love.db", "/tmp/Love.db", "sub/Love.db"}) {
        EXPECT_THROW(DBInterfaceHost::OpenDB(name), Error) << name;
    }
    const auto db = DBInterfaceHost::OpenDB("Love.db");
    DBInterfaceHost::ExecSQL(*db, "CREATE TABLE t (a TEXT)");
    // The DROP after the semicolon is not run, so the query below still finds the table with its
    // one row.
    DBInterfaceHost::ExecSQL(*db, "INSERT INTO t VALUES ('1'); DROP TABLE t");
    auto cursor = DBInterfaceHost::Query(*db, "SELECT a, NULL AS b FROM t");
    EXPECT_EQ(cursor->getCount(), 1);
    EXPECT_THROW(cursor->getString(0), Error) << "before the first row";
    ASSERT_TRUE(cursor->moveToNext());
    EXPECT_EQ(cursor->getString(cursor->getColumnIndex("a")), "1");
    EXPECT_EQ(cursor->getString(cursor->getColumnIndex("b")), "");
    EXPECT_EQ(cursor->getColumnIndex("c"), -1);
    EXPECT_FALSE(cursor->moveToNext());
    EXPECT_THROW(DBInterfaceHost::ExecSQL(*db, "INSERT INTO missing VALUES (1)"), Error);

    DBInterfaceHost::CloseDB();
    EXPECT_FALSE(db->isOpen());
    EXPECT_THROW(DBInterfaceHost::Query(*db, "SELECT 1"), Error);
}

}  // namespace zilun
