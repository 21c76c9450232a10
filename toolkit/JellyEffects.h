#pragma once

namespace engine {
class MenuItemImage;
class Node;
}  // namespace engine

// Squash-and-stretch wobbles for a picked tool or a button. Each runs one scale sequence on the
// node, each step over `t` seconds, without stopping the node's other actions. The square forms
// end at the design scale (x factor, y factor), the circle forms at the mean factor.
class JellyEffects {
public:
    static void ShakingJelly_Square(engine::Node* sprite, float t, float ignored);
    static void ShakingJelly_Circle(engine::Node* sprite, float t, float ignored);
    static void BouncingJelly_Square(engine::Node* sprite, float t, float delay);
    static void BouncingJelly_Circle(engine::Node* sprite, float t, float delay);
    static void BouncingJelly_Square_Menu(engine::MenuItemImage* item, float t, float delay);
    // Flattens to 0.4 of the height over the squash time, then springs back over t.
    static void SmartJelly_Square(engine::Node* sprite, float t, float squashSeconds);
    static void SmartJelly_Circle(engine::Node* sprite, float t, float squashSeconds);
    static void SimpleJelly(engine::Node* sprite, float t, float ignored);
    static void Jumping_Circle(engine::Node* sprite, float t, float pause);
};
