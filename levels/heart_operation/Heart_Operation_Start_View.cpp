/*
 * Sets up the vessel repair and later hands over to the bandaging. The repair pictures lie in
 * contentLayer at z 21, the bandaging layer waits in bandageHolder at z 20, and the hint layer at
 * 50 covers both. init puts the step flags in their starting state, with the first clamp as the
 * one enabled tool, and the touch methods carry them on from there. Scene_Replace, scheduled after
 * the last ointment pass, shrinks the one layer away and brings the other to full size.
 */
#include "levels/heart_operation/Heart_Operation_Start_View.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Both pointers are set by init and belong to the layer tree, so they refer to the children of the
// layer initialised last.
HintAnimation* hint_hearStart = nullptr;
Bandage_Common_View* bandage_hearStart = nullptr;

namespace {

// A picture of the content layer at a position, scale (sx, sy), added at z.
Sprite* addPicture(Node* parent, const char* file, const Vec2& position, int z, float sx,
                   float sy) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    sprite->setScale(sx, sy);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

Heart_Operation_Start_View* Heart_Operation_Start_View::create() {
    return createAutoreleased<Heart_Operation_Start_View>();
}

Scene* Heart_Operation_Start_View::createScene() {
    return createSceneWith(create());
}

bool Heart_Operation_Start_View::init() {
    if (!Layer::init()) {
        return false;
    }
    // onTouchesBegan refuses presses as long as this is true.
    TouchManage = true;
    scheduleOnce(schedule_selector(Heart_Operation_Start_View::TouchManageFalse), 2.0f);
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    scheduleOnce(schedule_selector(Heart_Operation_Start_View::Start_Vocal), 1.0f);
    scheduleOnce(schedule_selector(Heart_Operation_Start_View::EnabledKeyBack), 1.0f);
    Touch_Disable();

    contentLayer = Layer::create();
    contentLayer->setPosition(0, 0);
    contentLayer->setScale(1.0f, 1.0f);
    bandageHolder = Layer::create();
    bandageHolder->setPosition(0, 0);
    bandageHolder->setScale(0);
    // Its listener and timers run from now on, at scale 0 until the hand-over.
    bandage_hearStart = Bandage_Common_View::create();
    bandageHolder->addChild(bandage_hearStart, 50);
    addChild(contentLayer, 21);
    addChild(bandageHolder, 20);
    hint_hearStart = HintAnimation::create();
    addChild(hint_hearStart, 50);

    const shape::TopButtons buttons = shape::addTopButtons(contentLayer, 969, true);
    levelButton = buttons.level;
    prevButton = buttons.prev;
    nextButton = buttons.next;
    if (isIphone5) {
        for (Sprite* button : {levelButton, prevButton, nextButton}) {
            button->setScaleY(0.8f);
        }
    }
    // The scissors need two placements, and this flag makes the first pick aim at the upper one.
    // It turns false once that placement is made.
    firstPlacementPending = true;
    // Flags are stored at tool number - 1. Each finished step clears its own flag and sets the
    // next, so this single entry starts the whole chain.
    toolEnabled[kClamp1 - 1] = true;
    // Needs contentLayer as the parent and must come before the touch listener, as the touch
    // methods use these sprites without a check.
    createPictures();

    holdInputFor(3.0f);
    addTouchListener();
    return true;
}

void Heart_Operation_Start_View::createPictures() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    Node* c = contentLayer;
    const auto at = shape::design;

