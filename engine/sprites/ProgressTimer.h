#pragma once

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace engine {

// A bar that shows part of a sprite. The shown part grows from the midpoint along the bar
// change rate: rate (1, 0) with midpoint (0, y) shows the left percentage of the sprite, rate
// (0, 1) with midpoint (x, 0) the bottom part; a rate of 0 on an axis keeps that axis whole.
// The timer's size, and so its box, is the whole sprite's.
class ProgressTimer : public Node {
public:
    // Bars are the only kind the game draws.
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Swaps the bar's sprite; the timer takes its size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    // The shown part, as fractions of the sprite from its bottom-left.
    Rect shownPart() const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    ProgressTimer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::BAR;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
};

}  // namespace engine
