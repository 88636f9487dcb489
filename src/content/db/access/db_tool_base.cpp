/*
 * Turns table operations into SQL text and passes it to two virtual calls, ExecSQL for changes and
 * ExecuteQuery for reads. A backend supplies those two, the opening and the row moves; the
 * versions here run nothing and give null, false or empty text. Some builders may give no
 * statement, and then the operation ends without running anything or telling the caller.
 */
#include "content/db/access/db_tool_base.h"

#include "content/db/access/sql_text.h"
#include "engine/base/log.h"

namespace zilun {

// DBToolSqliteFile does not override this, so there the call does nothing.
void DBToolBase::CopyFromAsset(const std::string&) {}
void DBToolBase::OpenDB(const std::string&) {}
void DBToolBase::CloseDB() {}
SqlInfoPtr DBToolBase::ExecuteQuery(const std::string&, bool) { return nullptr; }
void DBToolBase::ExecSQL(const std::string&) {}
bool DBToolBase::MoveToFirst(const SqlInfoPtr&) { return false; }
bool DBToolBase::MoveToNext(const SqlInfoPtr&) { return false; }
std::string DBToolBase::GetString(const SqlInfoPtr&, const std::string&) { return {}; }
SqlInfoPtr DBToolBase::ReadFullTable(const std::string& tableName) {
    return ExecuteQuery(sql::SelectAll(tableName), false);
}

void DBToolBase::InsertInto(const std::string& tableName, const Texts& values) {
    ExecSQL(sql::Insert(tableName, values));
}

void DBToolBase::UpdateInto(const std::string& tableName, const Texts& cols,
                            const Texts& colsValues, const std::string& selectKey,
                            const std::string& selectValue) {
    if (auto statement = sql::Update(tableName, cols, colsValues, selectKey, selectValue)) {
        ExecSQL(*statement);
    }
}

void DBToolBase::Delete(const std::string& tableName, const Texts& cols, const Texts& colsvalues) {
    if (auto statement = sql::DeleteWhereAny(tableName, cols, colsvalues)) ExecSQL(*statement);
}

void DBToolBase::DeleteContents(const std::string& tableName) {
    ExecSQL(sql::DeleteContents(tableName));
}

bool DBToolBase::IsExitTable(const std::string& name) {
    const SqlInfoPtr info = ExecuteQuery(sql::TableCount(name), false);
    // No MoveToFirst comes before the loop: the first MoveToNext already stands on row one, and an
    // extra move would leave that row out of the count.
    int count = 0;
    while (MoveToNext(info)) ++count;
    LOG_DEBUG("IsExitTable:count={}", count);
    return count > 0;
}

void DBToolBase::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    if (auto statement = sql::CreateTable(name, col, colType)) ExecSQL(*statement);
}

SqlInfoPtr DBToolBase::SelectWhere(const std::string& tableName, const Texts& items,
                                   const Texts& col, const Texts& operation, const Texts& values) {
    auto statement = sql::SelectWhere(tableName, items, col, operation, values);
    // Callers may read the null as a result without rows: in both backends the moves then give
    // false and GetString gives empty text.
    if (!statement) return nullptr;
    return ExecuteQuery(*statement, false);
}

}  // namespace zilun
