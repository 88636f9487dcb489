// Store pages and version files, as each store's version check reads its answer.
#include <memory>

#include "fuzz_support.h"
#include "services/version/app_version_base.h"

// Hands the same bytes to the version checker of each store in turn, under one engine started
// before the first input. A page refused by one checker still reaches the next.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zilun::fuzz::WriteConfiguration("Idiom", R"({"places": []})");
    zilun::fuzz::Stores::main().Restart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zilun;
    const Bytes page(data, data + size);
    const auto read = [&](AppVersionBase& checker) {
        checker.Init();
        fuzz::Refusable([&] { checker.ParseData(page); });
    };
    for (auto checker : std::initializer_list<std::shared_ptr<AppVersionBase>>{
             std::make_shared<AppVersionXiaomi>(), std::make_shared<AppVersionTaptap>(),
             std::make_shared<AppVersionGP>(), std::make_shared<AppVersionAppstore>(),
             std::make_shared<AppVersionWin>()}) {
        read(*checker);
    }
    // This checker is a shared instance that lives on between inputs, unlike the five made afresh
    // above, so Init runs on it again each time.
    read(AppVersionHuawei::main());
    return 0;
}
