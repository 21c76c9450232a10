#pragma once

class b2Body;
class b2World;

namespace engine {
class Node;
}

// Rigid bodies for a 2-D physics world. Lengths go from points to metres at 32 points a metre.
inline constexpr float kPointsPerMetre = 32.0f;

// A dynamic bullet box the size of a new sprite (added to the parent at z 10, not moved with
// the body); the body's user data is the sprite.
b2Body* AddBox(b2World* world, engine::Node* parent, const char* file, float x, float y);
// A static box given by its half extents in points, centred at (x, y).
b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y);
void AddGB2ShapeFile(const char* file);
// A bullet body with no fixture; the shape name is not used.
b2Body* AddBodyUsingShapes(b2World* world, engine::Node* node, const char* shapeName, float x,
                           float y, bool dynamic);
