#include "framework/app/language/string_table.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/system/system_language.h"

namespace zilun {
namespace {

constexpr char Q = '"';

std::size_t CountQuotes(std::string_view text) { return std::ranges::count(text, Q); }

/// Whether every quote in the text is one of a doubled pair.
bool OnlyDoubledQuotes(std::string_view text) {
    return !Contains(ReplaceAll(text, "\"\"", ""), "\"");
}

}  // namespace

bool IsStringTableRecordComplete(std::string_view s) {
    if (Contains(s, ",")) {
        std::string t = ReplaceAll(s, "\"\"", "");
        auto last = t.rfind(Q);
        if (last == std::string::npos) return true;
        if (last == 0) return false;
        t = ReplaceAll(t, "\",\"", "");
        last = t.rfind(Q);
        if (last == std::string::npos) return true;
        return !(last == 0 || t[last - 1] == ',');
    }
    if (CountQuotes(s) % 2 == 0) return true;
    if (!s.starts_with(Q) || s.size() == 1) return false;
    return !OnlyDoubledQuotes(s.substr(1));
}

std::vector<std::string> SplitStringTableFields(std::string_view record) {
    std::vector<std::string> fields;
    std::string_view rest = record;
    while (!rest.empty()) {
        std::size_t end = rest.find(',');
        if (end == std::string_view::npos) end = rest.size();
        std::string_view candidate = rest.substr(0, end);
        std::string value;
        while (true) {
            if (!candidate.starts_with(Q)) {
                value = std::string(candidate);
                break;
            }
            const bool odd = CountQuotes(candidate) % 2 == 1;
            if (odd && (candidate.size() == 1 || OnlyDoubledQuotes(candidate.substr(1))) &&
                end < rest.size()) {
                const std::size_t next = rest.find(',', end + 1);
                end = next == std::string_view::npos ? rest.size() : next;
                candidate = rest.substr(0, end);
                continue;
            }
            std::string inner(candidate.substr(1));
            if (odd || candidate.ends_with(Q)) {
                if (!odd && ReplaceAll(candidate, "\"\"", "").empty()) {
                    value.clear();
                    break;
                }
                const auto quote = inner.find(Q);
                if (quote != std::string::npos) inner.erase(quote, 1);
            }
            value = std::move(inner);
            break;
        }
        fields.push_back(std::move(value));
        rest.remove_prefix(end);
        if (rest == ",") {
            rest = {};
        } else if (rest.starts_with(',')) {
            rest.remove_prefix(1);
        }
    }
    return fields;
}

StringTableReading ReadStringTable(std::string_view text, std::string_view source) {
    StringTableReading reading;
    std::vector<StringTableRecord>& records = reading.records;
    std::string pending;
    int pendingLine = 0;
    bool pendingHasComma = false;
    bool open = false;
    int lineNumber = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(position, end - position);
        position = end;
        if (position < text.size()) {
            position += text.compare(position, 2, "\r\n") == 0 ? 2 : 1;
        }
        ++lineNumber;
        if (line.starts_with('#')) continue;
        const bool hasComma = line.find(',') != std::string_view::npos;
        if (open) {
            pending += "\r\n";
            pending += line;
            // Only quotes, and the record's first comma, can close it. Looking again at the
            // whole record for every other line would make one stray quote in a long table
            // cost time in the square of its length.
            const bool changes =
                line.find(Q) != std::string_view::npos || (hasComma && !pendingHasComma);
            pendingHasComma = pendingHasComma || hasComma;
            if (!changes) continue;
        } else {
            pending = line;
            pendingLine = lineNumber;
            pendingHasComma = hasComma;
        }
        open = !IsStringTableRecordComplete(pending);
        if (!open) records.push_back({pendingLine, SplitStringTableFields(pending)});
    }
    if (open)
        reading.error =
            fmt::format("{}: line {}: a quoted text is never closed", source, pendingLine);
    return reading;
}

std::vector<StringTableRecord> ReadStringTableRecords(std::string_view text,
                                                      std::string_view source) {
    StringTableReading reading = ReadStringTable(text, source);
    if (!reading.error.empty()) throw Error("{}", reading.error);
    return std::move(reading.records);
}

std::string_view LanguageCode(int language) {
    using L = SystemLanguage;
    const auto is = [language](L l) { return language == static_cast<int>(l); };
    if (is(L::Chinese) || is(L::Hungarian) || is(L::ChineseSimplified) ||
        is(L::ChineseTraditional) || language > static_cast<int>(L::Unknown)) {
        return "CN";
    }
    if (is(L::French)) return "FR";
    if (is(L::German)) return "GE";
    if (is(L::Italian)) return "IT";
    if (is(L::Japanese)) return "JP";
    if (is(L::Korean)) return "KR";
    if (is(L::Russian)) return "RU";
    if (is(L::Spanish)) return "SP";
    return "EN";
}

}  // namespace zilun
