#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/db/access/db_tool_base.h"
#include "engine/java/java.h"

namespace zilun {

/// One platform's way of reaching a database. The base reaches none.
class SqlBasePlatformWrapper {
public:
    virtual ~SqlBasePlatformWrapper() = default;

    virtual void Open(const std::string& dbfile);
    virtual void Close();
    virtual void CopyFromAsset(const std::string& dbfile);
    virtual SqlInfoPtr Query(const std::string& sql);
    virtual void ExecSQL(const std::string& sql);
    virtual std::string GetString(const SqlInfoPtr& info, const std::string& key);
    virtual bool MoveToFirst(const SqlInfoPtr& info);
    virtual bool MoveToNext(const SqlInfoPtr& info);

    /// Deletes every row of the table, through `Query`.
    void DeleteTable(const std::string& tableName);
};

/// The host's "com.keltra.common.DBInterfaceHost", by static calls through the Java bridge.
class SqlAndroidWrapper final : public SqlBasePlatformWrapper {
public:
    static constexpr const char* JAVA_CLASS = "com.keltra.common.DBInterfaceHost";

    void Init();
    void Open(const std::string& dbfile) override;
    void Close() override;
    void CopyFromAsset(const std::string& dbfile) override;
    /// A statement that gives no cursor reads as no rows.
    SqlInfoPtr Query(const std::string& sql) override;
    void ExecSQL(const std::string& sql) override;
    std::string GetString(const SqlInfoPtr& info, const std::string& key) override;
    bool MoveToFirst(const SqlInfoPtr& info) override;
    bool MoveToNext(const SqlInfoPtr& info) override;

private:
    std::optional<JavaClass> javaClass_;
    JavaObject objDb_;  ///< The database of the last open.
};

/// The database front of one backend: it logs the statements and hands them to its platform.
class Sql {
public:
    void CopyFromAsset(const std::string& dbfile) { platform().CopyFromAsset(dbfile); }
    void Open(const std::string& dbfile) { platform().Open(dbfile); }
    void Close() { platform().Close(); }
    SqlInfoPtr Query(const std::string& sql);
    void ExecSQL(const std::string& sql);
    bool MoveToFirst(const SqlInfoPtr& info) { return platform().MoveToFirst(info); }
    bool MoveToNext(const SqlInfoPtr& info) { return platform().MoveToNext(info); }
    std::string GetString(const SqlInfoPtr& info, const std::string& key) {
        return platform().GetString(info, key);
    }
    void DeleteTable(const std::string& tableName) { platform().DeleteTable(tableName); }

    /// Creates the table unless the lists differ in length; the result is dropped.
    void CreateTable(const std::string& name, const Texts& col, const Texts& colType);
    /// Runs the selection unless the condition lists differ in length; the result is dropped.
    void SelectWhere(const std::string& tableName, const Texts& items, const Texts& col,
                     const Texts& operation, const Texts& values);

    SqlBasePlatformWrapper& platform();

private:
    std::unique_ptr<SqlBasePlatformWrapper> platform_;
};

}  // namespace zilun
