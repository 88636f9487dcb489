#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/singleton.h"

namespace zilun {

class Object;

/// Sends each press of the back key to one screen: the topmost of those open that listen for it.
///
/// Every shown controller and every open pop-up listens, so a press closes the pop-up over a game
/// and not the game too. When the topmost screen ignores the press, nothing happens.
class BackKey : public Singleton<BackKey> {
public:
    void Listen(Object& screen);
    void Ignore(const Object& screen);

    /// True throughout the frame of a press, for the topmost listening screen alone.
    bool IsPressedFor(const Object& screen);

    /// The listening screen that is drawn above all others, or null.
    Object* Topmost() const;

private:
    std::vector<Handle<Object>> listeners_;
    std::int64_t cachedFrame_ = -1;
    Handle<Object> cachedTopmost_;
};

/// Whether `a` is drawn before `b`: canvases after the world and by their order, then parents
/// before children and earlier siblings first.
bool IsDrawnBefore(const Object& a, const Object& b);

}  // namespace zilun
