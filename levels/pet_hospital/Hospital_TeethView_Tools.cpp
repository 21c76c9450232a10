/*
 * Moves the dental tool in hand with the finger and lets its tip work on the parts inside the
 * mouth. placeTool derives the places of hand and tip from touchPoint, the tool methods test that
 * tip against their parts through tipMeets, and testCompletion reads the result back. Progress
 * lives in the sprites themselves, as visibility, tag or opacity, so a limit used by a tool method
 * has to agree with the one in testCompletion. The tag of heldPiece is shared by plucker and
 * pliers.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/math/Rect.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/Hospital_TeethView.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"
#include "toolkit/SpriteBuilders.h"
#include "toolkit/TapEffects.h"

using namespace engine;

namespace {

// The plucker and the pliers hold something while the held piece's tag is this.
constexpr int kHolding = 10;
// Set when a plucked piece is dropped or a tooth is out; it lets the pliers follow the finger
// again.
constexpr int kFree = 1;
// A bad tooth's opacity while gripped, and once pulled.
constexpr uint8_t kGripped = 250;
// testCompletion counts a tooth as out at this opacity or less, so one still gripped at 250 does
// not pass.
constexpr uint8_t kPulled = 200;

// Indexed by toolInHand; the tools count from 1, so entry 0 only keeps hint n at index n.
constexpr const char* kHints[6] = {"",
                                   "teeth_view_hint_1.png",
                                   "teeth_view_hint_2.png",
                                   "teeth_view_hint_3.png",
                                   "teeth_view_hint_4.png",
                                   "teeth_view_hint_5.png"};

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

// One step of a spot or stain that the tip works on: down by 5 to 10, then cleared with a burst.
void wear(Sprite* spot, ParticleSetup* bursts, const Vec2& tip) {
    // From 255, 49 calls lead down to 10 and the 50th sets 0. At 0 neither branch runs, so the
    // burst comes once.
    if (spot->getOpacity() > 10) {
        spot->setOpacity(spot->getOpacity() - 5);
    } else if (spot->getOpacity() != 0) {
        spot->setOpacity(0);
        bursts->ResetParticle(false, tip, 0);
    }
}

}  // namespace

// Only the part's position goes into the test, not its size, visibility or opacity.
bool Hospital_TeethView::tipMeets(const Sprite* part) const {
    return isObjectIntersect(part->getPosition(), tipMarker, openMouth);
}

// An early return leaves hand, tip and hint as the last call set them. With both design factors at
// 1, a touch at (500, 300) puts the plucker's hand at (430, 350) and its tip at (340, 380).
void Hospital_TeethView::placeTool() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    const Vec2 t = touchPoint;
    Vec2 hand;
    Vec2 tip;
    switch (toolInHand) {
        case kPlucker:
            hand = t + Vec2(-70 * fx, 50 * fy);
            tip = hand + Vec2(-90 * fx, 30 * fy);
            break;
        case kSuction:
            if (t.y >= 403) {
                return;
            }
            hand = t + Vec2(200 * fx, -400 * fy);
            tip = Vec2(hand.x * fx - 320, hand.y + 590 * fy);
            break;
        case kPliers:
            // While a tooth is gripped, pull moves the hand step by step; following the finger
            // here would undo those steps.
            if (heldPiece->getTag() == kHolding) {
                return;
            }
            hand = t + Vec2(-70 * fx, -20 * fy);
            // pull works out the tip from the hand with this same offset, so the two must change
            // together.
            tip = hand + Vec2(-70 * fx, 160 * fy);
            break;
        case kDrill:
            if (t.y >= 540 - 2.6f * h) {
                return;
            }
            hand = Vec2(t.x + 190, t.y - 650 * fy);
            tip = Vec2(hand.x - 185, hand.y + 770 * fy);
            break;
        default:
            hand = Vec2(t.x - 100 * fx, t.y);
            tip = hand + Vec2(-80, -10);
            break;
    }
    hintSprite->setTexture(kHints[toolInHand]);
    hintSprite->setVisible(true);
    panelTool[toolInHand]->setVisible(false);
    handTool[toolInHand]->setPosition(hand);
    tipMarker->setPosition(tip);
}

// The tag of heldPiece tells two phases apart: a held piece follows the tip until the tip leaves
// the mouth's area, otherwise the first dust piece under the tip is picked up. Holding is handled
// before the visibility check, so a piece can still be dropped while the mouth is hidden.
void Hospital_TeethView::pluck() {
    if (heldPiece->getTag() == kHolding) {
        heldPiece->setPosition(tipMarker->getPosition());
        SkeletonAnimation* cat = catLayer->cat;
        const skeleton::Bone* bone = cat->findBone("eye open shadow");
        const Size size = openMouth->getContentSize();
        // The area starts half the mouth's width plus 25 to the left of the bone, so 125 for a
        // width of 200. The bone is in the cat's own coordinates and the rectangle in catLayer's,
        // hence the way through world space.
        const Vec2 corner(bone->getWorldX() - (size.width / 2 + 25), bone->getWorldY());
        const Vec2 inLayer = catLayer->convertToNodeSpace(cat->convertToWorldSpace(corner));
        if (!Rect(inLayer.x, inLayer.y, size.width, size.height)
                 .intersectsRect(tipMarker->getBoundingBox())) {
            heldPiece->setTag(kFree);
            heldPiece->runAction(
                MoveTo::create(0.7f, Vec2(heldPiece->getPositionX(), -90000 * DesignFactors::y())));
            handTool[kPlucker]->setTexture("TeethView_UseTool1_Part1.png");
        }
        return;
    }
    // A dropped piece falls for 0.7 s as an action; picking up dust before it ends would set the
    // fall against the new hold.
    if (heldPiece->getNumberOfRunningActions() != 0 || !openMouth->isVisible()) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        if (tipMeets(dustPiece[i])) {
            play("Dust pick plucker.mp3");
            dustPiece[i]->setVisible(false);
            heldPiece->setTexture(getFormatedString("TeethView_Tool1_Dirt%d.png", i));
            heldPiece->setTag(kHolding);
            handTool[kPlucker]->setTexture("TeethView_UseTool1_Part2.png");
            break;
        }
    }
}

// Pieces 1 and 2 count upward moves, 3 and 4 downward ones. Counting from a tag of 0, the 21st
// counted call sends the piece off. The first piece under the tip takes the call, even when the
// direction does not count.
void Hospital_TeethView::suck(bool upwards, bool downwards) {
    if (!openMouth->isVisible()) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        Sprite* piece = suctionPiece[i];
        if (!tipMeets(piece)) {
            continue;
        }
        const bool counted = i <= 2 ? upwards : downwards;
        if (counted) {
            piece->setPositionY(piece->getPositionY() + (i <= 2 ? 1.0f : -1.0f));
            piece->setTag(piece->getTag() + 1);
            if (piece->getTag() > 20) {
                piece->runAction(MoveBy::create(1.0f, Vec2(0, -1000 * DesignFactors::y())));
                play("Dust Remove with Mashine.mp3");
            }
        }
        break;
    }
}

// Touching a tooth grips it by setting its opacity to 250; from then on counted moves shift it
// whether or not the tip still meets it. Counting from a tag of 0, the third such move pulls it
// out.
void Hospital_TeethView::pull(bool upwards, bool downwards) {
    if (!openMouth->isVisible()) {
        return;
    }
    SkeletonAnimation* cat = catLayer->cat;
    for (int i = 1; i <= 2; ++i) {
        Sprite* tooth = badTooth[i];
        if (tipMeets(tooth)) {
            heldPiece->setTag(kHolding);
            tooth->setOpacity(kGripped);
            handTool[kPliers]->setTexture("TeethView_UseTool3_Part1.png");
            cat->stopAllActions();
            cat->clearTracks();
            cat->setAnimation(1, "Teeth_View_Open_Mouth_eye_vibrate", true);
            cat->runAction(RepeatForever::create(
                DelayTime::create(GetAnimationDuration(cat, "Teeth_View_Open_Mouth_eye_vibrate"))));
        }
        if (tooth->getOpacity() != kGripped) {
            continue;
        }
        const bool counted = i == 1 ? upwards : downwards;
        if (!counted) {
            continue;
        }
        const float step = i == 1 ? 1.0f : -1.0f;
        tooth->setPositionY(tooth->getPositionY() + step);
        tooth->setTag(tooth->getTag() + 1);
        log("tag is =  %d", tooth->getTag());
        if (tooth->getTag() > 2) {
            play("Teeth Pick with plier.mp3");
            tooth->runAction(MoveBy::create(0.5f, Vec2(0, -1500 * DesignFactors::y())));
            heldPiece->setTag(kFree);
            handTool[kPliers]->setTexture("TeethView_UseTool3_Part2.png");
            tooth->setOpacity(kPulled);
            newTooth[i]->runAction(ScaleTo::create(0.3f, 1.0f));
            // The vibration and the action beside it both repeat forever, so they have to be ended
            // by hand.
            cat->stopAllActions();
            cat->clearTracks();
        }
        Sprite* hand = handTool[kPliers];
        hand->setPositionY(hand->getPositionY() + step);
        tipMarker->setPosition(hand->getPosition() +
                               Vec2(-70 * DesignFactors::x(), 160 * DesignFactors::y()));
    }
}

void Hospital_TeethView::drill() {
    if (toolInHand != kDrill || !dragging || !openMouth->isVisible()) {
        return;
    }
    // The first hole under the tip takes the frame; the sound runs on while the drill stays on
    // it and stops once the tip is on none.
    for (int i = 1; i <= 3; ++i) {
        Sprite* spot = drillSpot[i];
        if (!tipMeets(spot)) {
            continue;
        }
        drillParticle->setPosition(tipMarker->getPosition());
        // The delay serves as a timer for the sound: while it runs the sound is not started again,
        // and after 3.73 s on a hole it is.
        if (drillParticle->getNumberOfRunningActions() == 0) {
            toolSoundId = AudioEngine::getInstance()->playEffect("Teeth machine Hole Remove.mp3");
            drillParticle->runAction(DelayTime::create(3.73f));
        }
        wear(spot, particleLayer, tipMarker->getPosition());
        return;
    }
    shape::park(drillParticle);
    // Dropping the timer lets the sound start at once when the tip next meets a hole.
    drillParticle->stopAllActions();
    AudioEngine::getInstance()->stopEffect(toolSoundId);
}

void Hospital_TeethView::brush() {
    if (!openMouth->isVisible()) {
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        Sprite* spot = stain[i];
        if (!tipMeets(spot)) {
            // With the tip on stain 3, the particle is parked for 1 and 2, then set at the tip;
            // the return keeps 4 and 5 from parking it again.
            shape::park(brushParticle);
            continue;
        }
        brushParticle->setPosition(tipMarker->getPosition());
        if (brushParticle->getNumberOfRunningActions() == 0) {
            toolSoundId = AudioEngine::getInstance()->playEffect("Teeth brush.mp3");
            brushParticle->runAction(DelayTime::create(1.0f));
        }
        wear(spot, particleLayer, tipMarker->getPosition());
        return;
    }
}

// Flags are only set here, never cleared, so a task already marked as done stays done whatever its
// sprites show.
void Hospital_TeethView::testCompletion() {
    const auto all = [](const auto& sprites, int count, auto test) {
        for (int i = 1; i <= count; ++i) {
            if (!test(sprites[i])) {
                return false;
            }
        }
        return true;
    };
    if (all(dustPiece, 4, [](Sprite* s) { return !s->isVisible(); })) {
        toolDone[kPlucker] = true;
    }
    // The same limit as in suck, where a piece flies off once its tag passes 20.
    if (all(suctionPiece, 4, [](Sprite* s) { return s->getTag() > 20; })) {
        toolDone[kSuction] = true;
    }
    if (all(badTooth, 2, [](Sprite* s) { return s->getOpacity() <= kPulled; })) {
        toolDone[kPliers] = true;
    }
    if (all(drillSpot, 3, [](Sprite* s) { return s->getOpacity() == 0; })) {
        toolDone[kDrill] = true;
    }
    if (all(stain, 5, [](Sprite* s) { return s->getOpacity() == 0; })) {
        toolDone[kBrush] = true;
    }
}
