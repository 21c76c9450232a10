#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays an Animation on a sprite: each frame for the animation's delay per unit, its loops one
// after another. The last frame stays unless the animation restores the original frame at stop.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }

    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    // Loop and frame shown last, so a frame is set only when it changes.
    long long shownLoop_ = -1;
    long long shownFrame_ = -1;
};

}  // namespace engine
