/*
 * Makes, for each place, fitted level pictures, thumbnails, a JSON level list and a CSV skeleton
 * for the string table. Prepare fills the place list and the folder paths and must come before
 * OnClickBtnGuanka, which hands the places one by one to CreateGuankaJsonFile. That method checks
 * the file names, lets workers run ConvertImage on the pictures, and writes the two text files
 * only after the workers have finished without a failure. The counters behind Summary rise at the
 * end of a place, so a place that throws is not counted.
 */
#include "tools/levels/auto_guanka_json.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/levels/place/level_manager.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/texture.h"
#include "engine/system/application.h"
#include "engine/template/schema.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "tools/capture/picture_writer.h"
#include "tools/capture/shot_paths.h"
#include "tools/levels/string_table_writer.h"

namespace zilun {

ZILUN_COMPONENT(AutoGuankaJson, ScriptBase) {
    schema.Handler("OnClickBtnGuanka", &AutoGuankaJson::OnClickBtnGuanka);
}

// With no asset folder nothing is prepared; listImage then stays as it was, and a click on an
// empty list makes nothing.
void AutoGuankaJson::OnFirstFrame() {
    const auto& assets = Application::main().options().assetFolders;
    if (!assets.empty()) Prepare(assets.front());
}

void AutoGuankaJson::Prepare(const Path& assets) {
    listImage.clear();
    // Only the id and the game type are copied, as the code below reads nothing else of a place.
    for (const ItemInfoPtr& place : LevelManager::main().ParsePlaceList()) {
        ItemInfo info;
        info.id = place->id;
        info.gameType = place->gameType;
        listImage.push_back(std::move(info));
    }
    // The folder strings end in a slash because the place name is appended to them directly.
    dirRootImage = (assets / "GameRes/image/").string();
    dirRootImageThumb = (assets / "GameRes/image_thumb/").string();
    dirRootGuanka = (assets / "GameRes/guanka_new/").string();
}

void AutoGuankaJson::OnClickBtnGuanka() {
    // Reset for each run, so that Summary speaks of the last one. After an error the counts still
    // cover the places finished before it.
    placesMade = 0;
    levelsMade = 0;
    for (const ItemInfo& place : listImage) CreateGuankaJsonFile(place);
}

std::string AutoGuankaJson::Summary() const {
    if (placesMade == 0) {
        return fmt::format("nothing made: none of the {} places has level pictures in {}",
                           listImage.size(), dirRootImage);
    }
    return fmt::format(
        "{} levels of {} places: the pictures fitted into {} pixels in place, in {}<place>/; "
        "their {}-pixel thumbnails in {}<place>/; the level lists and string-table skeletons in {}",
        levelsMade, placesMade, kPictureSide, dirRootImage, kThumbSide, dirRootImageThumb,
        dirRootGuanka);
}

bool AutoGuankaJson::IsPicturePlace(const ItemInfo& place) {
    return place.gameType == "Image" || place.gameType == "ImageText";
}

void AutoGuankaJson::CreateGuankaJsonFile(const ItemInfo& infoImage) {
    // The id names the place's folders and files: one from someone else's place list must not
    // lead outside them.
    const std::string place = ShotPaths::PlainFileName(infoImage.id, "place id");
    // A member used again for each place: after a run it holds the levels of the last place worked
    // on.
    listGuankaJson.clear();
    std::string skeleton = "KEY,CN,EN\n";
    const Path folder = dirRootImage + place;
    std::error_code error;
    // A missing folder has two meanings: a fault for a picture place, and nothing to do for any
    // other. The second returns before a folder is made or a counter raised.
    if (!std::filesystem::is_directory(folder, error)) {
        if (IsPicturePlace(infoImage)) {
            throw Error("{}: the pictures of the place \"{}\" are missing", folder.string(), place);
        }
        LOG_DEBUG("CreateGuankaJsonFile {}: no pictures, passed over", place);
        if (callbackPlaceSkipped) callbackPlaceSkipped(place, folder.string());
        return;
    }
    // In name order, so that a run gives the same list on every machine.
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // An unreadable folder also ends the loop above with no files. Without this check it would
    // pass for an empty place and get an empty level list.
    if (error) throw Error("{}: cannot be listed: {}", folder.string(), error.message());
    std::sort(files.begin(), files.end());
    // Every name is a key of the skeleton: one that no table can hold stops the place before any
    // picture is touched.
    std::vector<Path> levels;
    for (const Path& file : files) {
        const std::string ext = FileUtil::GetFileExt(file.filename().string());
        if (ext != "png" && ext != "jpg") continue;
        GuankaJsonItemInfo entry{.id = file.stem().string()};
        // The two empty fields are the CN and EN columns that an author fills in: cat.png gives
        // the line "cat,,".
        const std::string row[] = {entry.id, "", ""};
        try {
            skeleton += StringTableLine(row);
        } catch (const Error& failure) {
            throw Error("{}: its name cannot be a key of the string table: {}", file.string(),
                        failure.what());
        }
        // Both lists grow together, and files of other types are left out of both, so one index
        // finds a picture and its entry in the loop below.
        levels.push_back(file);
        listGuankaJson.push_back(std::move(entry));
    }
    // The pictures are independent of each other: they are fitted on every core.
    PictureWriter workers;
    const std::string pictures = dirRootImage + place;
    const std::string thumbs = dirRootImageThumb + place;
    ShotPaths::MakeFolder(thumbs);
    for (std::size_t i = 0; const Path& file : levels) {
        const std::string ext = FileUtil::GetFileExt(file.filename().string());
        // The job holds copies, as it may run after the loop has moved on and the loop's variables
        // have changed.
        workers.Submit([file, pictures, thumbs, entry = listGuankaJson[i], ext] {
            // The thumbnail first, while the picture is still the original.
            ConvertImage(file.string(), thumbs, entry, ext, kThumbSide, kThumbSide);
            // This target is the source again: for cat.png the folder, id and extension join to
            // the path that was read, so the picture is replaced.
            ConvertImage(file.string(), pictures, entry, ext, kPictureSide, kPictureSide);
        });
        ++i;
    }
    // The level list must not name a picture that failed, so its writing waits for every job.
    // Pictures fitted before a failure keep their new size.
    workers.Wait();
    if (const auto failure = workers.error()) throw Error("{}", *failure);
    ShotPaths::MakeFolder(dirRootGuanka);
    SaveString(dirRootGuanka + "/item_" + place + ".json", GuankaListText(place, listGuankaJson));
    SaveString(dirRootGuanka + "/" + place + ".csv", skeleton);
    LOG_DEBUG("CreateGuankaJsonFile Finished");
    ++placesMade;
    levelsMade += static_cast<int>(listGuankaJson.size());
    if (callbackPlaceDone) callbackPlaceDone(place, static_cast<int>(listGuankaJson.size()));
}

// The ordered JSON type keeps "type" ahead of "items", where the plain one would sort the keys.
// The array is set explicitly so that a place without levels gets [] in its file. An item reads
// {"id": "cat"}.
std::string AutoGuankaJson::GuankaListText(const std::string& place,
                                           const std::vector<GuankaJsonItemInfo>& items) {
    nlohmann::ordered_json root;
    root["type"] = place;
    root["items"] = nlohmann::ordered_json::array();
    for (const GuankaJsonItemInfo& item : items) root["items"].push_back({{"id", item.id}});
    return root.dump(2) + "\n";
}

// Runs on several workers at once, so it is static and touches no member.
void AutoGuankaJson::ConvertImage(const std::string& pathImgae, const std::string& savedir,
                                  const GuankaJsonItemInfo& info, const std::string& ext, int w,
                                  int h) {
    const auto bytes = ReadFile(pathImgae);
    // An unreadable file and one that does not decode both leave a null texture, and so end in the
    // same error below.
    const TexturePtr tex =
        bytes ? Texture::Decode(*bytes, ext == "jpg" ? PixelFormat::RGB24 : PixelFormat::ARGB32,
                                pathImgae)
              : nullptr;
    if (!tex) {
        throw Error("{}: cannot be read as a picture: {}", pathImgae,
                    Texture::WhyNotAPicture(bytes));
    }
    const float scale =
        Common::GetBestFitScale(static_cast<float>(tex->width()), static_cast<float>(tex->height()),
                                static_cast<float>(w), static_cast<float>(h));
    LOG_DEBUG("autoguankajson scale={} tex.width={}", scale, tex->width());
    // The cast cuts off the fraction, which could leave a thin picture without a side: 3000 by 2
    // at a scale of 0.085 would be 0 high, and is raised to 1.
    const int wNew = std::max(1, static_cast<int>(scale * static_cast<float>(tex->width())));
    const int hNew = std::max(1, static_cast<int>(scale * static_cast<float>(tex->height())));
    const TexturePtr fitted = TextureUtil::ConvertSize(*tex, wNew, hNew, tex->format());
    ShotPaths::MakeFolder(savedir);
    TextureUtil::SaveTextureToFile(*fitted, savedir + "/" + info.id + "." + ext);
}

void AutoGuankaJson::SaveString(const std::string& path, const std::string& content) {
    WriteFileAtomically(path, AsBytes(content));
}

}  // namespace zilun
