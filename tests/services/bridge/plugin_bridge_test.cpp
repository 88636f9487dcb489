/*
 * Checks which plug-in method, with which arguments, each call on the bridge classes ends in.
 * Cases() pairs a call with the text expected from the plug-in, and DefineRecordingPlugIn
 * registers Java classes whose methods do nothing but write such a text into PluginCalls. RunCases
 * starts the app on a given platform, makes the calls one by one and returns what was recorded for
 * each. The Android test compares that with the table; the iOS test expects nothing at all.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/java/java_registry.h"
#include "services/adconfig/ad_config.h"
#include "services/bridge/ad_bridge.h"
#include "services/bridge/device_services.h"
#include "support/app_fixture.h"

namespace zilun {
namespace {

/// What reached the plug-in, as "Class.method(arguments)".
struct PluginCalls : Singleton<PluginCalls> {
    // Cleared before each case, so what it holds afterwards belongs to that one operation.
    std::vector<std::string> calls;
};

// Writes a bool as a word, so `false` and the number 0 stay distinct in the recorded text. A value
// of another type becomes "?", which matches no expected text and so fails its case.
std::string TextOf(const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "?";
}

// Ignores its index and is always JavaValue. Expanding it over the indices 0 and 1 gives a
// parameter list of exactly two JavaValues, which is how Recorder turns a number into an arity.
template <std::size_t>
using Argument = JavaValue;

/// A static method of `arity` arguments of any type that notes each call.
template <std::size_t... I>
auto Recorder(std::string call, std::index_sequence<I...> /*arity*/) {
    // The closure owns its copy of `call`, since it stays registered long after Record's local
    // string is gone. The fold puts a comma before each argument but the first, so "gdt" and 2
    // come out as "(gdt,2)", and no arguments give "()".
    return [call = std::move(call)](const Argument<I>&... args) {
        std::string text = call + "(";
        ((text += (I == 0 ? "" : ",") + TextOf(args)), ...);
        PluginCalls::main().calls.push_back(text + ")");
    };
}

struct Method {
    const char* name;
    std::size_t arity;
};

// Turns the run-time `method.arity` into a compile-time one. The fold compares it with each N and
// registers a recorder for the one that matches: with N from 0 to 5 and an arity of 2, just N == 2
// calls Static. An arity outside the sequence registers nothing and raises no error. The casts to
// void give both branches of the conditional the same type.
template <std::size_t... N>
void Record(JavaHostClass& java, const std::string& shortName, const Method& method,
            std::index_sequence<N...> /*arities*/) {
    const std::string call = shortName + "." + method.name;
    ((method.arity == N
          ? (void)java.Static(method.name, Recorder(call, std::make_index_sequence<N>()))
          : void()),
     ...);
}

/// Every plug-in class that the bridges name, with each method's number of arguments.
void DefineRecordingPlugIn() {
    // The video and the offer wall take the same methods.
    const std::vector<Method> kPlayMethods = {{"setObjectInfo", 2}, {"setType", 1}, {"setAd", 1},
                                              {"PreLoad", 1},       {"show", 0},    {"onClick", 0}};
    // The method names must match what the bridges call letter for letter, "adIndsert" included,
    // because a method is looked up by its name.
    const std::pair<const char*, std::vector<Method>> classes[] = {
        {"AdBannerCommon", {{"adBanner_setAd", 1}, {"adBanner_show", 2}}},
        {"AdInsertCommon", {{"adIndsert_setAd", 1}, {"adIndsert_show", 0}}},
        {"AdVideoCommon", kPlayMethods},
        {"AdOfferWallCommon", kPlayMethods},
        {"AdNativeCommon",
         {{"adNative_SetObjectInfo", 2},
          {"adNative_setAd", 1},
          {"adNative_show", 0},
          {"adNative_onClick", 0}}},
        {"CommonAd",
         {{"InitPlatform", 5},
          {"SetEnableAdSplash", 1},
          {"SetNoAdDay", 1},
          {"AdSplash_SetConfig", 3}}},
        {"ImageUtil",
         {{"SetObjectInfo", 2}, {"OpenSystemImageLib", 0}, {"OpenSystemCameraApp", 0}}},
    };
    for (const auto& [name, methods] : classes) {
        JavaHostClass& java = JavaRegistry::main().Define(std::string("com.keltra.common.") + name);
        for (const Method& method : methods) {
            // Covers arities 0 to 5; InitPlatform, with five arguments, is the longest. A method
            // with more needs a longer sequence.
            Record(java, name, method, std::make_index_sequence<6>());
        }
    }
    // Registered outside the loop because its package differs from the prefix used there.
    Record(JavaRegistry::main().Define("com.keltra.tts.TTSBaidu"), "TTSBaidu", {"speakText", 1},
           std::make_index_sequence<6>());
}

/// A facade or wrapper call, and what the plug-in gets on Android ("" for nothing).
struct BridgeCase {
    std::function<void()> call;
    const char* reaches;
};

