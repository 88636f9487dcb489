#include "framework/app/device/platform_wrapper.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/java/java.h"
#include "engine/storage/files.h"
#include "engine/system/application.h"
#include "framework/app/files/file_util.h"
#include "framework/app/settings/common.h"

namespace zilun {

std::string CommonBasePlatformWrapper::AppCacheIn(const std::string& folder) {
    std::string path = folder + "/AppCache";
    try {
        MakeRealFolder(path);
    } catch (const Error& error) {
        // Downloads are fetched again; the game plays on.
        LOG_DEBUG("{}", error.what());
    }
    return path;
}

std::string CommonBasePlatformWrapper::GetAppName() {
    return Application::main().options().productName;
}

std::string CommonBasePlatformWrapper::GetCachePath() {
    return AppCacheIn(Application::main().options().cacheFolder.string());
}

std::string CommonBasePlatformWrapper::GetAppVersion() {
    return Application::main().options().version;
}

std::string CommonBasePlatformWrapper::GetAppPackage() {
    return Application::main().options().identifier;
}

std::string CommonBasePlatformWrapper::GetChannelName() {
    return FileUtil::FileIsExistAsset("channel/inmobi") ? "inmobi" : "appstore";
}

std::string CommonAndroidWrapper::GetAppName() {
    return JavaClass(JAVA_CLASS_UTILS).CallStatic<std::string>("getAppName");
}

std::string CommonAndroidWrapper::GetCachePath() {
    return AppCacheIn(JavaClass(JAVA_CLASS_UTILS).CallStatic<std::string>("getCachePath"));
}

std::string CommonAndroidWrapper::GetAppVersion() {
    return JavaClass(JAVA_CLASS_UTILS).CallStatic<std::string>("getAppVersion");
}

std::string CommonAndroidWrapper::GetAppPackage() {
    return JavaClass(JAVA_CLASS_UTILS).CallStatic<std::string>("getPackage");
}

std::string CommonAndroidWrapper::GetChannelName() {
    return JavaClass(JAVA_CLASS_UTILS).CallStatic<std::string>("getChannelName");
}

void CommonAndroidWrapper::SetIpInChina(bool isInChina) {
    JavaClass(JAVA_CLASS_UTILS).CallStatic("SetIpInChina", isInChina);
}

void CommonAndroidWrapper::HostStartUpFinish() {
    JavaClass(JAVA_CLASS_HOST).CallStatic("hostStartUpFinish");
}

void CommonAndroidWrapper::SetOrientation(int orientation) {
    JavaClass(JAVA_CLASS_UTILS).CallStatic("setOrientation", orientation);
}

int CommonAndroidWrapper::getHeightSystemTopBar() {
    return JavaClass(JAVA_CLASS_SCREEN_UTILS).CallStatic<int>("getTopBarHeight");
}

int CommonAndroidWrapper::getHeightSystemHomeBar() {
    return JavaClass(JAVA_CLASS_SCREEN_UTILS).CallStatic<int>("getBottomNavigationBarHeight");
}

std::unique_ptr<CommonBasePlatformWrapper> CommonPlatformWrapper::platform() {
    if (Common::isAndroid()) return std::make_unique<CommonAndroidWrapper>();
    return std::make_unique<CommonBasePlatformWrapper>();
}

}  // namespace zilun
