/*
 * Turns design coordinates into placed nodes for the surgery layers. The builders share one
 * recipe: create the node, put it at a position the caller has already converted, give it the
 * design scale through designScale and hand it to the parent. Convert with at or pinPlace first,
 * since the position is used unchanged.
 */
#include "levels/heart_surgery/HeartSurgeryNodes.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace heartsurgery {

Vec2 at(float x, float y, float raise) {
    return shape::design(x, y) + Vec2(0, raise);
}

void designScale(Node* node, float factor) {
    node->setScale(factor * DesignFactors::x(), factor * DesignFactors::y());
}

Sprite* addSprite(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    designScale(sprite, 1.0f);
    parent->addChild(sprite, z);
    return sprite;
}

ParticleSystemQuad* addParticles(Node* parent, const std::string& file, const Vec2& position,
                                 int z) {
    ParticleSystemQuad* particles = ParticleSystemQuad::create(file);
    if (!particles) {
        particles = ParticleSystemQuad::createWithTotalParticles(1);
    }
    particles->setPosition(position);
    designScale(particles, 1.0f);
    parent->addChild(particles, z);
    return particles;
}

// The bar starts at 0 percent, so it shows nothing until its percentage is raised; changeRate
// picks the axis it grows along and midpoint the place it grows from.
ProgressTimer* addBar(Node* parent, const std::string& file, const Vec2& position, int z,
                      const Vec2& midpoint, const Vec2& changeRate) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create(file));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(midpoint);
    bar->setBarChangeRate(changeRate);
    bar->setPercentage(0);
    bar->setPosition(position);
    designScale(bar, 1.0f);
    parent->addChild(bar, z);
    return bar;
}

// Both scales are absolute, so each beat ends at the design scale whatever scale the node had
// before.
RepeatForever* heartBeat() {
    return RepeatForever::create(
        Sequence::create(EaseBounceOut::create(ScaleTo::create(0.5f, 1.05f * DesignFactors::x(),
                                                               1.05f * DesignFactors::y())),
                         ScaleTo::create(0.5f, DesignFactors::x(), DesignFactors::y()), nullptr));
}

ScaleTo* scaleToDesign(float seconds, float factor) {
    return ScaleTo::create(seconds, factor * DesignFactors::x(), factor * DesignFactors::y());
}

float meterRaise() {
    return 2.6f * static_cast<float>(I5_Height);
}

bool meets(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// i runs from 0 to 7, top to bottom: pin 0 sits at design (384, 743), pin 7 at (376, 393).
Vec2 pinPlace(int i) {
    static constexpr float kPins[8][2] = {{384, 743}, {388, 680}, {385, 622}, {384, 570},
                                          {378, 525}, {377, 482}, {376, 439}, {376, 393}};
    return at(kPins[i][0], kPins[i][1]);
}

}  // namespace heartsurgery
