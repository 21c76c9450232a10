/*
 * Small builders that create sprites, particle systems, button pictures and squash actions for the
 * injury scenes; what add and addParticles create is attached to the parent, and the caller gets a
 * plain pointer back.
 */
#include "levels/injury_care/InjuryArt.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace injury {

Sprite* add(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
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
    parent->addChild(particles, z);
    return particles;
}

void setButtonImage(MenuItemImage* button, const std::string& file) {
    // Two sprites are needed because a node can have just one parent.
    button->setNormalImage(Sprite::create(file));
    button->setSelectedImage(Sprite::create(file));
}

// ScaleTo sets absolute scales, so the tool ends at 1 whatever its scale was before.
FiniteTimeAction* toolSquash() {
    return Sequence::create(ScaleTo::create(0.1f, 1.15f, 0.9f), ScaleTo::create(0.1f, 0.9f, 1.1f),
                            ScaleTo::create(0.1f, 1.15f, 0.9f), ScaleTo::create(0.1f, 0.9f, 1.1f),
                            ScaleTo::create(0.1f, 1, 1));
}

FiniteTimeAction* buttonBounce() {
    return Sequence::create(ScaleTo::create(0.1f, 1.1f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.1f),
                            ScaleTo::create(0.1f, 1.1f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.1f),
                            ScaleTo::create(0.1f, 1));
}

// The format must hold one int conversion; a result longer than 95 characters is cut to fit the
// buffer.
std::string numbered(const char* format, int value) {
    char name[96];
    std::snprintf(name, sizeof name, format, value);
    return name;
}

}  // namespace injury
