/*
 * Runs the teeth station, where tools are dragged from the panel to the cat's mouth. Two of the
 * five tasks are drawn as done at the start, and the dirt belonging to them is shrunk away while
 * the mouth is built. Moves decide whether the mouth opens or the cat refuses, then work the tool,
 * while update runs the drill and watches toolDone. When all five entries are true, finishStation
 * marks the station as done and returns to a new hub. The cat's opacity doubles as a flag that
 * tells whether it is at rest.
 */
#include "levels/pet_hospital/Hospital_TeethView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/math/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionCrossFade.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SkeletonSprite.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// These tables hold places in the open mouth picture's own points. Entry 0 is a filler in each, as
// pieces are counted from 1.
constexpr Vec2 kDust[5] = {{0, 0}, {145, 64}, {86, 92}, {178, 121}, {225, 100}};
constexpr Vec2 kSuctionPlaces[5] = {{0, 0}, {239, 62}, {120, 29}, {69, 144}, {162, 151}};
constexpr Vec2 kBadTooth[3] = {{0, 0}, {85, 39}, {202, 149}};
constexpr Vec2 kNewTooth[3] = {{0, 0}, {86, 18}, {201, 166}};
constexpr Vec2 kDrillSpot[4] = {{0, 0}, {110, 147}, {223, 137}, {180, 35}};
constexpr Vec2 kStain[6] = {{0, 0}, {225, 49}, {239, 59}, {173, 149}, {140, 150}, {85, 136}};
// Pictures of the tools in the hand, by tool number. Those of tools 1 and 3 are also the ones
// onTouchesEnded puts back when a grip is given up.
constexpr const char* kHandPictures[6] = {"",
                                          "TeethView_UseTool1_Part1.png",
                                          "TeethView_UseTool2.png",
                                          "TeethView_UseTool3_Part2.png",
                                          "TeethView_UseTool4.png",
                                          "TeethView_UseTool5.png"};
// The mouth's box in the layer's points: a tool that meets it opens the mouth.
const Rect kMouth(481, 254, 350, 300);

}  // namespace

Hospital_TeethView* Hospital_TeethView::create() {
    return createAutoreleased<Hospital_TeethView>();
}

Scene* Hospital_TeethView::createScene() {
    return createSceneWith(create());
}

bool Hospital_TeethView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);

    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 1000);
    addTopBar(135, 264, 958, 950 + 2.5f * h, 1.26f);
    hintSprite = Sprite::create("teeth_view_hint_1.png");
    hintSprite->setPosition(155, 401);
    hintSprite->setVisible(false);
    addChild(hintSprite, 5);

    // Two of the five tasks count as done: the plucker's or the suction's, and the drill's or
    // the brush's.
    const int first = 1 + static_cast<int>(Random::next() & 1u);
    // The first draw gives 1 or 2 and the second 4 or 5, so the two never meet and task 3 is left
    // to do each time. Low bits 0 and 1 give 1 and 5, leaving 2, 3 and 4.
    const int second = 4 + static_cast<int>(Random::next() & 1u);
    // Must be set before buildMouth, which reads toolDone to decide which dirt to shrink away.
    toolDone[first] = true;
    toolDone[second] = true;

    // Comes before buildMouth too, because the open mouth is attached to this layer's cat.
    catLayer = HUDLayer::create();
    addChild(catLayer, 1);
    SkeletonAnimation* cat = catLayer->cat;
    cat->setTag(10);
    catLayer->popup->setOpacity(HUDLayer::kOff);
    HUDLayer::setCurrentState("sad");
    cat->setScale(4.6f);
    cat->setPosition(666 * fx, -1916);
    catLayer->setDressup();
    ShowSlotSubStr(cat, "apron");
    buildMouth();

    background = Sprite::create("Hospital_TeethView_BG.png");
    background->setPosition(shape::design(548, 381));
    background->setScale(fx, fy);
    addChild(background, 0);
    buildPanel();

    hubButton = Sprite::create("level_back.png");
    hubButton->setScale(1.26f * DesignFactors::mean());
    hubButton->setPosition(132 * fx, 814 * fy + 2.6f * h);
    addChild(hubButton, 100);

    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    createKeyListener(2.0f);
    createTouchListener();
    // Asks the engine to call update on each frame, which keeps the drill going and looks for the
    // end of the station.
    scheduleUpdate();

    placeSqueezed();
    // Replaces the scale of (fx, fy) set earlier on both sprites, so it has to follow buildPanel.
    // On isIphone5 only the height is then stretched further, to 1.56.
    background->setScale(1.26f);
    toolPanel->setScale(1.26f);
    if (isIphone5) {
        background->setScaleY(1.56f);
        toolPanel->setScaleY(1.56f);
    }
    return true;
}