    bgSprite = addPicture(c, "Heart_Operation_Start_View_Ipad_Bg.png", at(384, 512), 0, fx, fy);
    panelSprite = addPicture(c, "heartsurgery_startView_Panel.png", at(384, 151), 5, fx, fy);
    heartSprite = addPicture(c, "Heart_View_Start_Heart.png", at(383, 734), 2, fx, fy);
    // Swells by 2 % and back in 1.6 seconds, for as long as the layer runs.
    heartSprite->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.8f, 1.02f * fx, 1.02f * fy), ScaleTo::create(0.8f, fx, fy), nullptr)));
    vesselPipe2 =
        addPicture(c, "heart_view_heartpipe2.png", Vec2(517 * fx + 2500, 809 * fy), 2, fx, fy);
    cutVessel = addPicture(c, "Heart_View_Start_Heart_pipe_Cut.png", at(382, 734), 4, fx, fy);
    fullVessel = addPicture(c, "Heart_View_Start_Heart_pipe_full1.png",
                            Vec2(382 * fx + 2500, 734 * fy), 2, fx, fy);
    // The piece to be cut out. Tool3_Complete hides it, and the new tube is later set at almost
    // the same spot, (469, 613).
    vesselPiece = addPicture(c, "Heart_View_Start_Heart_pipe_Cut_2.png",
                             Vec2(463 * fx, 602 * fy + 10), 4, fx, fy);
    clampTool1 = addPicture(c, "scissor-with-shadow.png", at(74, 221), 6, sm, sm);
    // Pulse and full opacity are just the look of the tool on offer; here toolEnabled decides
    // whether a press counts.
    clampTool1->runAction(shape::scalePulse(0.5f, 0.95f * sm, sm));
    clampTool2 = addPicture(c, "scissor-with-shadow.png", at(166, 223), 8, sm, sm);
    clampTool2->setOpacity(150);
    scissorsTool = addPicture(c, "HeartscissorshadowShadow.png", at(326, 222), 10, sm, sm);
    scissorsTool->setOpacity(150);
    newTubeTool = addPicture(c, "Heartzoompipeshadow.png", at(476, 221), 7, fx, fy);
    // Flip and rotation belong to the sprite, not to its texture, so they stay when moveNewTube
    // changes the picture during the drag.
    newTubeTool->setFlippedX(true);
    newTubeTool->setRotation(40);
    newTubeTool->setOpacity(150);
    ointmentTool = addPicture(c, "phase4_Tube.png", at(619, 232), 6, fx, fy);
    ointmentTool->setOpacity(150);

    struct Placed {
        Sprite** field;
        const char* file;
        float x, y;
        int z;
        float rotation;
    };
    // Each instrument is a pair: one half at z 3 goes behind the vessel, which is at 4, and the
    // other at 4 or 7 goes in front, so it seems to grip the vessel. The table is built on each
    // call because it holds addresses of this object's fields.
    const Placed placed[] = {
        {&placedClamp2A, "Heart_View_Start_Scissors_02.png", 400, 727, 4, 23.49f},
        {&placedClamp2B, "Heart_View_Start_Scissors_01.png", 403, 716, 3, 51.28f},
        {&placedClamp1A, "Heart_View_Start_Scissors_02.png", 383, 527, 4, 6.56f},
        {&placedClamp1B, "Heart_View_Start_Scissors_01.png", 383, 512, 3, 34.16f},
        {&placedScissorsFront, "Heart_View_Start_scissors_front_Cut_heart01.png", 538, 648, 7, 0},
        {&placedScissorsBack, "Heart_View_Start_scissors_front_Cut_heart.png", 539, 649, 3, 0},
    };
    // Writes each new sprite into its field through the stored pointer. The sprites start hidden,
    // but their bounding boxes still exist, so a touch test on them also needs a state flag.
    for (const Placed& p : placed) {
        *p.field = addPicture(c, p.file, at(p.x, p.y), p.z, sm, sm);
        (*p.field)->setRotation(p.rotation);
        (*p.field)->setVisible(false);
    }
    cutPart1 = addPicture(c, "Heart_View_Start_Heart_pipe_cut_siger_part.png",
                          Vec2(524 * fx + 2500, 856 * fy), 6, sm, sm);
    cutPart2 = addPicture(c, "Heart_View_Start_Heart_pipe_cut_siger_part.png",
                          Vec2(294 * fx + 2500, 813 * fy), 6, fx, fy);
    cutPart2->setRotation(205);
    ointmentSpread = addPicture(c, "Heart_View_Start_Spread_Tube.png", at(454, 556), 5, sm, sm);
    // Present from the start but transparent; the ointment passes fade it in and out.
    ointmentSpread->setOpacity(0);
    hintPicture = addPicture(c, "Heart_Operation_Start_View_hit_1.png",
                             Vec2(94 * fx, 898 * fy - 100), 50, fx, fy);
    hintPicture->setVisible(false);
}

void Heart_Operation_Start_View::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("");
}

void Heart_Operation_Start_View::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

void Heart_Operation_Start_View::appre() {
    // Uses the same voiceBusy flag as the voice lines in pickTool, so praise and instructions
    // share one gate.
    shape::playPraise(this, voiceBusy);
}

void Heart_Operation_Start_View::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Also drops a pending Scene_Replace or ointment timer, so no later step runs once the player
    // leaves.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}

void Heart_Operation_Start_View::Scene_Replace(float) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(false);
        // Hiding alone would not last, because the end of a touch makes the buttons visible again;
        // parked, they stay out of view even then.
        shape::park(button);
    }
    contentLayer->runAction(ScaleTo::create(0.7f, 0));
    // The holder jumps from 0 to 2.5 at once, behind the repair layer, which needs 0.7 s to
    // vanish. After 0.4 s it shrinks to 1 and is in place at 1.1 s, so the two movements overlap
    // by 0.3 s.
    bandageHolder->setScale(2.5f, 2.5f);
    bandageHolder->runAction(
        Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.7f, 1.0f, 1.0f), nullptr));
}
