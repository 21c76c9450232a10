#pragma once

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Decorations: water-like distortion of a whole phase or object, and drifting clouds. The child
// handed to a grid effect must not have a parent yet.

void efffet_Of_All_Phase(engine::Node* parent, engine::Node* child, int z);
void efffet_Of_All_Object(engine::Node* parent, engine::Node* child, int z);
void curtain_efffet_Of_All_Phase(engine::Node* parent, engine::Node* child, int z);
// Fills `clouds` with nine drifting "Rescue_Cloud.png" sprites added to the parent.
void GenerateCloudAnimation(engine::Node* parent, engine::Sprite* clouds[9]);
