#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Toggles the node's visibility: each of `blinks` equal slices is hidden for its first half and
// shown for its second. The visibility the node had at the start comes back at stop.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);

    Blink* clone() const override;
    Blink* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
