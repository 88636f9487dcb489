/*
 * Registers the component without any schema fields or handlers.
 */
#include "framework/app/scene/script_controller.h"

#include "engine/template/schema.h"

namespace zilun {

ZILUN_COMPONENT(ScriptController, Component) {}

}  // namespace zilun
