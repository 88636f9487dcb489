/*
 * Provokes storage errors on both backends and checks that each arrives as a StorageError of the
 * right kind: a statement on a missing table is bad content, a write with no room is a refused
 * write.
 */
#include <gmock/gmock.h>

#include "content/db/db_fixture.h"
#include "content/db/favourites/db_love.h"
#include "engine/storage/database_file.h"
#include "support/file_size_limit.h"

namespace zilun {

using DatabaseAccessTest = DatabaseTest;

// What the game does about an error depends on its kind, on either side of the bridge.
TEST_P(DatabaseAccessTest, AStorageErrorSaysItsKind) {
    DBLoveIdiom& store = DBLoveIdiom::main();
    DBToolBase& tool = *store.dbTool;
    const auto faultOf = [&](const std::string& statement) {
        // The store is opened for each statement and closed on both ways out, so the second
        // statement starts from a closed store.
        store.OpenDB();
        try {
            tool.ExecSQL(statement);
        } catch (const StorageError& error) {
            store.CloseDB();
            return error.fault();
        }
        store.CloseDB();
        ADD_FAILURE() << "no storage error for " << statement;
        return StorageFault::Damaged;
    };
    EXPECT_EQ(faultOf("INSERT INTO table_missing VALUES ('x')"), StorageFault::BadContent);
    // Set after the first check and in force to the end of the test, so the valid insert fails for
    // want of room alone.
    const FileSizeLimit full(0);
    EXPECT_EQ(faultOf("INSERT INTO table_items (id) VALUES ('x')"), StorageFault::RefusedWrite);
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseAccessTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

}  // namespace zilun