// Everything inside the mouth is a child of openMouth, so showing or hiding that one sprite does
// the same for teeth, dirt and stains. Pieces of a task already done are still created, at scale
// 0, so their array slots are never null.
void Hospital_TeethView::buildMouth() {
    openMouth = SkeletonSprite::create("TeethView_OpenMouth1.png", catLayer->cat);
    openMouth->AttachBone("eye open shadow", 0, -32);
    openMouth->CanUpdateScaling(false);
    openMouth->CanUpdateRotation(false);
    openMouth->setScale(0.3f);
    openMouth->setVisible(false);
    const Size size = openMouth->getContentSize();
    mouthInner = createSprite(openMouth, "TeethView_OpenMouth2.png",
                              Vec2(size.width / 2, size.height / 2), 2);
    // The mouth brings its own nose, because openTheMouth hides the skeleton's.
    noseOverlay = createSprite(openMouth, "Hospital_TeethView_Char1_nose.png", Vec2(130, 196), 2);

    for (int i = 1; i <= 4; ++i) {
        dustPiece[i] = createSprite(openMouth, getFormatedString("TeethView_Tool1_Dirt%d.png", i),
                                    kDust[i], 1);
        suctionPiece[i] = createSprite(
            openMouth, getFormatedString("TeethView_Tool2_Dirt%d.png", i), kSuctionPlaces[i], 1);
        // The loop runs to 4 for dust, suction pieces and stains, but there are only two teeth to
        // replace and three spots to drill.
        if (i <= 2) {
            badTooth[i] = createSprite(
                openMouth, getFormatedString("TeethView_Tool3_Dirt%d.png", i), kBadTooth[i], 0);
            newTooth[i] =
                createSprite(openMouth, getFormatedString("TeethView_OpenMouth_Teeth%d.png", i),
                             kNewTooth[i], 0);
            // The new teeth start flat, with no height, so they can't be seen yet.
            newTooth[i]->setScaleY(0);
        }
        if (i <= 3) {
            drillSpot[i] = createSprite(openMouth, "TeethView_Tool4_Dirt.png", kDrillSpot[i], 1);
            if (toolDone[kDrill]) {
                drillSpot[i]->setScale(0);
            }
        }
        stain[i] = createSprite(openMouth, getFormatedString("TeethView_Tool5_Dirt%d.png", i),
                                kStain[i], 0);
        if (toolDone[kPlucker]) {
            dustPiece[i]->setScale(0);
        }
        if (toolDone[kSuction]) {
            suctionPiece[i]->setScale(0);
        }
        if (toolDone[kBrush]) {
            stain[i]->setScale(0);
        }
    }
    // The fifth stain lies outside the loop, whose other sets end at 4 or sooner.
    stain[5] = createSprite(openMouth, "TeethView_Tool5_Dirt5.png", kStain[5], 0);
    if (toolDone[kBrush]) {
        stain[5]->setScale(0);
    }
    // Stretching a tooth in height now keeps its root in place: tooth 1, in the lower part of the
    // picture, grows up from its bottom edge, and tooth 2, in the upper part, grows down from its
    // top edge.
    newTooth[1]->setAnchorPoint(Vec2(0.5f, 0));
    newTooth[2]->setAnchorPoint(Vec2(0.5f, 1));
    // Where onTouchesEnded puts a tooth that is let go half pulled.
    toothRestPos[1] = Vec2(143, 47);
    toothRestPos[2] = Vec2(215, 180);
}

