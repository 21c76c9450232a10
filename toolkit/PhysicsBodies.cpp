/*
 * Creates Box2D bodies from positions and sizes given in points, converting them to metres on the
 * way in. Where a body stands for a node, its user data holds the plain pointer, which does not
 * keep the node alive. Code that reads it must cast back to the type stored and must not use it
 * after the node is gone.
 */
#include "toolkit/PhysicsBodies.h"

#include <box2d/box2d.h>

#include <cstdint>

#include "app/DesignFactors.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// A point at (320, 160) becomes (10, 5) metres.
b2Vec2 toMetres(float x, float y) {
    return b2Vec2(x / kPointsPerMetre, y / kPointsPerMetre);
}

}  // namespace

b2Body* AddBox(b2World* world, Node* parent, const char* file, float x, float y) {
    Sprite* sprite = Sprite::create(file);
    sprite->setScaleX(DesignFactors::x());
    sprite->setScaleY(DesignFactors::y());
    parent->addChild(sprite, 10);

    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position = toMetres(x, y);
    b2PolygonShape box;
    const Size size = sprite->getContentSize();
    // SetAsBox takes half extents, so a picture 64 points wide gives 64 / 2 / 32 = 1 metre to each
    // side of the centre.
    box.SetAsBox(size.width / 2 / kPointsPerMetre, size.height / 2 / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;

    b2Body* body = world->CreateBody(&bodyDef);
    body->GetUserData().pointer = reinterpret_cast<uintptr_t>(sprite);
    // Bullet bodies get continuous collision against other moving bodies too, so fast ones do not
    // pass through each other between steps.
    body->SetBullet(true);
    // Box2D clones the shape into the fixture, which is why a local shape is enough here.
    body->CreateFixture(&fixture);
    return body;
}

b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth / kPointsPerMetre, halfHeight / kPointsPerMetre);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = 1.0f;
    fixture.restitution = 0.1f;
    fixture.density = 1.0f;
    b2BodyDef bodyDef;
    // The type is left at Box2D's default, static. Such a body has no mass, so the density above
    // does not make it move. Its user data stays zero, which contact code has to allow for.
    bodyDef.position = toMetres(x, y);
    b2Body* body = world->CreateBody(&bodyDef);
    body->CreateFixture(&fixture);
    return body;
}

void AddGB2ShapeFile(const char*) {}

// Without a fixture the body touches nothing until the caller adds one.
b2Body* AddBodyUsingShapes(b2World* world, Node* node, const char*, float x, float y,
                           bool dynamic) {
    b2BodyDef bodyDef;
    bodyDef.type = dynamic ? b2_dynamicBody : b2_staticBody;
    bodyDef.position = toMetres(x, y);
    bodyDef.userData.pointer = reinterpret_cast<uintptr_t>(node);
    b2Body* body = world->CreateBody(&bodyDef);
    body->SetBullet(true);
    return body;
}
