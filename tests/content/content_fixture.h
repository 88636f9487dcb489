#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/engine_fixture.h"

namespace zilun {

/// A started engine with the host's Java classes and the configuration the content reads: an app
/// key, one string table per level of the chain, and whatever place and level files a test writes.
class ContentFixture : public EngineFixture {
protected:
    /// Starts, or starts again over the same folders, as a restart of the app would.
    void Start(Platform platform = Platform::Android, std::string_view appKey = "Idiom");
    void Restart() { Start(platform_, appKey_); }

    /// A string table with the header "KEY,CN,EN" and the given rows.
    void WriteTable(std::string_view assetPath, std::string_view rows) const;

    /// Packs an SQLite file at "GameRes/" + name with one table of text columns.
    void PackDatabase(const std::string& name, const std::string& table,
                      const std::vector<std::string>& columns,
                      const std::vector<std::vector<std::string>>& rows) const;

    Platform platform_ = Platform::Android;
    std::string channel_ = "taptap";  ///< Its store-review gate is open.
    std::string appKey_ = "Idiom";
};

}  // namespace zilun