// Gives each tool two sprites: the icon that slides up with the panel, and the larger picture for
// the hand, which stays parked until the tool is used.
void Hospital_TeethView::buildPanel() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    toolPanel = Sprite::create("TeethView_Panel.png");
    toolPanel->setScale(fx, fy);
    toolPanel->setPosition(549 * fx, isIphone5 ? -990 : -839);
    addChild(toolPanel, 2);
    constexpr Vec2 kHomes[6] = {{0, 0}, {190, 43}, {329, -1}, {535, 33}, {696, 34}, {876, 34}};
    // Makes a new sequence on each call, since an action can drive only one sprite at a time. The
    // panel and the five icons therefore move in step, each with its own.
    const auto slideUp = [fy] {
        return Sequence::create(DelayTime::create(0.3f), MoveBy::create(0.5f, Vec2(0, 800 * fy)),
                                nullptr);
    };
    for (int t = kPlucker; t <= kBrush; ++t) {
        toolHome[t] = Vec2(kHomes[t].x * fx, kHomes[t].y * fy - 3 * h);
        panelTool[t] = Sprite::create(getFormatedString("TeethView_Panel_Tool%d.png", t));
        panelTool[t]->setScale(1.26f * fx, 1.26f * fy);
        // The icons start 800 below their homes. With both factors at 1 and h at 0, tool 3 begins
        // at (535, -767) and the slide of 800 brings it to (535, 33).
        panelTool[t]->setPosition(toolHome[t] - Vec2(0, 800));
        addChild(panelTool[t], 10);
        handTool[t] = Sprite::create(kHandPictures[t]);
        handTool[t]->setScale(fx, fy);
        shape::park(handTool[t]);
        addChild(handTool[t], 11);
        panelTool[t]->runAction(slideUp());
    }
    toolPanel->runAction(slideUp());

    tipMarker = Sprite::create("TeethView_Tool4_Dirt.png");
    tipMarker->setScale(1.5f * fx, 1.5f * fy);
    shape::park(tipMarker);
    tipMarker->setVisible(false);
    addChild(tipMarker, 100);
    heldPiece = Sprite::create("TeethView_Tool4_Dirt.png");
    heldPiece->setScale(fx, fy);
    shape::park(heldPiece);
    addChild(heldPiece, 10);
    brushParticle =
        shape::addBurst(this, "BrushParticle.plist", shape::kParked, 10, DesignFactors::mean());
    drillParticle =
        shape::addBurst(this, "TeethParticle.plist", shape::kParked, 10, DesignFactors::mean());
}

// Only engine actions count here. While one runs on the cat, onTouchesMoved neither opens nor
// closes the mouth nor makes the cat refuse.
bool Hospital_TeethView::catIsIdle() const {
    return catLayer->cat->getNumberOfRunningActions() == 0;
}

// Setting the opacity to kOff marks the cat as busy, so further moves inside the mouth's box don't
// restart the animation and its sound. closeTheMouth sets it back to kOn.
void Hospital_TeethView::openTheMouth() {
    SkeletonAnimation* cat = catLayer->cat;
    HideSlot(cat, "Char1_nose");
    openMouth->setVisible(true);
    cat->setOpacity(HUDLayer::kOff);
    cat->clearTracks();
    cat->setAnimation(1, "Teeth_View_Open_Mouth", true);
    AudioEngine::getInstance()->playEffect("Cat_Teeth_View_Open_Mouth.mp3");
}

// Undoes openTheMouth step by step and also ends a refusal. It may be called when the mouth is
// already closed, as happens on moves away from the mouth.
void Hospital_TeethView::closeTheMouth() {
    SkeletonAnimation* cat = catLayer->cat;
    ShowSlot(cat, "Char1_nose");
    openMouth->setVisible(false);
    cat->setOpacity(HUDLayer::kOn);
    cat->clearTracks();
    HUDLayer::setCurrentState("sad");
}

bool Hospital_TeethView::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    // One touch leaves the station at most once: a top button ends it here.
    if (pressWayOut(touchPoint)) {
        return true;
    }
    // Looks at the icons in the panel, not at the pictures for the hand, and takes the first one
    // hit.
    for (int t = kPlucker; t <= kBrush; ++t) {
        if (panelTool[t]->getBoundingBox().containsPoint(touchPoint)) {
            TapButtonSound();
            toolInHand = t;
            break;
        }
    }
    return true;
}

void Hospital_TeethView::onTouchesMoved(Touch* touch, Event*) {
    // The previous point goes through the same conversion into this layer's points as the present
    // one, so that their heights can be compared below.
    const Vec2 previous = convertToNodeSpace(
        Director::getInstance()->convertToGL(touch->getPreviousLocationInView()));
    convertTouch(touch);
    dragging = true;
    if (toolInHand == 0) {
        return;
    }
    showButtons(false);
    // This comes before placeTool, so the box tested is where the tool stood after the last move.
    // On the first move of a drag it is still parked, and the mouth stays closed.
    if (catIsIdle()) {
        if (handTool[toolInHand]->getBoundingBox().intersectsRect(kMouth)) {
            // A task still to do opens the mouth, but only from rest. A finished one leaves it
            // closed and so falls through to the refusal below.
            if (!toolDone[toolInHand] && catLayer->cat->getOpacity() == HUDLayer::kOn) {
                openTheMouth();
            }
            // The cat refuses once per drag, even if the tool leaves the mouth and comes back;
            // onTouchesEnded allows it again.
            if (!noShown && !openMouth->isVisible()) {
                SkeletonAnimation* cat = catLayer->cat;
                cat->setOpacity(HUDLayer::kOff);
                cat->clearTracks();
                cat->setAnimation(1, "No", false);
                noShown = true;
                AudioEngine::getInstance()->playEffect("Cat_No.mp3");
            }
        } else {
            // Off the mouth the cat goes back to rest, which lets the next entry open the mouth
            // again.
            closeTheMouth();
            testCompletion();
        }
    }
    // Height grows upwards: a move from y 300 to 310 is upwards. A purely sideways move is
    // neither, so both are false.
    const bool upwards = previous.y < touchPoint.y;
    const bool downwards = previous.y > touchPoint.y;
    placeTool();
    // The drill has no case here because update calls drill() on each frame, which lets it work
    // without the finger moving.
    switch (toolInHand) {
        case kPlucker:
            pluck();
            break;
        case kSuction:
            suck(upwards, downwards);
            break;
        case kPliers:
            pull(upwards, downwards);
            break;
        case kBrush:
            brush();
            break;
        default:
            break;
    }
}

