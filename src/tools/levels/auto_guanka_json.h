#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/files.h"
#include "framework/app/scene/script_base.h"
#include "framework/records/item_info.h"

namespace zilun {

/// One level entry of a written level list.
struct GuankaJsonItemInfo {
    std::string id;
};

/// The content authors' tool: for every place it fits the level pictures into 1024 in their own
/// folder "GameRes/image/<place>/", replacing them, writes their thumbnails, fitted into 256, to
/// "GameRes/image_thumb/<place>/", and writes the place's level list and a string-table skeleton
/// into "GameRes/guanka_new/", from where an author moves them to "GameRes/guanka/".
///
/// Every file is written through a temporary one, so a failed write leaves the original picture.
///
/// A place whose levels are not pictures (riddles, sayings, poems, word lists) has no picture
/// folder and nothing to do: it is passed over. A picture place without its folder is a fault.
class AutoGuankaJson : public ScriptBase {
public:
    static constexpr int kPictureSide = 1024;
    static constexpr int kThumbSide = 256;

    /// Reads the place list and sets the folders below `assets`, the asset folder worked on.
    void Prepare(const Path& assets);
    /// Every place in turn. Throws an Error naming the folder or picture that stopped it; the
    /// places before keep their output.
    void OnClickBtnGuanka();
    /// `infoImage` holds the place's id and game type.
    void CreateGuankaJsonFile(const ItemInfo& infoImage);
    /// Whether the place's levels are pictures, so that it must have a picture folder.
    static bool IsPicturePlace(const ItemInfo& place);
    /// Fits the picture into w × h, keeping its aspect, and saves it as `savedir`/id.ext.
    static void ConvertImage(const std::string& pathImgae, const std::string& savedir,
                             const GuankaJsonItemInfo& info, const std::string& ext, int w, int h);
    static void SaveString(const std::string& path, const std::string& content);

    /// The level list file's text.
    static std::string GuankaListText(const std::string& place,
                                      const std::vector<GuankaJsonItemInfo>& items);

    std::vector<GuankaJsonItemInfo> listGuankaJson;
    std::vector<ItemInfo> listImage;
    std::string dirRootImage;
    std::string dirRootImageThumb;
    std::string dirRootGuanka;

    /// What the last run made and where, for its closing line.
    std::string Summary() const;

    /// The places and levels that the last run made.
    int placesMade = 0;
    int levelsMade = 0;

    /// Told of each place done.
    std::function<void(const std::string& place, int levels)> callbackPlaceDone;
    /// Told of each place passed over, with the folder it has not got.
    std::function<void(const std::string& place, const std::string& folder)> callbackPlaceSkipped;

protected:
    void OnFirstFrame() override;
};

}  // namespace zilun
