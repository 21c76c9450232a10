/*
 * Works out which rectangle of a sprite a percentage uncovers and draws only that part. The
 * setters clamp their input, so the rectangle maths can rely on fractions within 0..1. The sprite
 * is held by reference and not added as a child; it appears only through this node's draw, with
 * this node's transform.
 */
#include "engine/sprites/ProgressTimer.h"

#include <algorithm>

namespace engine {
namespace {

// The part along one axis: `extent` long (1 when the axis does not change), centred on the
// midpoint and pushed back inside 0..1 when it sticks out.
void shownRange(float midpoint, float extent, float& low, float& high) {
    // Midpoint 0 with extent 0.4 starts as -0.2..0.2 and is pushed to 0..0.4; midpoint 1 starts as
    // 0.8..1.2 minus 0.2 at each end, giving 0.6..1. The length is kept either way.
    low = midpoint - extent / 2;
    high = midpoint + extent / 2;
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    // Rounding in the shifts can leave low just under 0 when the extent is about 1.
    low = std::clamp(low, 0.0f, 1.0f);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // A null sprite empties the box, and draw then does nothing.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

// At 25 percent, rate (1, 0) and midpoint (0, 0.5), the extents are 0.25 and 1, so the result is x
// 0, y 0, width 0.25, height 1.
Rect ProgressTimer::shownPart() const {
    const float alpha = percentage_ / 100.0f;
    // A changing axis shows alpha of its length, a fixed one all of it.
    const float extentX = 1.0f - barChangeRate_.x + alpha * barChangeRate_.x;
    const float extentY = 1.0f - barChangeRate_.y + alpha * barChangeRate_.y;
    float x0, x1, y0, y1;
    shownRange(midpoint_.x, extentX, x0, x1);
    shownRange(midpoint_.y, extentY, y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!sprite_) {
        return;
    }
    const Color3B& own = sprite_->getColor();
    // Multiplying before dividing keeps the precision: 200 under 128 gives 25600 / 255, stored as
    // 100.
    const Color3B color{static_cast<uint8_t>(own.r * displayedColor_.r / 255),
                        static_cast<uint8_t>(own.g * displayedColor_.g / 255),
                        static_cast<uint8_t>(own.b * displayedColor_.b / 255)};
    const auto opacity = static_cast<uint8_t>(sprite_->getOpacity() * displayedOpacity_ / 255);
    sprite_->drawPart(renderer, transform, shownPart(), color, opacity);
}

}  // namespace engine
