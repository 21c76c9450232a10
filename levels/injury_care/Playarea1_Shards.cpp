/*
 * Runs the drag and drop of two shards and three germs on the leg. grabShardOrGerm records what
 * was hit and where, moveShardOrGerm stretches it by the distance pulled until it comes loose, and
 * releaseShardOrGerm lets it spring back or throws it onto the dust plate. dragKind tells a shard
 * (1) from a germ (2), and each item's state goes from 1 (held) to 2 (loose) to 3 (thrown). Once
 * both shards or all three germs are thrown, particle_method is called. Points passed in are in
 * legLayer space, like the sprites' positions.
 */
#include <cmath>

#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/Playarea1.h"

using namespace engine;

namespace {

struct Throw {
    Vec2 shardTo;
    Vec2 shardEndScale;
    Vec2 dishTo;
    // In each row these equal the y of shardTo and dishTo, so shard and plate leave sideways.
    // Change them together.
    float shardExitY, dishExitY;
};
const Throw kThrows[5] = {{},
                          {{557, 539}, {0.5f, 0.5f}, {567, 539}, 539, 539},
                          {{436, 621}, {0.5f, 1.0f}, {436, 621}, 621, 621},
                          {{269, 523}, {0.5f, 0.5f}, {310, 623}, 523, 623},
                          {{269, 449}, {0.5f, 0.5f}, {310, 500}, 449, 500}};

struct Drop {
    Vec2 dishFirst;  // x only in case 1, where the dish keeps its y
    Vec2 germTo;
    // dishExitX is a distance added to the current x of both plate and germ, while the two y
    // values are absolute.
    float dishExitX, dishExitY, germExitSeconds, germExitY;
};
const Drop kDishDrops[5] = {{},
                            {{567, 0}, {557, 539}, 750, 539, 0.3f, 539},
                            {{436, 621}, {436, 621}, 800, 621, 0.2f, 621},
                            {{310, 623}, {310, 539}, 500, 621, 0.2f, 523},
                            {{310, 500}, {310, 539}, 500, 621, 0.2f, 523}};

struct Stretch {
    // Exclusive upper limit. The first row whose limit exceeds the distance applies, so the rows
    // must stay in rising order.
    int below;
    float skin, shard;
};
// A pull of 25 passes 1, 10 and 20 and stops at 30, giving skin 1.0 and shard 1.2. The 1.35 rows
// exceed the 1.3 limit in moveShardOrGerm, so a pull of 60 frees the shard, while 59 gives exactly
// 1.3f and does not.
constexpr Stretch kShardStretch[] = {{1, 0.7f, 1.05f},  {10, 0.8f, 1.1f},  {20, 0.9f, 1.15f},
                                     {30, 1.0f, 1.2f},  {40, 1.1f, 1.25f}, {50, 1.2f, 1.3f},
                                     {60, 1.3f, 1.35f}, {70, 1.35f, 1.4f}, {80, 1.35f, 1.45f}};

int truncatedDistance(const Vec2& a, const Vec2& b) {
    return static_cast<int>(a.distance(b));
}

// Maps the negative half of atan2's range to 180 up to 360, so -90 becomes 270 and 45 stays 45.
float changingAngleAccordingToCoordinateSystem1(const Vec2&, const Vec2&, float angle) {
    return angle >= -180 && angle < 0 ? angle + 360 : angle;
}

}  // namespace

