/*
 * Sets the stored animation on each update call, whatever progress value is passed in.
 */
#include "toolkit/SetAnimationAction.h"

#include "engine/skeleton/SkeletonAnimation.h"

void SetAnimationAction::update(float) {
    skeleton->setAnimation(kTrack, name, loop);
}
