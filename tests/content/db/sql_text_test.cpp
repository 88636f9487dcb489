/*
 * Checks the SQL text builders as plain string functions, without a database.
 */
#include "content/db/access/sql_text.h"

#include <gtest/gtest.h>

namespace zilun {

TEST(SqlText, ValuesBecomeLiteralsAndNamesIdentifiers) {
    EXPECT_EQ(sql::Literal("it's"), "'it''s'");
    EXPECT_EQ(sql::Literal(""), "''");
    EXPECT_EQ(sql::Insert("t\"x", {"a'", "'); DROP TABLE t; --"}),
              R"(INSERT INTO "t""x" VALUES ('a''', '''); DROP TABLE t; --'))");
    // The wildcards % and _ and the backslash are each escaped, so a search for "50%_\" matches
    // those characters literally.
    EXPECT_EQ(sql::ContainsCondition("title", "50%_\\"), R"("title" LIKE '%50\%\_\\%' ESCAPE '\')");
}

TEST(SqlText, MismatchedOrUnsafeListsBuildNothing) {
    EXPECT_FALSE(sql::CreateTable("t", {"a", "b", "c"}, {"text", "text"}));
    // A column type or an operator cannot be quoted like a value, so an unexpected one makes the
    // builder return nothing.
    EXPECT_FALSE(sql::CreateTable("t", {"a"}, {"text); DROP TABLE x; --"}));
    EXPECT_FALSE(sql::SelectWhere("t", {}, {"a", "b"}, {"="}, {"1", "2"}));
    EXPECT_FALSE(sql::SelectWhere("t", {}, {"a"}, {"= 1 OR 1 ="}, {"1"}));
    // The operator may be given in lower case and comes out as LIKE.
    EXPECT_EQ(sql::SelectWhere("t", {"a"}, {"a", "b"}, {"=", "like"}, {"x", "y"}),
              R"(SELECT "a" FROM "t" WHERE "a" = 'x' AND "b" LIKE 'y')");
    EXPECT_FALSE(sql::Update("t", {"a", "b"}, {"1"}, "id", "x"));
    EXPECT_EQ(sql::Update("t", {"a", "b"}, {"1", "2'"}, "id", "x"),
              R"(UPDATE "t" SET "a" = '1', "b" = '2''' WHERE "id" = 'x')");
}

}  // namespace zilun
