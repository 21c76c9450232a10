/*
 * Builds waits whose only setting is their duration, which is why a reversed wait is simply
 * another clone.
 */
#include "engine/actions/DelayTime.h"

#include "engine/actions/ActionCreate.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createAction<DelayTime>([&](DelayTime& a) { return a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(duration_);
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

}  // namespace engine
