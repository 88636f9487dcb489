#pragma once

#include "engine/scene/object.h"

namespace zilun {

class UIViewController;

/// Sits on a controller's root object and points back at the controller that owns the object, so
/// that code holding only the object can find its screen.
class ScriptController : public Component {
public:
    UIViewController* controller = nullptr;
};

}  // namespace zilun
