/*
 * Changes a picture by starting a second action on the target: a delay as long as this action's
 * duration, followed by a one-frame animation. This action itself only passes the time, so a
 * sequence holding it moves on at about the moment the picture changes.
 */
#include "toolkit/ImageChangeAction.h"

#include "engine/actions/ActionCreate.h"
#include "engine/actions/Animate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Animation.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 0.1f;

}  // namespace

ImageChangeAction* ImageChangeAction::create(const std::string& file, float duration) {
    return createAction<ImageChangeAction>(
        [&](ImageChangeAction& action) { return action.init(file, duration); });
}

ImageChangeAction* ImageChangeAction::create(const std::string& file) {
    return createAction<ImageChangeAction>(
        [&](ImageChangeAction& action) { return action.init(file); });
}

bool ImageChangeAction::init(const std::string& file, float duration) {
    // The file name is stored only when the base set-up succeeds.
    if (!initWithDuration(duration)) {
        return false;
    }
    fileName_ = file;
    return true;
}

// With no duration the queued delay is zero, so the swap comes without a wait.
bool ImageChangeAction::init(const std::string& file) {
    return init(file, 0.0f);
}

ImageChangeAction* ImageChangeAction::clone() {
    return create(fileName_, getDuration());
}

void ImageChangeAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Animation* picture = Animation::create();
    // The file is read when the action starts, not when it is created.
    picture->addSpriteFrameWithFile(fileName_);
    picture->setDelayPerUnit(kFrameSeconds);
    target->runAction(
        Sequence::create(DelayTime::create(getDuration()), Animate::create(picture), nullptr));
}
