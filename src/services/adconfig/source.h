/*
 * Fixed spellings as compile-time text constants, without state or code to run; values such as
 * "admob", "gdt" and "unity" equal the default sources in AdConfigParser, which writes them as its
 * own literals, so a change in one place does not reach the other.
 */
#pragma once

namespace zilun {

/// The keys of advert networks, share targets, stores and channels.
struct Source {
    // Each constant is a plain char pointer: compare it with a std::string, since == between two
    // pointers compares addresses, not text.
    static constexpr const char* WEIXIN = "weixin";
    static constexpr const char* WEIXINFRIEND = "weixinfriend";
    static constexpr const char* QQ = "qq";
    static constexpr const char* QQZONE = "qqzone";
    static constexpr const char* WEIBO = "weibo";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* SMS = "sms";
    static constexpr const char* UMENG = "umeng";
    static constexpr const char* IOS = "ios";
    static constexpr const char* ANDROID = "android";
    static constexpr const char* WIN = "win";
    static constexpr const char* APPSTORE = "appstore";
    static constexpr const char* XIAOMI = "xiaomi";
    static constexpr const char* TAPTAP = "taptap";
    static constexpr const char* HUAWEI = "huawei";
    static constexpr const char* GP = "gp";
    static constexpr const char* FACEBOOK = "fb";
    // The prefix is needed because an identifier cannot begin with a digit; the value has none.
    static constexpr const char* QIHU_360 = "360";
    static constexpr const char* INMOB = "inmobi";
    static constexpr const char* ADMOB = "admob";
    static constexpr const char* GDT = "gdt";
    // The value differs from the name, so search the configuration for "unity".
    static constexpr const char* ENGINE_ADS = "unity";
    static constexpr const char* WAPS = "waps";
    static constexpr const char* ADVIEW = "adview";
    static constexpr const char* MICROSOFT = "microsoft";
    static constexpr const char* MOBVISTA = "mobvista";
    static constexpr const char* VUNGLE = "vungle";
    static constexpr const char* KELTRA = "keltra";
    static constexpr const char* BAIDU = "baidu";
    static constexpr const char* CHSJ = "chsj";
};

}  // namespace zilun
