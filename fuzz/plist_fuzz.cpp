// XML property lists, walked to the leaves once read.
#include "framework/app/files/file_util.h"
#include "fuzz_support.h"

namespace {

using zilun::Plist2Dictionary;

// Loads the input as a property list and adds up a size over the whole tree, which touches every
// key and string. A container counts 1 plus its contents, a string its length: the key "ab"
// holding the list "x", "yz" gives 2 + 1 + 1 + 2 = 6.
std::size_t Count(const Plist2Dictionary::Value& value) {
    if (const auto* list = std::get_if<std::shared_ptr<Plist2Dictionary::List>>(&value.data)) {
        std::size_t count = 1;
        for (const auto& element : **list) count += Count(element);
        return count;
    }
    if (const auto* dict =
            std::get_if<std::shared_ptr<Plist2Dictionary::Dictionary>>(&value.data)) {
        std::size_t count = 1;
        for (const auto& [key, element] : **dict) count += key.size() + Count(element);
        return count;
    }
    return std::get<std::string>(value.data).size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zilun::fuzz::Refusable([&] {
        Plist2Dictionary plist;
        plist.LoadXmlData(zilun::fuzz::Text(data, size));
        std::size_t count = 0;
        for (const auto& [key, value] : plist.dicRoot) count += key.size() + Count(value);
        // Gives the sum a use, so that the compiler cannot drop the walk.
        if (count == static_cast<std::size_t>(-1)) __builtin_trap();
    });
    return 0;
}
