#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "support/app_fixture.h"

namespace zilun {

/// What a picture file holds, read from its header.
struct PictureFile {
    enum class Kind { Png, Jpeg, Other } kind = Kind::Other;
    Size size{0};
    /// A PNG's colour type from its header: 2 for RGB, 6 for RGBA.
    int colourType = -1;
};
PictureFile ReadPictureFile(const Path& file);
/// Whether every pixel of the picture file is fully opaque.
bool AllOpaque(const Path& file);

/// A picture of `size` with a pattern in every pixel, so that resizing it is never trivial.
TexturePtr PatternPicture(Size size, PixelFormat format = PixelFormat::ARGB32);
void WritePicture(const Path& file, const Texture& picture);

/// The app framework's start-up files of AppFixture, on the desktop player, with the project
/// folder of the tools below the test's data folder.
class ToolsFixture : public AppFixture {
protected:
    Engine& StartTools(SystemLanguage language = SystemLanguage::Chinese);
    /// The same with the built stores of an edition before the test's own folders, so that a
    /// file the test writes wins only where the edition has none. `stores`, when given, stands for
    /// the edition's built stores (a copy that the test has damaged).
    Engine& StartEdition(const std::string& edition, SystemLanguage language,
                         const std::optional<Path>& stores = std::nullopt);
    Path root() const { return dataFolder() / "project"; }
};

/// The built stores of an edition, beside the test program.
Path EditionStores(const std::string& edition);

}  // namespace zilun
