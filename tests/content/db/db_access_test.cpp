#include <gmock/gmock.h>

#include "content/db/db_fixture.h"
#include "content/db/favourites/db_love.h"
#include "engine/storage/database_file.h"
#include "support/file_size_limit.h"

namespace zilun {

using DatabaseAccessTest = DatabaseTest;

TEST_P(DatabaseAccessTest, TheCountIsTheNumberOfRowsWhereverTheReadingStands) {
    DBLoveIdiom& store = DBLoveIdiom::main();
    DBToolBase& tool = *store.dbTool;
    store.OpenDB();
    for (const char* id : {"守株待兔", "画蛇添足", "亡羊补牢"})
        tool.InsertInto("table_items", {id, "", "", ""});
    const SqlInfoPtr rows = tool.ExecuteQuery("SELECT * FROM table_items", false);
    EXPECT_EQ(tool.GetCount(rows), 3);
    ASSERT_TRUE(tool.MoveToFirst(rows));
    EXPECT_EQ(tool.GetCount(rows), 3);
    EXPECT_EQ(tool.GetString(rows, "id"), "守株待兔") << "counting left the reading where it was";
    EXPECT_EQ(tool.GetCount(tool.ExecuteQuery("SELECT * FROM table_items WHERE id = ''", false)),
              0);
    store.CloseDB();
}

// What the game does about an error depends on its kind, on either side of the bridge.
TEST_P(DatabaseAccessTest, AStorageErrorSaysItsKind) {
    DBLoveIdiom& store = DBLoveIdiom::main();
    DBToolBase& tool = *store.dbTool;
    const auto faultOf = [&](const std::string& statement) {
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
    const FileSizeLimit full(0);
    EXPECT_EQ(faultOf("INSERT INTO table_items (id) VALUES ('x')"), StorageFault::RefusedWrite);
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseAccessTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

}  // namespace zilun
