// The lists of the maker's other apps, read for the app list and for the house banner.
#include <vector>

#include "fuzz_support.h"
#include "services/promo/more_app_parser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zilun::fuzz::WriteConfiguration("Idiom", R"({"places": []})");
    zilun::fuzz::Stores::main().Restart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    const ByteSpan list(data, size);
    std::vector<ItemInfoPtr> apps;
    fuzz::Refusable([&] { MoreAppParser::parserJson(list, apps); });
    fuzz::Refusable([&] { MoreAppParser::parserJsonAdBanner(list, apps); });
    return 0;
}
