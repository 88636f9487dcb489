/*
 * Registers two counting components for use in templates, one with a tap handler, one with a
 * settable field.
 */
#include "screen_test_kit.h"

#include "engine/template/schema.h"

namespace zilun {

using screen_test::PopBackCounter;
using screen_test::TapCounter;

ZILUN_COMPONENT(TapCounter, Component) { schema.Handler("OnTapped", &TapCounter::OnTapped); }
ZILUN_COMPONENT(PopBackCounter, Component) {
    schema.Field("closesOnBack", &PopBackCounter::closesOnBack);
}

}  // namespace zilun
