#pragma once

#include "engine/system/application.h"

namespace zilun {

/// One run of the engine. Its end takes the scene and every singleton with it, so a test can start
/// the next run in the same process. Only one exists at a time.
class Engine {
public:
    /// Throws when a store is missing.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Advances the game by `seconds`, without drawing.
    void RunFrame(float seconds);
};

}  // namespace zilun
