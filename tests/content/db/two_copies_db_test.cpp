/*
 * Runs the idiom store while a second copy of the game uses the same file. The first test has the
 * other copy hold an exclusive lock during a read and a write; the second lets two copies create
 * the file at the same moment. Both end with a restart, so the favourites are read from disk, and
 * with a count of zero files set aside.
 */
#include <string>

#include <gmock/gmock.h>

#include "content/db/db_fixture.h"
#include "content/db/favourites/db_love.h"
#include "support/another_copy.h"

namespace zilun {

namespace {

std::shared_ptr<IdiomItemInfo> Idiom(std::string id) {
    auto idiom = std::make_shared<IdiomItemInfo>();
    idiom->id = std::move(id);
    return idiom;
}

}  // namespace

/// The game opened twice on one folder: a store that the other copy holds for a moment is waited
/// for, never taken for a damaged one.
using TwoCopiesDatabaseTest = DatabaseTest;

TEST_P(TwoCopiesDatabaseTest, AStoreThatAnotherCopyHoldsIsWaitedFor) {
    DBLoveIdiom& store = DBLoveIdiom::main();
    store.AddItem(Idiom("守株待兔"));
    const Path file = DatabasePath("LoveIdiom.db");
    {
        // The exclusive transaction shuts out readers too, so even this lookup has to wait for it.
        AnotherCopyHolding other(file, "BEGIN EXCLUSIVE");
        EXPECT_TRUE(store.IsItemExistId("守株待兔"));
    }
    {
        AnotherCopyHolding other(file, "BEGIN EXCLUSIVE");
        store.AddItem(Idiom("画蛇添足"));
    }
    Restart();
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));
    EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("画蛇添足"));
    EXPECT_EQ(SetAsideCount(file), 0);
}

TEST_P(TwoCopiesDatabaseTest, AStoreMadeByTwoCopiesAtOnceKeepsTheFavouritesOfBoth) {
    StopEngine();
    const Path file = DatabasePath("LoveIdiom.db");
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Each round starts without a file, so both copies have to create it. Both calls accept a
        // path that does not exist, as in the first round.
        std::filesystem::remove_all(file.parent_path() / "databases");
        std::filesystem::remove(file);
        // Turns an exception into the number 1, so that each copy's outcome can be compared as a
        // plain result.
        const auto keep = [this](const char* id) {
            try {
                Restart();
                DBLoveIdiom::main().AddItem(Idiom(id));
                StopEngine();
                return 0;
            } catch (const std::exception&) {
                return 1;
            }
        };
        EXPECT_THAT(RunAtOnce({[&] { return keep("守株待兔"); }, [&] { return keep("画蛇添足"); }}),
                    ::testing::ElementsAre(0, 0));
        Restart();
        EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("守株待兔"));
        EXPECT_TRUE(DBLoveIdiom::main().IsItemExistId("画蛇添足"));
        EXPECT_EQ(SetAsideCount(file), 0);
        // The engine must be down before the next round deletes the file.
        StopEngine();
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, TwoCopiesDatabaseTest,
                         ::testing::Values(Platform::Android, Platform::Editor), BackendName);

}  // namespace zilun
