/*
 * Turns touches into the treatment steps and the balloon bonus. touchPoint serves the scene's own
 * children, such as the tube and the cotton, and legPoint what is matched inside the zoomed leg
 * layer. State numbers carry the play from one touch to the next: the tube is 1 in hand, 2 held at
 * the injury and 3 squeezed; the cotton is 1 in hand and 2 used; the cast is 1 while dragged.
 * Releases hand over to hide_object after a short delay.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/LoadingScene.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Label.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/InjuryArt.h"
#include "levels/injury_care/Playarea2.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

namespace {

struct CreamPlace {
    Vec2 snap, squeeze, cottonSlide;
    bool slides;
    float cottonTilt;
    Vec2 cottonSpot;
};
// In rows 1 to 4 the cotton's start at (1000, 510) plus its slide gives cottonSpot: for case 1,
// 1000 - 450 = 550 and 510 + 280 = 790. Changing the start or one of the two means changing the
// others.
const CreamPlace kCream[6] = {{},
                              {{476, 795}, {476, 695}, {-450, 280}, true, 20, {550, 790}},
                              {{444, 826}, {444, 726}, {-500, 280}, true, 20, {500, 790}},
                              {{328, 842}, {358, 742}, {-550, 300}, true, 0, {450, 810}},
                              {{200, 807}, {230, 707}, {-700, 260}, true, 0, {300, 770}},
                              {{162, 725}, {204, 644}, {}, false, 0, {377, 763}}};

const char* const kPrompts[5] = {"", "Tap on orange baloons", "Tap on skyblue baloons",
                                 "Tap on blue baloons", "Tap on pink baloons"};

// Bounding boxes are in the parent's space, so a and b have to be placed in the same space for the
// test to mean something.
bool meet(const Node* a, const Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

const CreamPlace& creamPlace() {
    return kCream[var_common >= 1 && var_common <= 5 ? var_common : 1];
}

}  // namespace

bool Playarea2::onTouchesBegan(Touch* touch, Event*) {
    if (leaving) {
        return true;
    }
    convertTouch(touch);
    const Vec2 legPoint = legLayer->convertTouchToNodeSpace(touch);
    // A press on the bar ends here, so it can't also take a tool or hit a balloon.
    if (pressTopBar()) {
        return true;
    }
    squeezeOrTakeCotton();
    hitBalloons();
    if (giveMeHand->getBoundingBox().containsPoint(touchPoint)) {
        startBonus();
    }
    if (boardsBuilt == 1) {
        ns2_hintObj->HideHint();
        board->touchBegan(touchPoint, legPoint);
    }
    return true;
}

// The open board lies over the bar. The presses are this scene's own.
bool Playarea2::pressTopBar() {
    return !board->isOpen() && shape::pressTopBar(touchPoint, {nullptr, prevButton, nextButton},
                                                  [this](Sprite* pressed) { leaveBy(pressed); });
}

void Playarea2::leaveBy(Sprite* pressed) {
    const bool next = pressed == nextButton;
    leaving = true;
    RunningLevel = next ? 8 : 6;
    if (isIphone5) {
        I5_Height = 44;
    }
    if (next) {
        whichLevel += 1;
    }
    AudioEngine::getInstance()->stopAllEffects();
    unscheduleUpdate();
    unscheduleAllCallbacks();
    // Also drops a pending endBonus, which waits in this node's actions. The button's bounce is
    // started afterwards, on the button itself.
    stopAllActions();
    Tap_Sound();
    pressed->runAction(Sequence::create(ScaleTo::create(0.5f, 0.8f), ScaleTo::create(0.5f, 1.0f)));
    Director::getInstance()->replaceScene(
        TransitionFade::create(0.5f, LoadingScene::createScene()));
}

void Playarea2::squeezeOrTakeCotton() {
    if (creamTube->getBoundingBox().containsPoint(touchPoint)) {
        // A touch on the tube ends here in the other states too, so cotton lying under it isn't
        // picked up.
        if (creamTubeState != 2) {
            return;
        }
        const CreamPlace& place = creamPlace();
        if (place.slides) {
            cotton->runAction(Sequence::create(
                DelayTime::create(0.8f), EaseBounceOut::create(MoveTo::create(
                                             1.0f, cotton->getPosition() + place.cottonSlide))));
            cotton->setRotation(place.cottonTilt);
        }
        creamTube->runAction(Sequence::create(MoveTo::create(0.5f, place.squeeze),
                                              MoveTo::create(0.3f, Vec2(134, 153)),
                                              RotateTo::create(0.2f, 0)));
        // The 0.8 seconds are the first two moves, 0.5 + 0.3, so the cream shows as the tube gets
        // back to (134, 153); the cotton's slide starts after the same delay.
        scheduleOnce(schedule_selector(Playarea2::hide_object), 0.8f);
        creamTubeState = 3;
        return;
    }
    if (cotton->getBoundingBox().containsPoint(touchPoint)) {
        cottonState = 1;
        ns2_hintObj->HideHint();
    }
}

void Playarea2::hitBalloons() {
    if (askedColour == 0) {
        return;
    }
    // The asked colour is checked first, then the other three in rising order: asked 3 gives 3, 1,
    // 2, 4.
    const int order[4] = {askedColour, askedColour == 1 ? 2 : 1, askedColour <= 2 ? 3 : 2,
                          askedColour <= 3 ? 4 : 3};
    for (int colour : order) {
        for (int n = 0; n < balloonCount[colour]; ++n) {
            // Looks up the tag that fly_bbl gave: the third balloon of colour 2 is 20002. The
            // loops don't stop at a hit, so overlapping balloons under the finger each react.
            Node* balloon = getChildByTag(10000 * colour + n);
            if (!balloon || !balloon->getBoundingBox().containsPoint(touchPoint)) {
                continue;
            }
            if (colour == askedColour) {
                AudioEngine::getInstance()->playEffect("Balloon_Popping.mp3");
                Animation* pop = Animation::create();
                pop->addSpriteFrameWithFile("bath_view_flying_ploping_bbl_0.png");
                pop->addSpriteFrameWithFile("bath_view_flying_ploping_bbl_1.png");
                pop->setDelayPerUnit(0.1f);
                balloon->runAction(Animate::create(pop));
            } else {
                balloonLabel->setPosition(384, 512);
                balloonLabel->setString("You Lose.......");
                balloonLabel->setTTFConfig(TTFConfig{"Cheesburger.ttf", 75});
                runAction(Sequence::create(DelayTime::create(2.0f),
                                           CallFunc::create([this] { Go_Home(); })));
            }
        }
    }
}

void Playarea2::startBonus() {
    // The low two bits give 0 to 3, so the colour is 1 to 4; 0 is left to mean that no bonus has
    // started.
    askedColour = static_cast<int>(Random::next() & 3u) + 1;
    balloonLabel = Label::createWithTTF(kPrompts[askedColour], "Cheesburger.ttf", 50, Size::ZERO,
                                        TextHAlignment::CENTER, TextVAlignment::TOP);
    balloonLabel->setPosition(384, 900);
    balloonLabel->setScale(1.0f);
    balloonLabel->setColor(Color3B(0, 0, 0));
    addChild(balloonLabel, 2000);
    balloonLabel->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 0.9f), ScaleTo::create(0.2f, 1.0f))));
    // Off screen, the hand can't be touched again, so the bonus starts once.
    giveMeHand->setPosition(20000, 20000);
    schedule(schedule_selector(Playarea2::fly_bbl), 0.9f);
    nailSurObj->ResetParticle(true, Vec2(384, 512), 1.0f);
    // At one balloon every 0.9 seconds, the twenty seconds give about 22.
    runAction(Sequence::create(DelayTime::create(static_cast<float>(kBonusSeconds)),
                               CallFunc::create([this] { endBonus(); })));
}

void Playarea2::fly_bbl(float) {
    static constexpr int kXs[4] = {140, 366, 520, 670};
    balloonX = kXs[Random::next() & 3u];
    const int colour = static_cast<int>(Random::next() & 3u) + 1;
    lastBalloonColour = colour;
    Sprite* balloon = Sprite::create(injury::numbered("bath_view_flying_bbl_%d.png", colour));
    balloon->setPosition(static_cast<float>(balloonX), -200);
    balloon->setScale(1.0f);
    // The count serves as the next free number and, once raised, as the bound hitBalloons loops
    // to. Steps of 10000 keep the colours' tags apart.
    balloon->setTag(10000 * colour + balloonCount[colour]);
    balloonCount[colour] += 1;
    addChild(balloon, 1000);
    balloon->runAction(RotateBy::create(10, (Random::next() & 1u) == 0 ? 360 : -360));
    // Climbs 1500 units in 7 seconds, about 214 a second; the turn lasts 10, so the balloon is
    // still turning when the climb ends.
    balloon->runAction(MoveTo::create(7, Vec2(static_cast<float>(balloonX), 1300)));
    lastBalloonColour = 0;
}

void Playarea2::endBonus() {
    // No new balloons come, but those in the air finish their flight under the popup, which has a
    // higher z.
    unschedule(schedule_selector(Playarea2::fly_bbl));
    endLevel(100000);
}

// After a wrong balloon the prompt alone tells; nothing follows.
void Playarea2::Go_Home() {}

void Playarea2::onTouchesMoved(Touch* touch, Event*) {
    if (leaving) {
        return;
    }
    convertTouch(touch);
    const Vec2 legPoint = legLayer->convertTouchToNodeSpace(touch);
    if (creamTubeState == 1) {
        moveTube(legPoint);
        // Once the tube has snapped, the same move must not go on to the cast or the board.
        if (creamTubeState == 2) {
            return;
        }
    } else if (cottonState == 1 && moveCotton()) {
        return;
    }
    if (castDragState == 1) {
        moveCast(legPoint);
    }
    board->touchMoved(touchPoint, convertToNodeSpace(Director::getInstance()->convertToGL(
                                      touch->getPreviousLocationInView())));
}

void Playarea2::moveTube(const Vec2& legPoint) {
    Hide_Setting();
    // creamIndicator stands where the last move left it, so the snap comes one move event after it
    // reaches the injury.
    if (meet(creamIndicator, injurySprite[var_common])) {
        Show_Setting();
        creamIndicator->setPosition(200000, 2e11f);
        creamTube->setPosition(touchPoint);
        creamTube->setPosition(creamPlace().snap);
        Show_Setting();
        creamTubeState = 2;
        return;
    }
    // Runs 10 right of and 130 above the finger, in leg space like the injury it is tested
    // against.
    creamIndicator->setPosition(legPoint + Vec2(10, 130));
    creamTube->setPosition(touchPoint);
}

bool Playarea2::moveCotton() {
    if (meet(cotton, creamBlob)) {
        Show_Setting();
        cotton->setPosition(creamPlace().cottonSpot);
        cottonState = 2;
        return true;
    }
    cotton->setPosition(touchPoint);
    return false;
}

void Playarea2::moveCast(const Vec2& legPoint) {
    Hide_Setting();
    Sprite* castInHand = board->castInHandSprite();
    castInHand->setPosition(legPoint);
    // Tested after the cast has moved, unlike the tube, so it lands in the same event that brings
    // it over the broken nail.
    if (!meet(brokenNailSprite[var_common], castInHand)) {
        return;
    }
    Show_Setting();
    injurySprite[var_common]->setPosition(20000, 20000);
    castItem->setEnabled(false);
    AudioEngine::getInstance()->playEffect("plaster_voice.mp3");
    var_CB_plaster = 1;
    // Hidden whatever the cream's state, since the cast can be laid first.
    cotton->setVisible(false);
    creamBlob->setVisible(false);
    Sprite* castOnLeg = board->castOnLegSprite();
    castOnLeg->setVisible(true);
    injury::setButtonImage(castItem, "iteam_btn_12.png");
    castItem->runAction(injury::buttonBounce());
    castDragState = 0;
    castInHand->setPosition(5456454, 545454);
    ns2_hintObj->BlinkHint(castOnLeg->getPosition() + Vec2(130, 0), 0);
}

void Playarea2::onTouchesEnded(Touch* touch, Event*) {
    if (leaving) {
        return;
    }
    convertTouch(touch);
    logTouchPoint();
    board->touchEnded();
    Show_Setting();
    if (creamTubeState == 1) {
        creamTube->runAction(MoveTo::create(0.3f, Vec2(134, 153)));
        creamItem->setVisible(true);
        // These 0.2 seconds plus the 0.1 in hide_object make the 0.3 that the move back takes, so
        // the tube is parked as it arrives.
        scheduleOnce(schedule_selector(Playarea2::hide_object), 0.2f);
    } else if (cottonState == 2) {
        castItem->setEnabled(true);
        scheduleOnce(schedule_selector(Playarea2::hide_object), 0.2f);
    } else if (castDragState == 1) {
        board->disarmScissor();
        board->castInHandSprite()->runAction(MoveTo::create(0.3f, Vec2(472, 451)));
        scheduleOnce(schedule_selector(Playarea2::hide_object), 0.2f);
    }
    starParticle->setPosition(2000000, 200000);
}

void Playarea2::zoom_out_method(float) {
    // Two separate actions run side by side, so the shrinking and the moving both end after one
    // second.
    legLayer->runAction(ScaleTo::create(1.0f, 1.0f));
    legLayer->runAction(MoveTo::create(1.0f, Vec2(10, 0.1f)));
}
