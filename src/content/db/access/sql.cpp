/*
 * Carries SQL to the host's Java class and reads rows back through the cursor it returns. Sql
 * forwards to a platform wrapper, whose base version does nothing and whose Android version makes
 * the Java calls. Open stores the database object that Query and ExecSQL then hand to the host, so
 * it comes before them.
 */
#include "content/db/access/sql.h"

#include "content/db/access/sql_text.h"
#include "engine/base/log.h"

namespace zilun {

void SqlBasePlatformWrapper::Open(const std::string&) {}
void SqlBasePlatformWrapper::Close() {}
void SqlBasePlatformWrapper::CopyFromAsset(const std::string&) {}
SqlInfoPtr SqlBasePlatformWrapper::Query(const std::string&) { return nullptr; }
void SqlBasePlatformWrapper::ExecSQL(const std::string&) {}
std::string SqlBasePlatformWrapper::GetString(const SqlInfoPtr&, const std::string&) { return {}; }
bool SqlBasePlatformWrapper::MoveToFirst(const SqlInfoPtr&) { return false; }
bool SqlBasePlatformWrapper::MoveToNext(const SqlInfoPtr&) { return false; }

void SqlBasePlatformWrapper::DeleteTable(const std::string& tableName) {
    Query(sql::DeleteContents(tableName));
}

// Looks the Java class up once; later calls find it set. Methods that may be the first to need the
// class start with this call.
void SqlAndroidWrapper::Init() {
    if (!javaClass_) javaClass_.emplace(JAVA_CLASS);
}

void SqlAndroidWrapper::Open(const std::string& dbfile) {
    Init();
    objDb_ = javaClass_->CallStatic<JavaObject>("OpenDB", dbfile);
}

void SqlAndroidWrapper::Close() {
    // Without the class nothing was opened through this wrapper, so there is nothing to close and
    // no reason to look the class up.
    if (javaClass_) javaClass_->CallStatic("CloseDB");
}

void SqlAndroidWrapper::CopyFromAsset(const std::string& dbfile) {
    Init();
    javaClass_->CallStatic("CopyFromAsset", dbfile);
}

SqlInfoPtr SqlAndroidWrapper::Query(const std::string& sql) {
    Init();
    LOG_DEBUG("SqlAndroidWrapper:Query sql={}", sql);
    // The result itself is never null. A query without a cursor shows as an empty obj, which the
    // moves and GetString test for before they call into Java.
    auto info = std::make_shared<SqlInfo>();
    info->obj = javaClass_->CallStatic<JavaObject>("Query", objDb_, sql);
    // Both calls send the same SQL to the host again and fetch text only for the log, so they are
    // kept to verbose logging.
    if (Log::verbose()) {
        LOG_DEBUG("SqlAndroidWrapper:QueryTest {}",
                  javaClass_->CallStatic<std::string>("QueryTest", sql));
        LOG_DEBUG("SqlAndroidWrapper:QueryTest2 {}",
                  javaClass_->CallStatic<std::string>("QueryTest2", sql));
    }
    if (info->obj) {
        LOG_DEBUG("SqlAndroidWrapper:Query end");
    } else {
        LOG_DEBUG("SqlAndroidWrapper:Query gave no cursor");
    }
    return info;
}

void SqlAndroidWrapper::ExecSQL(const std::string& sql) {
    Init();
    javaClass_->CallStatic("ExecSQL", objDb_, sql);
}

std::string SqlAndroidWrapper::GetString(const SqlInfoPtr& info, const std::string& key) {
    if (!info || !info->obj) return {};
    const int column = info->obj.Call<int>("getColumnIndex", key);
    // Android gives -1 for a column the cursor lacks, and asking getString for that index would
    // raise a Java exception. With columns id and name, the key name gives 1 and is read.
    if (column < 0) return {};
    return info->obj.Call<std::string>("getString", column);
}

bool SqlAndroidWrapper::MoveToFirst(const SqlInfoPtr& info) {
    if (!info || !info->obj) {
        LOG_DEBUG("MoveToFirst obj is null");
        return false;
    }
    return info->obj.Call<bool>("moveToFirst");
}

bool SqlAndroidWrapper::MoveToNext(const SqlInfoPtr& info) {
    if (!info || !info->obj) {
        LOG_DEBUG("MoveToNext obj is null");
        return false;
    }
    // An Android cursor starts before its first row, so the first call lands on row 0 and a loop
    // on MoveToNext alone sees the whole result.
    return info->obj.Call<bool>("moveToNext");
}

// The wrapper is made on first use and kept for the life of this Sql, because it holds the
// database object from Open; a fresh one for each call would lose it.
SqlBasePlatformWrapper& Sql::platform() {
    if (!platform_) platform_ = std::make_unique<SqlAndroidWrapper>();
    return *platform_;
}

SqlInfoPtr Sql::Query(const std::string& sql) {
    LOG_DEBUG("Sql:Query sql={}", sql);
    return platform().Query(sql);
}

void Sql::ExecSQL(const std::string& sql) {
    LOG_DEBUG("Sql:ExecSQL sql={}", sql);
    platform().ExecSQL(sql);
}

void Sql::CreateTable(const std::string& name, const Texts& col, const Texts& colType) {
    if (auto statement = sql::CreateTable(name, col, colType)) Query(*statement);
}

void Sql::SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                      const Texts& operation, const Texts& values) {
    if (auto statement = sql::SelectWhere(tableName, items, col, operation, values)) {
        Query(*statement);
    }
}

}  // namespace zilun
