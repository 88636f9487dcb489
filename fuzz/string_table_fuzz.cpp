// CSV string tables: the records and fields, and a table read in two languages.
#include "engine/base/utf8.h"
#include "engine/system/system_language.h"
#include "framework/app/language/language.h"
#include "framework/app/language/string_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    auto& stores = zilun::fuzz::Stores::main();
    stores.WriteResource("ConfigDataCommon/language/language.csv", "KEY,CN,EN\nSTR_A,甲,A\n");
    stores.WriteResource("ConfigData/language/language.csv", "KEY,CN,EN\nSTR_B,乙,B\n");
    stores.Restart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    const std::string_view text = fuzz::Text(data, size);
    fuzz::Refusable([&] { ReadStringTableRecords(utf8::Clean(text), "fuzz.csv"); });
    // The record helpers see raw lines too, as a table's author may write them.
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    IsStringTableRecordComplete(firstLine);
    SplitStringTableFields(firstLine);

    Language table;
    table.Init(Bytes(data, data + size), "fuzz.csv");
    fuzz::Refusable([&] { table.HasColumnFor(static_cast<int>(SystemLanguage::English)); });
    for (SystemLanguage language : {SystemLanguage::Chinese, SystemLanguage::English}) {
        fuzz::Refusable([&] {
            table.SetLanguage(static_cast<int>(language), false);
            table.GetString("STR_A");
            table.GetReplaceString("STR_B", "{0}", "x");
        });
    }
    return 0;
}
