#pragma once

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

// Feedback motion for buttons and tools, and the box hit test. Scales use the design factors;
// positions are used as passed.

// Tags of the actions started here, for the engine's lookup by tag.
inline constexpr int kTapPulseTag = 555;
inline constexpr int kReturnGlideTag = 5555;
inline constexpr int kScalePulseTag = 5556;

// A springy pulse that leaves the node at the mean design scale.
void TapEffect(engine::Node* node);
// An endless pulse around the mean design scale.
void ScaleInOutEffect(engine::Node* node);
// An endless pulse around the node's current scale after a delay, unless a pulse runs already.
void ScaleInOutEffect(engine::Node* node, float delay);
void ScaleInOutEffectOnce(engine::Node* node);
void MoveToPositionEffect(engine::Node* node, const engine::Vec2& position, float delay);
// Ends a failed drag: the dragged copy jumps home and is parked, then the panel's tool shows.
void ToolBackToPositionEffect(engine::Node* moving, engine::Node* tool,
                              const engine::Vec2& position, float delay);
void ToolBackAction(engine::Node* node, const engine::Vec2& position, float delay);
void ToolBackAction1(engine::Node* node, const engine::Vec2& position, float delay);

// Whether `point`, given in the coordinates of `space`, lies on `object`. A direct child of the
// space is tested by its bounding box; a deeper one by its unscaled content size centred on its
// position. Edges count as inside.
bool isObjectIntersect(const engine::Vec2& point, engine::Node* object, engine::Node* space);

// The angle, in node degrees, that turns a node at b to face a.
float rotateNodeToPoint(const engine::Vec2& a, const engine::Vec2& b);
