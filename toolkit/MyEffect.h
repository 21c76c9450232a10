#pragma once

namespace engine {
class Node;
}

// A second family of tool wobbles, around the mean design scale where the jelly effects use the
// x and y factors.
class MyEffect {
public:
    static void SmartJelly(engine::Node* sprite, float t, float squashSeconds);
    static void SimpleJelly(engine::Node* sprite, float t, float ignored);
    static void ShakingJelly(engine::Node* node, float t, float ignored);
    static void BouncingJelly(engine::Node* sprite, float t, float delay);
};
