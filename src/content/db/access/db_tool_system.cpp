/*
 * Passes each database call on to one Sql object, which reaches the Android host. That object is
 * made on first use and kept, so the open database it holds serves the later queries.
 */
#include "content/db/access/db_tool_base.h"
#include "content/db/access/sql.h"
#include "engine/base/log.h"

namespace zilun {

// Defined here, where Sql is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
DBToolSystem::DBToolSystem() = default;
DBToolSystem::~DBToolSystem() = default;

Sql& DBToolSystem::db() {
    if (!db_) db_ = std::make_unique<Sql>();
    return *db_;
}

void DBToolSystem::CopyFromAsset(const std::string& dbfile) { db().CopyFromAsset(dbfile); }

void DBToolSystem::OpenDB(const std::string& dbfile) { db().Open(dbfile); }

void DBToolSystem::CloseDB() {
    // Closing before any other call does not create the Sql object.
    if (db_) db_->Close();
}

// The step flag has no effect here: the query goes to the host at once either way.
SqlInfoPtr DBToolSystem::ExecuteQuery(const std::string& sqlQuery, bool) {
    LOG_DEBUG("ExecuteQuery::{}", sqlQuery);
    return db().Query(sqlQuery);
}

void DBToolSystem::ExecSQL(const std::string& sqlQuery) {
    LOG_DEBUG("ExecSQL::{}", sqlQuery);
    db().ExecSQL(sqlQuery);
}

bool DBToolSystem::MoveToFirst(const SqlInfoPtr& info) { return db().MoveToFirst(info); }
bool DBToolSystem::MoveToNext(const SqlInfoPtr& info) { return db().MoveToNext(info); }

std::string DBToolSystem::GetString(const SqlInfoPtr& info, const std::string& key) {
    return db().GetString(info, key);
}

}  // namespace zilun
