#include "content/db/db_fixture.h"

namespace zilun {

Path DatabaseTest::DatabasePath(const std::string& name) const {
    return GetParam() == Platform::Android ? dataFolder() / "databases" / name
                                           : dataFolder() / name;
}

std::string BackendName(const ::testing::TestParamInfo<Platform>& info) {
    return info.param == Platform::Android ? "ThroughHost" : "Direct";
}

}  // namespace zilun
