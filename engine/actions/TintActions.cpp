#include "engine/actions/TintActions.h"

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ChannelLerp.h"
#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createAction<TintTo>(
        [&](TintTo& a) { return a.initWithDuration(duration, red, green, blue); });
}

bool TintTo::initWithDuration(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    to_ = Color3B{red, green, blue};
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return TintTo::create(duration_, to_.r, to_.g, to_.b);
}

TintTo* TintTo::reverse() const {
    ActionInterval::reverse();
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) {
        return;
    }
    target_->setColor(Color3B{lerpChannel(from_.r, to_.r, t), lerpChannel(from_.g, to_.g, t),
                              lerpChannel(from_.b, to_.b, t)});
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAction<TintBy>(
        [&](TintBy& a) { return a.initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen,
                              int16_t deltaBlue) {
    deltaR_ = deltaRed;
    deltaG_ = deltaGreen;
    deltaB_ = deltaBlue;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return TintBy::create(duration_, deltaR_, deltaG_, deltaB_);
}

TintBy* TintBy::reverse() const {
    return TintBy::create(duration_, static_cast<int16_t>(-deltaR_), static_cast<int16_t>(-deltaG_),
                          static_cast<int16_t>(-deltaB_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) {
        return;
    }
    target_->setColor(Color3B{lerpChannel(from_.r, from_.r + deltaR_, t),
                              lerpChannel(from_.g, from_.g + deltaG_, t),
                              lerpChannel(from_.b, from_.b + deltaB_, t)});
}

}  // namespace engine
