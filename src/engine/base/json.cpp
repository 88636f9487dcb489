/*
 * Parses JSON text with nlohmann::json and hands out light values that point into the parsed tree.
 * Parse builds one Document, and Find, operator[] and Elements give further values that share its
 * ownership. The As methods pass the outcome of a type test to Expect, which throws an Error
 * naming the source and the nearest key. The Get methods use their fallback only when Find gives
 * nothing.
 */
#include "engine/base/json.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace zilun {

// Values keep raw pointers and key views into `root`, so the tree must not change once Parse has
// returned.
struct Json::Document {
    std::string source;
    nlohmann::ordered_json root;
};

namespace {

const nlohmann::ordered_json& NullValue() {
    static const nlohmann::ordered_json null;
    return null;
}

}  // namespace

Json::Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value,
           std::string_view key)
    : document_(std::move(document)), value_(value), key_(key) {}

Json Json::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        document->root = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The library's message starts with its own prefix; the position is what helps.
        throw Error("{}: not valid JSON (at byte {})", document->source, error.byte);
    } catch (const nlohmann::json::out_of_range&) {
        // 1e999, for one, is well-formed but overflows a double, which the library reports as
        // out_of_range rather than parse_error.
        throw Error("{}: not valid JSON (a number too large to hold)", document->source);
    }
    // Taken before the move below empties `document`; the tree itself stays where it is on the
    // heap.
    const nlohmann::ordered_json* root = &document->root;
    return Json(std::move(document), root, "");
}

bool Json::isNull() const { return !value_ || value_->is_null(); }
bool Json::isObject() const { return value_ && value_->is_object(); }
bool Json::isArray() const { return value_ && value_->is_array(); }
bool Json::isString() const { return value_ && value_->is_string(); }

bool Json::Has(std::string_view key) const {
    return isObject() && value_->find(key) != value_->end();
}

std::optional<Json> Json::Find(std::string_view key) const {
    if (!isObject()) return std::nullopt;
    const auto found = value_->find(key);
    if (found == value_->end()) return std::nullopt;
    // The key is viewed in the tree rather than in the argument, so key_ does not depend on the
    // caller's string.
    return Json(document_, &found.value(), found.key());
}

Json Json::operator[](std::string_view key) const {
    if (auto found = Find(key)) return *found;
    // Find gives nothing for a non-object too; throwing here first reports the wrong type instead
    // of a missing key.
    if (!isObject()) Expect(false, "an object");
    throw Error("{}: \"{}\" is missing{}", source(), key,
                key_.empty() ? std::string() : fmt::format(" under \"{}\"", key_));
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Expect(isObject(), "an object").items()) keys.push_back(key);
    return keys;
}

std::vector<Json> Json::Elements() const {
    std::vector<Json> elements;
    for (const auto& element : Expect(isArray(), "an array")) {
        // An element has no key of its own and takes the array's, so a wrong type inside "cards"
        // is reported under "cards".
        elements.push_back(Json(document_, &element, key_));
    }
    return elements;
}

std::vector<Json> Json::Objects() const {
    std::vector<Json> elements = Elements();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const nlohmann::ordered_json& value = *elements[i].value_;
        if (value.is_object()) continue;
        const std::string where =
            key_.empty() ? fmt::format("entry {}", i) : fmt::format("\"{}\"[{}]", key_, i);
        const std::string type = value.type_name();
        // Reads as "a string" or "an array", but plain "null".
        throw Error("{}: {} is {}, not an object", source(), where,
                    type == "null" ? type : (type == "array" ? "an " : "a ") + type);
    }
    return elements;
}

// The reference points into the tree, so it lasts only while some Json of this document does.
const std::string& Json::AsString() const {
    return Expect(isString(), "a string").get_ref<const std::string&>();
}

bool Json::AsBool() const {
    return Expect(value_ && value_->is_boolean(), "true or false").get<bool>();
}

int Json::AsInt() const {
    const auto& value = Expect(value_ && value_->is_number_integer(), "a whole number");
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type: 3000000000 is above 2147483647 and throws, while -5 passes through
    // the signed branch.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                          : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw Error("{}: \"{}\" is too large a number", source(), key_);
    return static_cast<int>(value.get<std::int64_t>());
}

// A member that is present but null is not absent: Find returns it and AsString throws.
std::string Json::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = Find(key);
    return found ? found->AsString() : std::string(fallback);
}

bool Json::GetBool(std::string_view key, bool fallback) const {
    const auto found = Find(key);
    return found ? found->AsBool() : fallback;
}

int Json::GetInt(std::string_view key, int fallback) const {
    const auto found = Find(key);
    return found ? found->AsInt() : fallback;
}

const std::string& Json::source() const {
    static const std::string none = "(no document)";
    return document_ ? document_->source : none;
}

// The caller evaluates `isRightType` before the call, so its test has to cover a null value_
// itself.
const nlohmann::ordered_json& Json::Expect(bool isRightType, std::string_view type) const {
    if (!isRightType) {
        if (key_.empty()) throw Error("{}: the value is not {}", source(), type);
        throw Error("{}: \"{}\" is not {}", source(), key_, type);
    }
    return value_ ? *value_ : NullValue();
}

}  // namespace zilun
