#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The statements of the database layer, built as text. Every value becomes a quoted literal and
/// every name a quoted identifier, so no value or name can change what a statement does.
namespace zilun::sql {

using Texts = std::vector<std::string>;

/// 'value', with every inner quote doubled.
std::string Literal(std::string_view value);
/// "name", with every inner double quote doubled.
std::string Identifier(std::string_view name);

/// `column LIKE '%word%' ESCAPE '\'`, in which "%", "_" and "\" of word stand for themselves.
std::string ContainsCondition(std::string_view column, std::string_view word);

std::string SelectAll(std::string_view table);
std::string Insert(std::string_view table, const Texts& values);
std::string DeleteContents(std::string_view table);
std::string TableCount(std::string_view name);
/// None when the two lists differ in length.
std::optional<std::string> CreateTable(std::string_view name, const Texts& columns,
                                       const Texts& types);
/// Conditions joined by AND. None when the lists differ in length or an operation is not a
/// comparison ("=", "!=", "<>", "<", "<=", ">", ">=", "LIKE").
std::optional<std::string> SelectWhere(std::string_view table, const Texts& items,
                                       const Texts& columns, const Texts& operations,
                                       const Texts& values);
/// Rows where any column equals its value (conditions joined by OR). None for no condition.
std::optional<std::string> DeleteWhereAny(std::string_view table, const Texts& columns,
                                          const Texts& values);
/// Sets each column to the value of the same position. None when the lists differ in length.
std::optional<std::string> Update(std::string_view table, const Texts& columns, const Texts& values,
                                  std::string_view selectKey, std::string_view selectValue);

}  // namespace zilun::sql