// Returns true only when a germ is taken; a shard grab alone sets its state and ends in false.
bool Playarea1::grabShardOrGerm(const Vec2& legPoint) {
    for (int shard = 1; shard <= 2; ++shard) {
        // shardHeld turns 1 on the first hit, so one touch cannot take both shards where they
        // overlap.
        if (shardSprites[shard]->getBoundingBox().containsPoint(legPoint) && shardHeld == 0) {
            dragKind = 1;
            shardGrabY = legPoint.y;
            shardState(shard) = 1;
            shardHeld = 1;
            heldShard = shard;
            pointSet[shard] = legPoint;
        }
    }
    for (int germ = 0; germ < 3; ++germ) {
        Sprite* sprite = blueGermSprites[germ];
        if (sprite->getBoundingBox().containsPoint(legPoint) && germHeld == 0 &&
            blueGermState[germ] == 0) {
            dragKind = 2;
            germHeld = 1;
            blueGermState[germ] = 1;
            heldGerm = germ;
            pointSet2[germ] = legPoint;
            // Ends the looping frame animation, which would otherwise replace the texture set
            // next.
            sprite->stopAllActions();
            sprite->setTexture("new_blue_germ_2.png");
            sprite->runAction(ScaleTo::create(0.3f, sprite->getScale() + 0.1f));
            AudioEngine::getInstance()->playEffect("germ.mp3");
            return true;
        }
    }
    return false;
}

void Playarea1::moveShardOrGerm(const Vec2& legPoint) {
    hide_ui();
    // Only a finger above the grab height counts, so a shard is drawn out upwards and never pushed
    // in.
    if (dragKind == 1 && legPoint.y > shardGrabY) {
        Sprite* shard = shardSprites[heldShard];
        Sprite* skin = shardSkinSprites[heldShard];
        if (shardState(heldShard) == 1 && shardHeld == 1) {
            const int d = truncatedDistance(pointSet[heldShard], legPoint);
            for (const Stretch& band : kShardStretch) {
                if (d < band.below) {
                    skin->setScale(1, band.skin);
                    shard->setScale(1, band.shard);
                    break;
                }
            }
            // Handles fast drags that jump past the table in one move. 1.31 is just over the limit
            // tested next, so the shard comes loose in the same call.
            if (d > 90) {
                skin->stopAllActions();
                shard->stopAllActions();
                skin->setScale(1, 1.31f);
                shard->setScaleY(1.5f);
            }
            if (skin->getScaleY() > 1.3f) {
                AudioEngine::getInstance()->playEffect("fork_remove.m4a");
                AudioEngine::getInstance()->playEffect("Thank_You.mp3");
                shard->stopAllActions();
                shard->runAction(ScaleTo::create(1.0f, 1));
                skin->stopAllActions();
                skin->runAction(ScaleTo::create(0.1f, 1, 0));
                shardState(heldShard) = 2;
            }
        } else if (shardState(heldShard) == 2) {
            skin->runAction(ScaleTo::create(0.1f, 1, 0));
            legLayer->reorderChild(shard, 100);
            // Moves the anchor from the foot to the centre, so the finger holds the shard by its
            // middle and the later throw spins it around that point.
            shard->setAnchorPoint(Vec2(0.5f, 0.5f));
            shard->setPosition(legPoint);
        }
    }
    // A loose germ has germHeld 2 and fails this test, so it stays where it came free until it is
    // released.
    if (dragKind != 2 || germHeld != 1 || blueGermState[heldGerm] != 1) {
        return;
    }
    Sprite* germ = blueGermSprites[heldGerm];
    const auto dx = static_cast<float>(static_cast<int>(legPoint.x - germ->getPositionX()));
    const auto dy = static_cast<float>(static_cast<int>(legPoint.y - germ->getPositionY()));
    const float angle = changingAngleAccordingToCoordinateSystem1(legPoint, germ->getPosition(),
                                                                  std::atan2(dy, dx) * 57.29578f);
    // atan2 counts counter-clockwise from the right, sprite rotation clockwise from upright. A
    // finger straight above gives 90 and rotation 0, one to the right gives 0 and rotation 90, so
    // the germ leans towards the finger.
    germ->setRotation(90 - angle);
    const int d = truncatedDistance(pointSet2[heldGerm], legPoint);
    if (d < 300) {
        // One band per 15 points: d = 29 gives 0, 30 gives 1, 45 gives 2. With base 0.7, d = 150
        // gives 0.7 + 0.05 + 0.225 = 0.975, no more than the limit below, while d = 165 gives 1.0
        // and frees the germ.
        const int bands = d < 30 ? 0 : (d - 30) / 15 + 1;
        germ->setScale(static_cast<float>(blueGermScale + 0.05 + 0.025 * bands));
    }
    // The scale is kept in float and the sum formed in double, as the catch counts it.
    if (static_cast<double>(germ->getScaleY()) > static_cast<double>(blueGermScale) + 0.275) {
        germ->stopAllActions();
        germHeld = 2;
        blueGermState[heldGerm] = 2;
        germ->setAnchorPoint(Vec2(0.5f, 1));
        germ->setPosition(legPoint);
        const float base = blueGermScale;
        germ->runAction(
            Sequence::create(ScaleTo::create(0.2f, base), ScaleTo::create(0.2f, base + 0.1f),
                             ScaleTo::create(0.2f, base - 0.1f), ScaleTo::create(0.1f, base)));
    }
}

