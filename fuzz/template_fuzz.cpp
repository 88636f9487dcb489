// View templates: the parse, bases included, then an instance built in a headless scene and
// destroyed again.
#include <fstream>
#include <sstream>

#include "engine/template/template.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The repository's own templates, so that an input may build on any of them.
    auto& stores = zilun::fuzz::Stores::main();
    const zilun::Path resources = zilun::Path(ZILUN_SOURCE_DIR) / "resources";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        stores.WriteResource(std::filesystem::relative(entry.path(), resources).string(),
                             text.str());
    }
    // The pictures that the templates name exist as PNG only once the asset build has run.
    const zilun::Path built = zilun::Path(ZILUN_SOURCE_DIR) / "build/editions/idiom/resources";
    if (std::filesystem::is_directory(built)) stores.AddResourceFolder(built);
    stores.Restart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zilun::fuzz::Refusable([&] {
        const zilun::Template::Ptr parsed =
            zilun::Template::Parse(zilun::fuzz::Text(data, size), "Fuzz/Prefab/Input");
        zilun::Object& object = parsed->Instantiate();
        object.Destroy();
    });
    zilun::fuzz::Stores::main().engine().RunFrame(0);
    return 0;
}
