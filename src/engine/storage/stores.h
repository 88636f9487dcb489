#pragma once

#include <optional>
#include <string_view>

#include "engine/base/singleton.h"
#include "engine/storage/files.h"

namespace zilun {

enum class ResourceKind { Any, Text, Template, Picture, Sound };

/// The packed resources, found by a path without extension. No path leads out of the store.
class ResourceStore : public Singleton<ResourceStore> {
public:
    std::optional<Path> Find(std::string_view path, ResourceKind kind = ResourceKind::Any) const;
    std::optional<Bytes> Read(std::string_view path, ResourceKind kind) const;
};

/// The packed files, found by a relative path with extension. No path leads out of the folder.
class AssetFolder : public Singleton<AssetFolder> {
public:
    std::optional<Path> Find(std::string_view path) const;
    std::optional<Bytes> Read(std::string_view path) const;
};

}  // namespace zilun