// Acts on the item states, not on dragKind. A thrown item has state 3 and matches no branch, so
// another release leaves it alone.
void Playarea1::releaseShardOrGerm() {
    dragKind = 0;
    Sprite* shard = shardSprites[heldShard];
    if (shardState(heldShard) == 1 && shardHeld == 1) {
        Sprite* skin = shardSkinSprites[heldShard];
        skin->stopAllActions();
        skin->runAction(ScaleTo::create(0.2f, 0.8f, 0.6f));
        shard->stopAllActions();
        shard->runAction(ScaleTo::create(0.2f, 1));
        dustPlate->runAction(MoveTo::create(0.2f, Vec2(1300, dustPlate->getPositionY())));
        shardHeld = 0;
    }
    if (shardState(heldShard) == 2) {
        forkAnimation(heldShard);
    }
    Sprite* germ = blueGermSprites[heldGerm];
    if (germHeld == 1 && blueGermState[heldGerm] == 1) {
        germ->stopAllActions();
        germ->runAction(ScaleTo::create(0.3f, blueGermScale));
        germHeld = 0;
        // Restarts the frame loop that the grab stopped, for this germ only. State 0 then lets it
        // be grabbed again.
        germAnimTarget = heldGerm;
        BlueGemsAnimation();
        blueGermState[heldGerm] = 0;
    }
    if (germHeld == 2 && blueGermState[heldGerm] == 2) {
        const Drop& drop = kDishDrops[var_common];
        dustPlate->stopAllActions();
        const Vec2 dishFirst =
            var_common == 1 ? Vec2(drop.dishFirst.x, dustPlate->getPositionY()) : drop.dishFirst;
        dustPlate->runAction(MoveTo::create(0.1f, dishFirst));
        ++germsBinned;
        legLayer->reorderChild(germ, 50);
        germ->setGlobalZOrder(31);
        germ->runAction(MoveTo::create(1.0f, drop.germTo));
        germ->runAction(Repeat::create(RotateBy::create(0.4f, 60), 3));
        germ->runAction(ScaleTo::create(0.8f, 0.3f));
        // Read before the moves started above have advanced, so the exit distance is added to the
        // old place. In case 1 a plate waiting at 1200 is sent to 1950.
        const float dishX = dustPlate->getPositionX();
        const float germX = germ->getPositionX();
        // The 1 s delay matches the germ's flight, so the plate does not leave before the germ
        // lands.
        dustPlate->runAction(
            Sequence::create(DelayTime::create(1.0f),
                             MoveTo::create(0.5f, Vec2(dishX + drop.dishExitX, drop.dishExitY))));
        germ->runAction(Sequence::create(
            DelayTime::create(1.0f),
            MoveTo::create(drop.germExitSeconds, Vec2(germX + drop.dishExitX, drop.germExitY))));
        germHeld = 0;
        blueGermState[heldGerm] = 3;
        if (germsBinned == 3) {
            particle_method();
        }
    }
}

