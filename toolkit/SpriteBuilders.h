#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"

namespace engine {
class Label;
class Node;
class Scene;
class Sprite;
class Texture2D;
}  // namespace engine

// Builders that make a node, place it and add it to a parent in one call. A sprite whose parent
// is a layer gets the design scale (x factor, y factor); any other parent leaves it at 1.
// Positions are never scaled: callers pass them as they want them.

engine::Sprite* createSprite(engine::Node* parent, engine::Texture2D* texture, float x, float y,
                             int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position, int z, int tag);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file,
                             const engine::Vec2& position, int z);
engine::Sprite* createSprite(engine::Node* parent, const std::string& file, float x, float y,
                             int z);

// A new scene holding `layer`.
engine::Scene* createSceneWith(engine::Node* layer);

// A full-screen background at the window centre; the tall file (may be null) is used, unscaled,
// only in the tall layout.
engine::Sprite* createBackground(engine::Node* parent, const char* file, const char* tallFile);

// A menu holding one picture button whose callback is a member function of the parent.
template <class Parent>
engine::MenuItemImage* createButton(Parent* parent, const std::string& normalImage,
                                    const std::string& selectedImage,
                                    void (Parent::*callback)(engine::Ref*), float x, float y);

engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float fontSize,
                           const engine::Color3B& colour, int tag);
engine::Label* createLabelSystem(engine::Node* parent, const std::string& text,
                                 const std::string& fontName, float x, float y, float fontSize,
                                 const engine::Color3B& colour, int tag);

// Plays "Idle" looping on track 0, all slots in the setup pose.
engine::SkeletonAnimation* createSkeletonAnimationWithData(engine::Node* parent,
                                                           engine::SkeletonAnimation::Data data,
                                                           float scale,
                                                           const engine::Vec2& position, int z);
// No animation is started.
engine::SkeletonAnimation* createSkeletonAnimation(engine::Node* parent, const char* dataFile,
                                                   const char* atlasFile, float scale,
                                                   const engine::Vec2& position, int z);

// The int formatted into a string that lives until the end of the current frame; copy it.
const char* getFormatedString(const char* format, int value);

namespace detail {
// Scales the item by the design factors and adds it, in a menu of its own at (x, y), to the parent.
void placeButton(engine::MenuItemImage* item, engine::Node* parent, float x, float y);
}  // namespace detail

template <class Parent>
engine::MenuItemImage* createButton(Parent* parent, const std::string& normalImage,
                                    const std::string& selectedImage,
                                    void (Parent::*callback)(engine::Ref*), float x, float y) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(
        normalImage, selectedImage,
        [parent, callback](engine::Ref* sender) { (parent->*callback)(sender); });
    detail::placeButton(item, parent, x, y);
    return item;
}
