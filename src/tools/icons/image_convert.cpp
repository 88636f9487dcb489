/*
 * Makes the icon files in two stages. OnConvertIcon first rounds the captured icon, normal and HD,
 * and writes the result to disk; then it works through listItem, the list of source, target and
 * size that Init fills. Many listed jobs start from the rounded icon_android.png, so the first
 * stage must have written it before the list is read. Init has to run before OnConvertIcon, or
 * just the main icons are made. Most files go through a PictureWriter, and a failure it holds is
 * thrown once Wait returns. OnConvertBg stands apart and rescales background pictures over
 * themselves.
 */
#include "tools/icons/image_convert.h"

#include <map>
#include <memory>
#include <system_error>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/graphics/texture.h"
#include "engine/system/application.h"
#include "framework/app/settings/common.h"
#include "framework/app/texture/texture_util.h"
#include "tools/capture/picture_writer.h"
#include "tools/capture/shot_paths.h"
#include "tools/pages/store_pages.h"

namespace zilun {
namespace {

/// A picture file, decoded whole; a JPEG has no alpha channel, and keeps none.
TexturePtr LoadPicture(const Path& file) {
    const auto bytes = ReadFile(file);
    if (!bytes) throw Error("{}: cannot be read", file.string());
    // The name decides the format, not the bytes: the exact extension .jpg gives RGB24, and any
    // other gives ARGB32.
    const bool jpeg = file.extension() == ".jpg";
    TexturePtr picture =
        Texture::Decode(*bytes, jpeg ? PixelFormat::RGB24 : PixelFormat::ARGB32, file.string());
    if (!picture) throw Error("{}: {}", file.string(), Texture::WhyNotAPicture(*bytes));
    // Decoded here, once, so that workers only read it.
    (void)picture->rawPixels();
    return picture;
}

const char* IconFolder(bool ishd) { return ishd ? "iconhd" : "icon"; }

}  // namespace

// The radius is kept for a side of 1024 pixels. As a fraction of the side it fits an icon of any
// size: a radius of 256 would give 0.25.
float ImageConvert::RoundRectValue() {
    return static_cast<float>(ShotBase::roundRectRadiusIcon) / 1024.0f;
}

Path ImageConvert::GetRootDirIconSrc(bool ishd) {
    return ShotPaths::GetRootDirIcon() / IconFolder(ishd);
}

Path ImageConvert::GetRootDirSaveIcon(bool ishd) {
    return ShotPaths::GetRootDirOutPut() / IconFolder(ishd);
}

// The error code makes a path that cannot be examined count as absent instead of throwing. The PNG
// path is returned without a check, so ConvertMainIcon tests for the file itself.
Path ImageConvert::GetIconFile(bool ishd) {
    Path jpg = GetRootDirIconSrc(ishd) / "icon.jpg";
    std::error_code error;
    if (std::filesystem::is_regular_file(jpg, error)) return jpg;
    return GetRootDirIconSrc(ishd) / "icon.png";
}

Path ImageConvert::GetRootDirResourceData() { return ShotPaths::GetRootDirIcon(); }

void ImageConvert::Init() {
    // Without this a second call would list each job twice.
    listItem.clear();
    InitIos(false);
    InitIos(true);
    InitAndroid(false);
    InitAndroid(true);
    for (const bool ishd : {false, true}) InitOther(ishd, "qq", imageSizeQQ);
    for (const bool ishd : {false, true}) InitOther(ishd, "share", imageSizeShare);
    for (const bool ishd : {false, true}) InitOther(ishd, "xiaomi", imageSizeXiaomi);
    for (const bool ishd : {false, true}) InitOther(ishd, "huawei", imageSizeHuawei);
    InitMicrosoft(false);
    InitMicrosoft(true);
}

// The iOS set starts from the unrounded icon. For the HD icon, size 180 becomes
// iconhd/ios/icon_180.png below the output folder.
void ImageConvert::InitIos(bool ishd) {
    const Path save = GetRootDirSaveIcon(ishd);
    const std::string src = GetIconFile(ishd).string();
    for (const int s : imageSizeIos) {
        listItem.push_back(
            {src, (save / "ios" / ("icon_" + std::to_string(s) + ".png")).string(), s, s});
    }
}

void ImageConvert::InitAndroid(bool ishd) {
    const Path save = GetRootDirSaveIcon(ishd);
    const std::string src = (save / "icon_android.png").string();
    // The index pairs a size with its folder, so imageSizeAndroid and resAndroid must keep the
    // same length and order: entry 0 puts the 72-pixel icon into mipmap-hdpi.
    for (std::size_t i = 0; i < imageSizeAndroid.size(); ++i) {
        const int s = imageSizeAndroid[i];
        listItem.push_back(
            {src, (save / "android" / resAndroid[i] / "ic_launcher.png").string(), s, s});
    }
}

// Each size gives two jobs, one from the square icon and one from the rounded icon, so the six
// share sizes add twelve files a call.
void ImageConvert::InitOther(bool ishd, const std::string& dir, const std::vector<int>& listsize) {
    const Path save = GetRootDirSaveIcon(ishd);
    const std::string icon = GetIconFile(ishd).string();
    const std::string android = (save / "icon_android.png").string();
    for (const int s : listsize) {
        const std::string size = std::to_string(s);
        listItem.push_back({icon, (save / dir / ("icon_" + size + ".png")).string(), s, s});
        listItem.push_back(
            {android, (save / dir / ("icon_android_" + size + ".png")).string(), s, s});
    }
}

void ImageConvert::InitMicrosoft(bool ishd) {
    const Path save = GetRootDirSaveIcon(ishd);
    const std::string src = (save / "icon_android.png").string();
    // Paired by index as well. Size 24 stands twice in the list because two differently named
    // files need it.
    for (std::size_t i = 0; i < imageSizeMicrosoft.size(); ++i) {
        const int s = imageSizeMicrosoft[i];
        listItem.push_back({src, (save / "microsoft" / (resMicrosoft[i] + ".png")).string(), s, s});
    }
}

// Has a writer of its own and waits for it, so the files are finished on return. The error is
// asked for after Wait, as a queued job can fail until then.
void ImageConvert::ConvertMainIcon(bool ishd) {
    PictureWriter writer;
    ConvertMainIcon(ishd, writer);
    writer.Wait();
    if (const auto failure = writer.error()) throw Error("{}", *failure);
}

// With the caller's writer, only icon_android.png is certain to be on disk on return; the six
// copies may still be queued until the caller waits.
void ImageConvert::ConvertMainIcon(bool ishd, PictureWriter& writer) {
    const Path save = GetRootDirSaveIcon(ishd);
    ShotPaths::MakeFolder(save);
    const Path iconPath = GetIconFile(ishd);
    LOG_DEBUG("ImageConvert icon_path={}", iconPath.string());
    std::error_code error;
    if (!std::filesystem::is_regular_file(iconPath, error)) {
        throw Error("{}: the icon is missing; `capture` saves it", iconPath.string());
    }
    const TexturePtr icon = LoadPicture(iconPath);
    // The rounded picture's pixels are fetched on this thread too, before it is handed to several
    // jobs at once.
    const TexturePtr rounded = RoundRectTexture(*icon);
    (void)rounded->rawPixels();
    // The rounded icon first, on this thread: the sets below are made from the file.
    PictureWriter::SaveNow(*rounded, rounded->size(), rounded->format(), save / "icon_android.png");
    const Size s512{512, 512};
    const Size s1024{1024, 1024};
    writer.Save(rounded, s512, PixelFormat::ARGB32, save / "icon_android_512.png");
    writer.Save(rounded, s512, PixelFormat::ARGB32, save / "icon_android_512.jpg");
    // The square copies keep the source's format, so an icon read from a JPEG stays without alpha
    // here.
    writer.Save(icon, s512, icon->format(), save / "icon_512.png");
    writer.Save(icon, s512, icon->format(), save / "icon_512.jpg");
    writer.Save(icon, s1024, icon->format(), save / "icon_1024.jpg");
    writer.Save(rounded, s1024, rounded->format(), save / "icon_android_1024.jpg");
}

TexturePtr ImageConvert::RoundRectTexture(const Texture& tex) {
    LOG_DEBUG("RoundRectTexture:value={}", RoundRectValue());
    return TextureUtil::RoundRectTexture(tex, RoundRectValue());
}

// Does a single job on the calling thread and decodes the source anew each time, where
// OnConvertIcon shares one decoded source among its jobs.
void ImageConvert::DoConvertIcon(const IconInfo& info) {
    const TexturePtr source = LoadPicture(info.srcPath);
    const Path dst = info.dstPath;
    ShotPaths::MakeFolder(dst.parent_path());
    PictureWriter::SaveNow(*source, {info.w, info.h}, source->format(), dst);
}

void ImageConvert::OnConvertIcon() {
    PictureWriter writer;
    ConvertMainIcon(false, writer);
    ConvertMainIcon(true, writer);
    // Each source is decoded once and shared by the workers, which only read it.
    std::map<std::string, TexturePtr> sources;
    // A separate pass before any listed job is queued: a source that cannot be read throws here,
    // before a listed file is written. The 112 jobs of Init need just four sources, the square and
    // the rounded icon in normal and HD.
    for (const IconInfo& info : listItem) {
        if (!sources.contains(info.srcPath)) sources[info.srcPath] = LoadPicture(info.srcPath);
        ShotPaths::MakeFolder(Path(info.dstPath).parent_path());
    }
    for (const IconInfo& info : listItem) {
        const TexturePtr& source = sources[info.srcPath];
        writer.Save(source, {info.w, info.h}, source->format(), info.dstPath);
    }
    writer.Wait();
    if (const auto failure = writer.error()) throw Error("{}", *failure);
}

void ImageConvert::OnConvertBg() {
    // The list holds candidates: a path that is not a regular file is passed over below. It is
    // complete before the first save, so the background folder is not being walked while its files
    // are replaced.
    std::vector<Path> pictures{GetRootDirResourceData() / "GameData/startup.jpg"};
    const EngineOptions& options = Application::main().options();
    if (!options.assetFolders.empty()) {
        pictures.push_back(options.assetFolders.front() / "GameData/startup.jpg");
    }
    std::error_code error;
    if (!options.resourceFolders.empty()) {
        // The app's own backgrounds, in its resource store.
        const Path backgrounds = options.resourceFolders.front() / "App/UI/Bg";
        // A folder that cannot be opened gives an empty loop through the error code, so an app
        // without backgrounds is no failure here.
        for (const auto& entry : std::filesystem::directory_iterator(backgrounds, error)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".png" || ext == ".jpg") pictures.push_back(entry.path());
        }
    }
    for (const Path& pic : pictures) {
        if (!std::filesystem::is_regular_file(pic, error)) continue;
        LOG_DEBUG("OnConvertBg pic={}", pic.string());
        const TexturePtr tex = LoadPicture(pic);
        // The box is turned to suit the picture: 1536 by 2048 is upright and gets 2048 by 2732. A
        // square picture counts as not upright and gets 2732 by 2048.
        const bool upright = tex->width() < tex->height();
        const float w = upright ? 2048.0f : 2732.0f;
        const float h = upright ? 2732.0f : 2048.0f;
        const float scale = Common::GetBestFitScale(static_cast<float>(tex->width()),
                                                    static_cast<float>(tex->height()), w, h);
        LOG_DEBUG("OnConvertBg scale ={} w= h={}", scale, h);
        // The target is the path just read. That works because LoadPicture has already decoded the
        // whole file into memory.
        PictureWriter::SaveNow(*tex,
                               {static_cast<int>(scale * static_cast<float>(tex->width())),
                                static_cast<int>(scale * static_cast<float>(tex->height()))},
                               tex->format(), pic);
    }
}

}  // namespace zilun
