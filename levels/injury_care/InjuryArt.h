#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class FiniteTimeAction;
class MenuItemImage;
class Node;
class ParticleSystemQuad;
class Sprite;
}  // namespace engine

// The builders both injury scenes place their pictures with.
namespace injury {

// Where tools and case art wait, far outside the screen.
inline constexpr engine::Vec2 kP{20000, 200000};
inline constexpr engine::Vec2 kQ{200000, 200000};

// A sprite of the picture at the point, scale 1, added at the z.
engine::Sprite* add(engine::Node* parent, const std::string& file, const engine::Vec2& position,
                    int z);
// A particle system from the file at the point; an empty one when the file holds no emitter,
// so callers can move and show it all the same.
engine::ParticleSystemQuad* addParticles(engine::Node* parent, const std::string& file,
                                         const engine::Vec2& position, int z);
// The button shows the picture, pressed or not.
void setButtonImage(engine::MenuItemImage* button, const std::string& file);
// The squash a tool plays when it is taken: 0.5 s in all.
engine::FiniteTimeAction* toolSquash();
// The bounce of a button whose tool comes back, or of the board's button after a step: 0.7 s.
engine::FiniteTimeAction* buttonBounce();
// The picture name with one number in it, as "hint_%d.png".
std::string numbered(const char* format, int value);

}  // namespace injury
