#pragma once

#include <functional>
#include <thread>

#include "engine/base/bytes.h"
#include "engine/base/singleton.h"
#include "engine/scene/object.h"

namespace zilun {

/// Decodes a picture's bytes to raw pixels on a worker thread, through the plug-in on Android.
/// The callback runs on that worker thread; on other platforms it gets no pixels.
class TextureThread : public Component, public SceneSingleton<TextureThread> {
public:
    using Finished = std::function<void(const Bytes& pixels, int width, int height)>;

    /// Made on first use, on an object of its own.
    static TextureThread& Get();

    void LoadTexThread(Bytes data, Finished a);

    Bytes dataIn;
    Bytes dataOut;
    int width = 0;
    int height = 0;
    Finished actionFinish;

protected:
    void OnDestroy() override;

private:
    void ProcThread();
    void DecodeOnAndroid();

    std::thread thread_;
};

}  // namespace zilun
