/*
 * Blinks a node by deriving its visibility from the time fraction alone, so skipped or repeated
 * updates do no harm. The visibility saved at start is restored by stop.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/actions/ActionCreate.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int blinks) {
    return createAction<Blink>([&](Blink& a) { return a.initWithDuration(duration, blinks); });
}

bool Blink::initWithDuration(float duration, int blinks) {
    blinks_ = blinks;
    return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const {
    return Blink::create(duration_, blinks_);
}

Blink* Blink::reverse() const {
    return clone();
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (!target_) {
        return;
    }
    const double slices = static_cast<double>(t) * blinks_;
    // With 2 blinks, t = 0.2 gives 0.4 and hides the node, t = 0.3 gives 0.6 and shows it. A whole
    // number, as at t = 1, hides it until stop.
    target_->setVisible(slices - std::floor(slices) > 0.5);
}

void Blink::stop() {
    if (target_) {
        target_->setVisible(originalVisible_);
    }
    ActionInterval::stop();
}

}  // namespace engine