// Takes the current angle as the rest angle and needs 0.5 s to return to it, so calls should be
// further apart than that. A loose shard is skipped because it is following the finger.
void Playarea1::forkRotate(float) {
    const int shard = random(1, 2);
    if (shardState(shard) == 2) {
        return;
    }
    Sprite* sprite = shardSprites[shard];
    const float rotation = sprite->getRotation();
    sprite->runAction(Sequence::create(RotateTo::create(0.2f, rotation + 5),
                                       RotateTo::create(0.2f, rotation - 5),
                                       RotateTo::create(0.1f, rotation)));
}

void Playarea1::forkAnimation(int shard) {
    Sprite* sprite = shardSprites[shard];
    const Throw& target = kThrows[var_common];
    legLayer->reorderChild(sprite, 50);
    forkPopCount += 1;
    // Cancels a slide still running from an earlier throw or release, which would fight the new
    // moves over the plate's position.
    dustPlate->stopAllActions();
    sprite->setGlobalZOrder(31);
    const float dishX = dustPlate->getPositionX();
    const float shardX = sprite->getPositionX();
    sprite->runAction(MoveTo::create(1.0f, target.shardTo));
    // Turns 60 + 62 + 120 = 242 degrees in 0.6 s, so the spin is over before the 1 s flight ends.
    sprite->runAction(Sequence::create(RotateBy::create(0.2f, 60), RotateBy::create(0.2f, 62),
                                       RotateBy::create(0.2f, 120)));
    sprite->runAction(ScaleTo::create(1.0f, target.shardEndScale.x, target.shardEndScale.y));
    dustPlate->runAction(MoveTo::create(0.1f, target.dishTo));
    dustPlate->runAction(Sequence::create(
        DelayTime::create(1.0f), MoveTo::create(0.5f, Vec2(dishX + 1200, target.dishExitY))));
    sprite->runAction(Sequence::create(
        DelayTime::create(1.0f), MoveTo::create(0.2f, Vec2(shardX + 1200, target.shardExitY))));
    shardState(shard) = 3;
    shardHeld = 0;
    if (forkPopCount == 2) {
        particle_method();
    }
}

void Playarea1::BlueGemsCreate() {
    for (int i = 0; i < 3; ++i) {
        Sprite* germ = Sprite::create("new_blue_germ_1.png");
        germ->setPosition(10000, 10000);
        // The anchor on the bottom edge keeps the germ's foot in place while a drag stretches and
        // turns it.
        germ->setAnchorPoint(Vec2(0.55f, 0));
        legLayer->addChild(germ, 0);
        blueGermSprites[i] = germ;
    }
}

// germAnimTarget selects the germs: 100 starts all three, 0 to 2 starts that one, and other values
// start none. An old loop is not stopped here, so the caller has to do that first, as
// releaseShardOrGerm does.
void Playarea1::BlueGemsAnimation() {
    struct Loop {
        // Number of frames showing the second picture after one frame of the first. Germ 0 runs 1
        // + 5 frames of 0.3 s, a round of 1.8 s, and germ 2 runs 1 + 4 frames of 0.2 s, a round of
        // 1 s.
        int secondFrames;
        float perFrame;
    };
    static constexpr Loop kLoops[3] = {{5, 0.3f}, {6, 0.3f}, {4, 0.2f}};
    const auto start = [this](int germ) {
        Animation* animation = Animation::create();
        animation->addSpriteFrameWithFile("new_blue_germ_1.png");
        for (int i = 0; i < kLoops[germ].secondFrames; ++i) {
            animation->addSpriteFrameWithFile("new_blue_germ_2.png");
        }
        animation->setDelayPerUnit(kLoops[germ].perFrame);
        blueGermSprites[germ]->runAction(RepeatForever::create(Animate::create(animation)));
    };
    if (germAnimTarget == 100) {
        for (int germ = 0; germ < 3; ++germ) {
            start(germ);
        }
    }
    if (germAnimTarget >= 0 && germAnimTarget <= 2) {
        start(germAnimTarget);
    }
}
