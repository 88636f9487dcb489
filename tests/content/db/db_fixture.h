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

/// Overwrites `count` 4 KiB pages from page `first` (page 1 holds the schema) with bytes that make
/// no sense, as a failing card does. `seenByOthers` also moves the file's change counter on, as
/// any change from outside does, so that an open connection does not keep its cached pages.
void DamagePages(const Path& path, int first, int count, bool seenByOthers = false);

/// The copies of the database set aside beside it.
int SetAsideCount(const Path& path);

std::string BackendName(const ::testing::TestParamInfo<Platform>& info);

}  // namespace zilun
