#pragma once

#include <utility>

#include "engine/skeleton/Keyframes.h"
#include "engine/skeleton/Playhead.h"

namespace engine::skeleton {

class Skeleton;

// Keyed values of one property of one bone or slot.
class Timeline {
public:
    explicit Timeline(Keyframes keys) : keys_(std::move(keys)) {}
    virtual ~Timeline() = default;

    // alpha 1 sets the keyed value; less blends from the current value towards it.
    virtual void apply(Skeleton& skeleton, const Playhead& playhead, float alpha) const = 0;
    float getLastKeyTime() const { return keys_.lastTime(); }

protected:
    Keyframes keys_;
};

}  // namespace engine::skeleton
