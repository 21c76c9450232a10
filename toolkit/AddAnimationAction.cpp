/*
 * Every update call queues the animation once more; progress is ignored.
 */
#include "toolkit/AddAnimationAction.h"

#include "engine/skeleton/SkeletonAnimation.h"

void AddAnimationAction::update(float) {
    skeleton->addAnimation(kTrack, name, loop, 0.0f);
}
