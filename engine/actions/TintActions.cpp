/*
 * Fades a node's colour from the one read at the start to end values held as ints. TintBy reuses
 * TintTo's update() and replaces only how the end values are found, so the start must run before
 * any update.
 */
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
    // The base call is made for its log message; the result is null either way.
    ActionInterval::reverse();
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
    // Copied at each start rather than at creation, because update() reads the end fields and
    // TintBy fills the same ones differently.
    endR_ = to_.r;
    endG_ = to_.g;
    endB_ = to_.b;
}

void TintTo::update(float t) {
    if (!target_) {
        return;
    }
    target_->setColor(Color3B{lerpChannel(from_.r, endR_, t), lerpChannel(from_.g, endG_, t),
                              lerpChannel(from_.b, endB_, t)});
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
    // Must come first: it reads from_, and it also sets the end fields, which are then overwritten
    // here.
    TintTo::startWithTarget(target);
    // Left unclamped so the fade keeps its rate: red 200 with a delta of 100 aims at 300, passes
    // 250 halfway and is held at 255 from there on up.
    endR_ = from_.r + deltaR_;
    endG_ = from_.g + deltaG_;
    endB_ = from_.b + deltaB_;
}

}  // namespace engine
