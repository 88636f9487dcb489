/*
 * Binds a Java class name in the bridge to the static functions of DBInterfaceHost, so that calls
 * written for Java's database and cursor objects reach the host's own. OpenDB hands out a wrapped
 * database, which the game must pass back as the first argument of ExecSQL and Query. Query in
 * turn wraps its rows in a cursor object, and the game reads them through the methods that object
 * registers for itself.
 */
#include "host/db_interface_host/register_db_interface_host.h"

#include "engine/base/error.h"
#include "host/db_interface_host/db_interface_host.h"

namespace zilun {

namespace {

/// An open database, as the bridge hands it to the game and back.
class DatabaseObject final : public JavaInstance {
public:
    explicit DatabaseObject(std::shared_ptr<HostDatabase> database)
        : JavaInstance("android.database.sqlite.SQLiteDatabase"), database(std::move(database)) {}

    std::shared_ptr<HostDatabase> database;
};

/// The rows of a query, with the cursor methods the game calls.
class CursorObject final : public JavaInstance {
public:
    explicit CursorObject(std::shared_ptr<HostCursor> cursor)
        : JavaInstance("android.database.Cursor"), cursor_(std::move(cursor)) {
        // These lambdas hold a bare `this`, so they are good only while this very object lives: a
        // copy would still read the rows of the one it was copied from.
        Method("getCount", [this] { return cursor_->getCount(); });
        Method("getColumnIndex",
               [this](const std::string& name) { return cursor_->getColumnIndex(name); });
        Method("getString", [this](int column) { return cursor_->getString(column); });
        Method("moveToFirst", [this] { return cursor_->moveToFirst(); });
        Method("moveToNext", [this] { return cursor_->moveToNext(); });
    }

private:
    std::shared_ptr<HostCursor> cursor_;
};

// Unwraps the database that the game passes back. The reference is borrowed from `object`, so it
// must not be kept after the call; `method` serves only to name the failing call in the error.
HostDatabase& DatabaseOf(const std::shared_ptr<JavaInstance>& object, const char* method) {
    // The cast yields null both for an empty reference and for an object of another class, such as
    // a cursor, so one check covers both.
    const auto* database = dynamic_cast<const DatabaseObject*>(object.get());
    if (!database)
        throw Error("{}.{}: the first argument must be an open database",
                    DBInterfaceHost::JAVA_CLASS, method);
    return *database->database;
}

}  // namespace

void RegisterDBInterfaceHost(JavaRegistry& registry, const std::string& className) {
    using Object = std::shared_ptr<JavaInstance>;
    registry.Define(className)
        .Static("CopyFromAsset",
                [](const std::string& name) { DBInterfaceHost::CopyFromAsset(name); })
        .Static("OpenDB",
                [](const std::string& name) -> Object {
                    return std::make_shared<DatabaseObject>(DBInterfaceHost::OpenDB(name));
                })
        .Static("CloseDB", [] { DBInterfaceHost::CloseDB(); })
        .Static("ExecSQL",
                [](const Object& db, const std::string& sql) {
                    DBInterfaceHost::ExecSQL(DatabaseOf(db, "ExecSQL"), sql);
                })
        .Static("Query",
                [](const Object& db, const std::string& sql) -> Object {
                    return std::make_shared<CursorObject>(
                        DBInterfaceHost::Query(DatabaseOf(db, "Query"), sql));
                })
        .Static("QueryTest", [](const std::string& sql) { return DBInterfaceHost::QueryTest(sql); })
        .Static("QueryTest2",
                [](const std::string& sql) { return DBInterfaceHost::QueryTest2(sql); });
}

}  // namespace zilun
