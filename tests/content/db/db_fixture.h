#pragma once

#include <string>
#include <vector>

#include "content/content_fixture.h"

namespace zilun {

/// Runs each test on both database backends: through the Java bridge to the host, and direct.
class DatabaseTest : public ContentFixture, public ::testing::WithParamInterface<Platform> {
protected:
    void SetUp() override { Start(GetParam()); }

    /// Where a database file of that name lives for the backend under test.
    Path DatabasePath(const std::string& name) const;
};

std::string BackendName(const ::testing::TestParamInfo<Platform>& info);

}  // namespace zilun
