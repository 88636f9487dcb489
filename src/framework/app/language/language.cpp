#include "framework/app/language/language.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/singleton.h"
#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/system/application.h"
#include "engine/system/system_language.h"
#include "framework/app/files/file_util.h"
#include "framework/app/language/string_table.h"
#include "framework/app/scene/app_scene_base.h"

namespace zilun {
namespace {

struct Tables : Singleton<Tables> {
    void Init() {
        common.Init(Language::FILE_COMMON);
        if (FileUtil::FileIsExist(Language::FILE_APP_COMMON)) {
            appCommon = std::make_unique<Language>();
            appCommon->Init(Language::FILE_APP_COMMON);
        }
        mainTable.Init(Language::FILE_MAIN);
        mainTable.SetLanguage(static_cast<int>(SystemLanguage::Chinese), false);
    }

    Language common;
    std::unique_ptr<Language> appCommon;
    Language mainTable;
    std::unique_ptr<Language> game;
};

}  // namespace

Language& Language::main() { return Tables::main().mainTable; }
Language& Language::common() { return Tables::main().common; }
Language* Language::appCommon() { return Tables::main().appCommon.get(); }

Language& Language::game() {
    Tables& tables = Tables::main();
    if (!tables.game) {
        tables.game = std::make_unique<Language>();
        tables.game->Init(FILE_GAME);
    }
    return *tables.game;
}

void Language::Init(const std::string& file) {
    source_ = file;
    data_ = FileUtil::ReadDataAuto(file);
}

void Language::Init(Bytes data, std::string source) {
    source_ = std::move(source);
    data_ = data.empty() ? std::nullopt : std::optional<Bytes>(std::move(data));
}

void Language::SetLanguage(int language, bool isUpdateUI) {
    language_ = language;
    Read();
    Tables& tables = Tables::main();
    // The plug-in's views, such as its adverts, speak the app's language too.
    if (this == &tables.mainTable)
        Application::main().SetLanguage(static_cast<SystemLanguage>(language));
    for (Language* other : {&tables.common, tables.game.get(), tables.appCommon.get()}) {
        if (other && other != this) {
            other->language_ = language;
            other->Read();
        }
    }
    if (isUpdateUI && AppSceneBase::main()) AppSceneBase::main()->UpdateLanguage();
}

bool Language::IsChinese() const {
    using L = SystemLanguage;
    return language_ == static_cast<int>(L::Chinese) ||
           language_ == static_cast<int>(L::ChineseSimplified) ||
           language_ == static_cast<int>(L::ChineseTraditional);
}

bool Language::HasColumnFor(int language) const {
    if (!data_) return false;
    const auto records = ReadStringTable(utf8::Clean(AsText(*data_)), source_).records;
    if (records.empty()) return false;
    const auto& header = records.front().fields;
    return std::ranges::find(header, LanguageCode(language)) != header.end();
}

void Language::Read() {
    texts_.clear();
    if (!data_) throw Error("{}: the string table is missing or empty", source_);
    const StringTableReading reading = ReadStringTable(utf8::Clean(AsText(*data_)), source_);
    const auto& records = reading.records;
    const std::string_view code = LanguageCode(language_);
    if (records.empty()) {
        if (!reading.error.empty()) throw Error("{}", reading.error);
        throw Error("{}: the string table is empty", source_);
    }
    const auto& header = records.front().fields;
    const auto found = std::ranges::find(header, code);
    if (found == header.end()) {
        // The table's own words, then what is wrong, for whoever does not read them.
        const std::string why =
            !header.empty() && header.front() == "KEY"
                ? fmt::format("its header row has no \"{}\" column", code)
                : fmt::format(
                      "its first row, \"{}\", is not the header row of KEY and the "
                      "language codes",
                      fmt::join(header, ","));
        LOG_ERROR("未读取到{}任何数据，请检查配置表 ({}: {})",
                  LanguageName(static_cast<SystemLanguage>(language_)), source_, why);
        return;
    }
    const std::size_t column = static_cast<std::size_t>(found - header.begin());
    for (const StringTableRecord& record : records) {
        if (record.fields.size() <= column) {
            throw Error("{}: line {}: the row has no \"{}\" text", source_, record.line, code);
        }
        const auto [_, isNew] = texts_.emplace(record.fields.front(), record.fields[column]);
        if (!isNew) {
            throw Error("{}: line {}: the key \"{}\" occurs twice", source_, record.line,
                        record.fields.front());
        }
    }
    // The rows before an unclosed quote stay; the error is still the caller's to hear.
    if (!reading.error.empty()) throw Error("{}", reading.error);
}

std::string Language::GetString(const std::string& key) const {
    if (auto found = texts_.find(key); found != texts_.end()) return found->second;
    Tables& tables = Tables::main();
    if (Language* family = tables.appCommon.get()) {
        if (auto found = family->texts_.find(key); found != family->texts_.end()) {
            return found->second;
        }
    }
    if (auto found = tables.common.texts_.find(key); found != tables.common.texts_.end()) {
        return found->second;
    }
    return NO_DEFINE + key;
}

std::string Language::GetReplaceString(const std::string& key, std::string_view replace,
                                       std::string_view strnew) const {
    return ReplaceAll(GetString(key), replace, strnew);
}

}  // namespace zilun
