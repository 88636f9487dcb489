// JSON documents: the parse, then every value walked with the strict accessors the readers use.
#include "engine/base/json.h"
#include "fuzz_support.h"

namespace {

// Parses the input and tries every accessor on each value it reaches, whatever the value's type.
// Each call has a Refusable of its own, so that a type mismatch in one does not keep the others
// from running, while a failed parse ends the input before any walk.
void Walk(const zilun::Json& value, int depth) {
    using zilun::fuzz::Refusable;
    // The root is depth 0, so values down to depth 64 are read and deeper ones skipped, which
    // bounds the recursion.
    if (depth > 64) return;
    Refusable([&] { value.AsString(); });
    Refusable([&] { value.AsInt(); });
    Refusable([&] { value.AsBool(); });
    Refusable([&] { value.GetString("id", "none"); });
    Refusable([&] { value.GetInt("count", 0); });
    Refusable([&] { value.GetBool("skip", false); });
    Refusable([&] { value["missing"]; });
    Refusable([&] { value.Keys(); });
    Refusable([&] { value.Elements(); });
    if (value.isObject()) {
        for (const std::string& key : value.Keys()) {
            if (const auto member = value.Find(key)) Walk(*member, depth + 1);
        }
    }
    if (value.isArray()) {
        for (const zilun::Json& element : value.Elements()) Walk(element, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zilun::fuzz::Refusable([&] {
        const zilun::Json root = zilun::Json::Parse(zilun::fuzz::Text(data, size), "fuzz.json");
        Walk(root, 0);
    });
    return 0;
}
