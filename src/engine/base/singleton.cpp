#include "engine/base/singleton.h"

#include <vector>

namespace zilun {

namespace {
std::vector<void (*)()>& TearDowns() {
    static std::vector<void (*)()> tearDowns;
    return tearDowns;
}
}  // namespace

void detail::AtTearDown(void (*destroy)()) { TearDowns().push_back(destroy); }

void TearDownSingletons() {
    // A destructor may reach a singleton that is already gone, which makes it afresh; the loop
    // takes that one down too.
    auto& tearDowns = TearDowns();
    while (!tearDowns.empty()) {
        void (*destroy)() = tearDowns.back();
        tearDowns.pop_back();
        destroy();
    }
}

}  // namespace zilun