std::vector<BridgeCase> Cases() {
    // The lambdas below capture this reference, which leads to the AdConfig object itself and not
    // to a local, so they can still be called after Cases has returned, while that object lives.
    const AdConfig& config = AdConfig::main();
    // The expected texts also fix what a bridge adds or drops: hiding the banner passes a second
    // argument of 0, and AdSplashSetConfig takes four values but hands on three.
    return {
        {[] { AdBanner::InitAd("gdt"); }, "AdBannerCommon.adBanner_setAd(gdt)"},
        {[] { AdBanner::ShowAd(false); }, "AdBannerCommon.adBanner_show(false,0)"},
        {[] { AdBanner::SetScreenSize(1080, 1920); }, ""},
        {[] { AdBanner::SetScreenOffset(0, 96); }, ""},
        {[] { AdInsert::SetObjectInfo("AppScene"); }, ""},
        {[] { AdInsert::InitAd("chsj"); }, "AdInsertCommon.adIndsert_setAd(chsj)"},
        {[] { AdInsert::ShowAd(); }, "AdInsertCommon.adIndsert_show()"},
        {[] { AdVideo::SetObjectInfo("AppScene", "OnVideo"); },
         "AdVideoCommon.setObjectInfo(AppScene,OnVideo)"},
        {[] { AdVideo::SetType(AdVideo::ADVIDEO_TYPE_REWARD); }, "AdVideoCommon.setType(1)"},
        {[] { AdVideo::InitAd("unity"); }, "AdVideoCommon.setAd(unity)"},
        {[] { AdVideo::PreLoad("vungle"); }, "AdVideoCommon.PreLoad(vungle)"},
        {[] { AdVideo::ShowAd(); }, "AdVideoCommon.show()"},
        {[] { AdVideo::OnClickAd(); }, "AdVideoCommon.onClick()"},
        {[] { AdOfferWall::SetObjectInfo("AppScene", "OnWall"); },
         "AdOfferWallCommon.setObjectInfo(AppScene,OnWall)"},
        {[] { AdOfferWall::SetType(0); }, "AdOfferWallCommon.setType(0)"},
        {[] { AdOfferWall::InitAd("waps"); }, "AdOfferWallCommon.setAd(waps)"},
        {[] { AdOfferWall::PreLoad("waps"); }, "AdOfferWallCommon.PreLoad(waps)"},
        {[] { AdOfferWall::ShowAd(); }, "AdOfferWallCommon.show()"},
        {[] { AdOfferWall::OnClickAd(); }, "AdOfferWallCommon.onClick()"},
        {[] { AdNative::SetObjectInfo("AppScene", "OnNative"); },
         "AdNativeCommon.adNative_SetObjectInfo(AppScene,OnNative)"},
        {[] { AdNative::InitAd("gdt"); }, "AdNativeCommon.adNative_setAd(gdt)"},
        {[] { AdNative::ShowAd(); }, "AdNativeCommon.adNative_show()"},
        {[] { AdNative::ShowSplash("gdt"); }, ""},
        {[] { AdNative::OnClickAd(); }, "AdNativeCommon.adNative_onClick()"},
        {[&config] { config.SetNoAdDay(3); }, "CommonAd.SetNoAdDay(3)"},
        {[&config] { config.SetEnableAdSplash(false); }, "CommonAd.SetEnableAdSplash(false)"},
        {[&config] { config.AdSplashSetConfig("gdt", "id", "key", "splash"); },
         "CommonAd.AdSplash_SetConfig(gdt,id,key)"},
        {[&config] { config.SetAdKey("gdt", 1, "key"); }, ""},
        {[&config] { config.AdSplashShow(); }, ""},
        {[] { AdConfigPlatformWrapper::platform()->InitPlatform("gdt", 2, "id", "key", "unit"); },
         "CommonAd.InitPlatform(gdt,2,id,key,unit)"},
        {[] { MediaPlayer::main().Open("https://example.org/a.mp3"); }, ""},
        {[] { SysImageLib::main().SetObjectInfo("AppScene", "OnImage"); },
         "ImageUtil.SetObjectInfo(AppScene,OnImage)"},
        {[] { SysImageLib::main().OpenImage(); }, "ImageUtil.OpenSystemImageLib()"},
        {[] { SysImageLib::main().OpenCamera(); }, "ImageUtil.OpenSystemCameraApp()"},
        {[] { Tongji::Init("key"); }, ""},
        {[] { TTSPlatformWrapper::platform()->Speak("你好"); }, "TTSBaidu.speakText(你好)"},
    };
}

class PluginBridgeTest : public AppFixture {
protected:
    /// Runs every case on `platform`; what reached the plug-in, one entry a case.
    std::vector<std::string> RunCases(Platform platform) {
        EngineOptions options = AndroidOptions();
        // Everything but the platform stays as on Android, so a difference in the results comes
        // from the platform alone.
        options.platform = platform;
        StartApp(std::move(options));
        std::vector<BridgeCase> cases = Cases();  // Reads the advert configuration first.
        DefineRecordingPlugIn();
        std::vector<std::string> reached;
        for (const BridgeCase& bridgeCase : cases) {
            PluginCalls::main().calls.clear();
            bridgeCase.call();
            // Calls are joined without a separator. An operation that reached the plug-in twice
            // gives a longer text than the table holds and fails.
            std::string calls;
            for (const std::string& call : PluginCalls::main().calls) calls += call;
            reached.push_back(calls);
        }
        return reached;
    }
};

TEST_F(PluginBridgeTest, OnAndroidEachOperationCallsItsOneMethodOfThePlugIn) {
    const std::vector<std::string> reached = RunCases(Platform::Android);
    // Built a second time for the expected texts; these calls are not run.
    const std::vector<BridgeCase> cases = Cases();
    // Has to stop the test on a mismatch, as the loop indexes both vectors with one counter.
    ASSERT_EQ(reached.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(reached[i], cases[i].reaches) << "case " << i;
    }
}

TEST_F(PluginBridgeTest, WithoutThePlugInEveryOperationDoesNothing) {
    // RunCases defines the recording classes on iOS too, so an empty text means that the bridge
    // made no call, not that the classes were absent.
    for (const std::string& calls : RunCases(Platform::IOS)) EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace zilun
