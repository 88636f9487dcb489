#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zilun {

/// A value inside a parsed JSON document, which it keeps alive. Cheap to copy.
///
/// Reading is strict: a missing member or a value of another type throws an Error that names the
/// document and the key. A default-made Json is null and has no members.
class Json {
public:
    Json() = default;

    /// `source` is what errors call the document, as a rule its path.
    static Json Parse(std::string_view text, std::string source);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;

    /// False for anything but an object that holds `key`.
    bool Has(std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    Json operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;  ///< In the document's order.

    std::vector<Json> Elements() const;
    /// The elements of an array of records: one that is not an object throws, naming its index,
    /// rather than reading as a record whose every member is absent.
    std::vector<Json> Objects() const;

    const std::string& AsString() const;
    bool AsBool() const;
    int AsInt() const;

    // Optional members: absent gives the fallback, a wrong type still throws.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool GetBool(std::string_view key, bool fallback) const;
    int GetInt(std::string_view key, int fallback) const;

    const std::string& source() const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value,
         std::string_view key);
    const nlohmann::ordered_json& Expect(bool isRightType, std::string_view type) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_ = nullptr;
    std::string_view key_;  ///< The nearest key above the value; points into the document.
};

}  // namespace zilun
