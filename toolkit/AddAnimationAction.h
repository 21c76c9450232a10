#pragma once

#include "toolkit/SkeletonTrackAction.h"

// Queues an animation on track 1 of a skeleton, with no delay.
class AddAnimationAction : public SkeletonTrackAction<AddAnimationAction> {
public:
    void update(float t) override;
};
