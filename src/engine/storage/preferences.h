#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/singleton.h"

namespace zilun {

/// The player's persistent keys and values. A write that has returned survives a kill.
///
/// They live in the data folder; a file that cannot be read is set aside under another name, and
/// the game starts with none. Without a data folder they last only as long as the run.
class Preferences : public Singleton<Preferences> {
public:
    using Value = std::variant<int, std::string>;

    Preferences();
    ~Preferences();
    void Init();

    static constexpr std::string_view kFileName = "preferences.sqlite";

    std::optional<Value> Find(const std::string& key) const;

    // A key that holds the other type reads as never written.
    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);

private:
    struct Database;

    void Write(const std::string& key, const Value& value);

    std::unique_ptr<Database> database_;
};

}  // namespace zilun
