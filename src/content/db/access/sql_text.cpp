#include "content/db/access/sql_text.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"

namespace zilun::sql {

namespace {

std::string Quoted(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size() + 2);
    out += quote;
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    out += quote;
    return out;
}

std::string JoinIdentifiers(const Texts& names) {
    std::string out;
    for (const auto& name : names) {
        if (!out.empty()) out += ", ";
        out += Identifier(name);
    }
    return out;
}

bool IsComparison(std::string_view operation) {
    static constexpr std::array<std::string_view, 8> kAllowed = {"=",  "!=", "<>", "<",
                                                                 "<=", ">",  ">=", "LIKE"};
    const std::string upper = ToUpper(Trim(operation));
    return std::find(kAllowed.begin(), kAllowed.end(), upper) != kAllowed.end();
}

}  // namespace

std::string Literal(std::string_view value) { return Quoted(value, '\''); }

std::string Identifier(std::string_view name) { return Quoted(name, '"'); }

std::string ContainsCondition(std::string_view column, std::string_view word) {
    std::string pattern = "%";
    for (char c : word) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    pattern += '%';
    return Identifier(column) + " LIKE " + Literal(pattern) + " ESCAPE '\\'";
}

std::string SelectAll(std::string_view table) { return "SELECT * FROM " + Identifier(table); }

std::string Insert(std::string_view table, const Texts& values) {
    std::string out = "INSERT INTO " + Identifier(table) + " VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ", ";
        out += Literal(values[i]);
    }
    return out + ")";
}

std::string DeleteContents(std::string_view table) { return "DELETE FROM " + Identifier(table); }

std::string TableCount(std::string_view name) {
    return "SELECT name FROM sqlite_master WHERE type = 'table' AND name = " + Literal(name);
}

std::optional<std::string> CreateTable(std::string_view name, const Texts& columns,
                                       const Texts& types) {
    if (columns.size() != types.size()) return std::nullopt;
    std::string out = "CREATE TABLE IF NOT EXISTS " + Identifier(name) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ", ";
        // A type is one of the layer's own words; anything else is refused rather than written.
        const std::string type = ToUpper(Trim(types[i]));
        if (type != "TEXT" && type != "INTEGER" && type != "REAL" && type != "BLOB") {
            return std::nullopt;
        }
        out += Identifier(columns[i]) + " " + type;
    }
    return out + ")";
}

std::optional<std::string> SelectWhere(std::string_view table, const Texts& items,
                                       const Texts& columns, const Texts& operations,
                                       const Texts& values) {
    if (columns.size() != operations.size() || columns.size() != values.size()) {
        return std::nullopt;
    }
    std::string out = "SELECT " + (items.empty() ? std::string("*") : JoinIdentifiers(items)) +
                      " FROM " + Identifier(table);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!IsComparison(operations[i])) return std::nullopt;
        out += i == 0 ? " WHERE " : " AND ";
        out +=
            Identifier(columns[i]) + " " + ToUpper(Trim(operations[i])) + " " + Literal(values[i]);
    }
    return out;
}

std::optional<std::string> DeleteWhereAny(std::string_view table, const Texts& columns,
                                          const Texts& values) {
    if (columns.empty() || columns.size() != values.size()) return std::nullopt;
    std::string out = "DELETE FROM " + Identifier(table) + " WHERE ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += " OR ";
        out += Identifier(columns[i]) + " = " + Literal(values[i]);
    }
    return out;
}

std::optional<std::string> Update(std::string_view table, const Texts& columns, const Texts& values,
                                  std::string_view selectKey, std::string_view selectValue) {
    if (columns.empty() || columns.size() != values.size()) return std::nullopt;
    std::string out = "UPDATE " + Identifier(table) + " SET ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ", ";
        out += Identifier(columns[i]) + " = " + Literal(values[i]);
    }
    return out + " WHERE " + Identifier(selectKey) + " = " + Literal(selectValue);
}

}  // namespace zilun::sql
