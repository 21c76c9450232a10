/*
 * Creates sprites, labels, buttons, backgrounds and skeletons, and returns them already placed
 * under their parent. Sprite overloads share placeSprite for position and scale, both label
 * builders end in placeLabel, and the button template in the header ends in placeButton. Scaling
 * differs by kind: sprites take the design scale only under a layer, labels and buttons take it
 * under any parent, and skeletons use the scale the caller passes. getFormatedString stands apart
 * and lends out a short-lived text.
 */
#include "toolkit/SpriteBuilders.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// Children of layers carry the design scale; children of anything else do not.
Sprite* placeSprite(Sprite* sprite, Node* parent, const Vec2& position) {
    sprite->setPosition(position);
    // The test uses the parent's run-time type, so a parent passed as a plain Node* still counts
    // when its class derives from Layer.
    if (dynamic_cast<Layer*>(parent)) {
        sprite->setScaleX(DesignFactors::x());
        sprite->setScaleY(DesignFactors::y());
    }
    return sprite;
}

Label* placeLabel(Label* label, Node* parent, float x, float y, const Color3B& colour, int tag) {
    // The point (x, y) lies 70 percent up the label: of a text 100 high, 70 are below the point
    // and 30 above it.
    label->setAnchorPoint(Vec2(0.5f, 0.7f));
    label->setPosition(x, y);
    label->setScaleX(DesignFactors::x());
    label->setScaleY(DesignFactors::y());
    label->setTag(tag);
    label->setColor(colour);
    parent->addChild(label, 1);
    return label;
}

// Keeps a formatted text alive until the autorelease pool drains at the end of the frame.
class FrameString : public Ref {
public:
    static FrameString* create(std::string text) {
        auto* string = new FrameString(std::move(text));
        // The pool takes over the new object, so the caller gets a plain pointer that it must not
        // release.
        string->autorelease();
        return string;
    }
    const char* c_str() const { return text_.c_str(); }

private:
    // Private, so that create() is the only way to make one and no instance misses the pool.
    explicit FrameString(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace

Sprite* createSprite(Node* parent, Texture2D* texture, float x, float y, int z) {
    Sprite* sprite = placeSprite(Sprite::createWithTexture(texture), parent, Vec2(x, y));
    parent->addChild(sprite);
    sprite->setLocalZOrder(z);
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y) {
    return createSprite(parent, file, Vec2(x, y));
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position) {
    Sprite* sprite = placeSprite(Sprite::create(file), parent, position);
    parent->addChild(sprite);
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position, int z, int tag) {
    // After a Vec2 the fourth argument is the z order, so this picks the overload without a tag.
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setTag(tag);
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, const Vec2& position, int z) {
    Sprite* sprite = placeSprite(Sprite::create(file), parent, position);
    parent->addChild(sprite, z);
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, Vec2(x, y), z);
}

Scene* createSceneWith(Node* layer) {
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

Sprite* createBackground(Node* parent, const char* file, const char* tallFile) {
    // One flag decides both the file and the scaling. Without a tall file the normal one is used
    // even in the tall layout, and it is then scaled like everywhere else.
    const bool tall = tallFile && isIphone5;
    Sprite* background = Sprite::create(tall ? tallFile : file);
    const Size win = Director::getInstance()->getWinSize();
    background->setPosition(win.width / 2, win.height / 2);
    if (!tall) {
        background->setScaleX(DesignFactors::x());
        background->setScaleY(DesignFactors::y());
    }
    parent->addChild(background);
    return background;
}

namespace detail {

// The menu carries the position and the item gets none of its own, so moving the button later
// means moving its menu. The null pointer ends the menu's argument list.
void placeButton(MenuItemImage* item, Node* parent, float x, float y) {
    item->setScaleX(DesignFactors::x());
    item->setScaleY(DesignFactors::y());
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(x, y);
    parent->addChild(menu, 0);
}

}  // namespace detail

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x,
                   float y, float fontSize, const Color3B& colour, int tag) {
    Label* label = Label::createWithTTF(text, fontFile, fontSize, Size::ZERO, TextHAlignment::LEFT,
                                        TextVAlignment::TOP);
    return placeLabel(label, parent, x, y, colour, tag);
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName,
                         float x, float y, float fontSize, const Color3B& colour, int tag) {
    Label* label = Label::createWithSystemFont(text, fontName, fontSize, Size::ZERO,
                                               TextHAlignment::LEFT, TextVAlignment::TOP);
    return placeLabel(label, parent, x, y, colour, tag);
}

SkeletonAnimation* createSkeletonAnimationWithData(Node* parent, SkeletonAnimation::Data data,
                                                   float scale, const Vec2& position, int z) {
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithData(std::move(data));
    skeleton->setScale(scale);
    // The slots are reset before the animation starts, so "Idle" begins from the setup pose. The
    // data must contain an animation of that name.
    skeleton->setSlotsToSetupPose();
    skeleton->setPosition(position);
    skeleton->setAnimation(0, "Idle", true);
    parent->addChild(skeleton, z);
    return skeleton;
}

SkeletonAnimation* createSkeletonAnimation(Node* parent, const char* dataFile,
                                           const char* atlasFile, float scale, const Vec2& position,
                                           int z) {
    // The file is loaded at scale 1 and the node is scaled afterwards; passing the scale here too
    // would apply it twice.
    SkeletonAnimation* skeleton = SkeletonAnimation::createWithJsonFile(dataFile, atlasFile, 1.0f);
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    parent->addChild(skeleton, z);
    return skeleton;
}

const char* getFormatedString(const char* format, int value) {
    // The first call writes nothing and only measures. With "%d" and 42 it returns 2, the text
    // gets two characters, and the second call may write 3 bytes, the last being the terminator. A
    // negative result, which signals a formatting error, leaves the text empty. The format must
    // consume exactly one int.
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::snprintf(text.data(), text.size() + 1, format, value);
    // The text is moved into the pooled object before its pointer is taken. A pointer into the
    // local string would dangle on return.
    return FrameString::create(std::move(text))->c_str();
}