void Hospital_TeethView::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    showButtons(true);
    dragging = false;
    hintSprite->setVisible(false);
    if (toolInHand != 0) {
        // Kept in a local for the whole clean-up, which ends by clearing toolInHand.
        const int t = toolInHand;
        testCompletion();
        closeTheMouth();
        shape::park(tipMarker);
        noShown = false;
        // Tag 10 means the plucker still holds something. It drops far below the screen, and the
        // tag and the plucker's picture go back to empty.
        if (t == kPlucker && heldPiece->getTag() == 10) {
            heldPiece->setTag(1);
            heldPiece->runAction(
                MoveTo::create(0.7f, Vec2(heldPiece->getPositionX(), -90000 * DesignFactors::y())));
            handTool[kPlucker]->setTexture("TeethView_UseTool1_Part1.png");
        }
        // The hand picture flies to the panel in 0.2 seconds and is then parked, and the icon
        // appears after the same time in its place.
        handTool[t]->runAction(Sequence::create(MoveTo::create(0.2f, toolHome[t]),
                                                Place::create(shape::kParked), nullptr));
        panelTool[t]->runAction(Sequence::create(DelayTime::create(0.2f), Show::create(), nullptr));
        AudioEngine::getInstance()->playEffect("Tool back.mp3");
        if (t == kPliers) {
            for (int i = 1; i <= 2; ++i) {
                // An opacity of 250 looks almost the same as 255 and marks the tooth being pulled.
                // Such a tooth goes back to its resting place with its marks cleared, so that
                // pulling starts afresh.
                if (badTooth[i]->getOpacity() == 250) {
                    badTooth[i]->setPosition(toothRestPos[i]);
                    heldPiece->setTag(1);
                    handTool[kPliers]->setTexture("TeethView_UseTool3_Part2.png");
                    badTooth[i]->setOpacity(255);
                    badTooth[i]->setTag(1);
                    // With its actions stopped the cat counts as idle again, so the next drag can
                    // open the mouth.
                    catLayer->cat->stopAllActions();
                    catLayer->cat->clearTracks();
                    break;
                }
            }
        }
        // The drill's sound and sparks would go on after the lift, so they are stopped by hand.
        if (t == kDrill) {
            drillParticle->stopAllActions();
            shape::park(drillParticle);
            AudioEngine::getInstance()->stopEffect(toolSoundId);
        }
        if (t == kBrush) {
            shape::park(brushParticle);
        }
        toolInHand = 0;
    }
    logTouchPoint();
}

void Hospital_TeethView::update(float) {
    drill();
    // Two entries were true from the start, so three finished tasks lead here. Without stationDone
    // each later frame would finish the station again and start another change of scene.
    if (!stationDone && toolDone[1] && toolDone[2] && toolDone[3] && toolDone[4] && toolDone[5]) {
        finishStation();
    }
}

// Sets both flags at once but leaves 2 seconds for the happy cat and the particles. The hub is
// created inside the callback, so it is built after the station is marked as done.
void Hospital_TeethView::finishStation() {
    catLayer->stopAllActions();
    catLayer->RunAnimation(0, 5, "Happy_1");
    particleLayer->ResetParticle(true, Vec2(512, 384), 0.4f);
    stationDone = true;
    Is_Hospital_View_Done[1] = true;
    background->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] {
                                               leaveTo(TransitionCrossFade::create(
                                                   0.6f, Hospital_MainView::createScene()));
                                           }),
                                           nullptr));
}

void Hospital_TeethView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        backKeyToHub();
    }
}
