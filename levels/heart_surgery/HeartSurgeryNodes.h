#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
class ParticleSystemQuad;
class ProgressTimer;
class RepeatForever;
class ScaleTo;
class Sprite;
}  // namespace engine

// The heart surgery's way of making and placing its nodes: design positions, the design scale
// and the pictures, bars and particle systems of its layers.
namespace heartsurgery {

// A design position; `raise` is added to y after the scaling.
engine::Vec2 at(float x, float y, float raise = 0);
// The design scale times `factor`.
void designScale(engine::Node* node, float factor);
// A picture at the position with the design scale, added at z.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file,
                          const engine::Vec2& position, int z = 0);
// A particle system from the file with the design scale; an empty one when the file has none,
// so the steps never meet a null emitter.
engine::ParticleSystemQuad* addParticles(engine::Node* parent, const std::string& file,
                                         const engine::Vec2& position, int z);
// A bar of the picture at `percent`, with the design scale.
engine::ProgressTimer* addBar(engine::Node* parent, const std::string& file,
                              const engine::Vec2& position, int z, const engine::Vec2& midpoint,
                              const engine::Vec2& changeRate);
// Forever a bounce-out swell to 1.05 in 0.5 s and back in 0.5 s.
engine::RepeatForever* heartBeat();
// A scale to `factor` times the design scale.
engine::ScaleTo* scaleToDesign(float seconds, float factor);
// How far the opening meter sits above its design place on the tall layout.
float meterRaise();
// Whether the two nodes' boxes, each in its own parent's space, overlap.
bool meets(const engine::Node* a, const engine::Node* b);
// Where the stapler's pin i goes on the incision.
engine::Vec2 pinPlace(int i);

}  // namespace heartsurgery
