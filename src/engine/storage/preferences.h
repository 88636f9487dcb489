#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/base/singleton.h"

namespace zilun {

/// The player's persistent keys and values. A write that has returned survives a kill.
class Preferences : public Singleton<Preferences> {
public:
    using Value = std::variant<int, std::string>;

    std::optional<Value> Find(const std::string& key) const;

    // A key that holds the other type reads as never written.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
};

}  // namespace zilun
