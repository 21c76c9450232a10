// The vessel repair's five tools: picks with their gated voice lines, the drags onto the ring,
// the two scissor placements and their cut taps, the new tube, the two ointment passes and the
// way a tool let go short of its target goes home.
#include <algorithm>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_operation/Heart_Operation_Start_View.h"
#include "toolkit/HintAnimation.h"

using namespace engine;

namespace {

void play(const char* file) {
    AudioEngine::getInstance()->playEffect(file);
}

ActionInterval* easeHome(float seconds, const Vec2& home) {
    // EaseBackOut runs slightly past the goal and settles back, so the tool seems to snap into its
    // place.
    return EaseBackOut::create(MoveTo::create(seconds, home));
}

Vec2 panelPlace(int tool) {
    // The same places as in createPictures, in the order of the Tool enum; a tool moved there has
    // to be moved here as well. Tool 4 reads entry 3, (476, 221).
    constexpr float kPlaces[][2] = {{74, 221}, {166, 223}, {326, 222}, {476, 221}, {619, 232}};
    return shape::design(kPlaces[tool - 1][0], kPlaces[tool - 1][1]);
}

}  // namespace

void Heart_Operation_Start_View::setTopButtonsVisible(bool visible) {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(visible);
    }
}

void Heart_Operation_Start_View::hintPictureOff() {
    hintPicture->setVisible(false);
    // The growth started by pickTool must end before the scale is set, or it would go on and bring
    // the picture back up. Scale 0 lets the next pick grow it from nothing.
    hintPicture->stopAllActions();
    hintPicture->setScale(0);
}

void Heart_Operation_Start_View::burst(float x, float y) {
    shape::addBurst(this, "ToolCompleteParticle.plist", shape::design(x, y), 500,
                    DesignFactors::mean());
    play("particle 1.mp3");
}

bool Heart_Operation_Start_View::meetsRing(const Sprite* tool) const {
    // The ring is wherever the last RoundHint put it, so one test serves different steps. Upright
    // boxes are compared, not outlines.
    return tool->getBoundingBox().intersectsRect(hint_hearStart->ring->getBoundingBox());
}

bool Heart_Operation_Start_View::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    if (TouchManage) {
        // A refused press brings no moves and no end for that touch, so no tool can be half picked
        // up.
        return false;
    }
    // The top bar comes first, so a button wins over a tool lying under the same point.
    if (shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton})) {
        return true;
    }
    // In the order of the enum, so that tool - 1 selects the sprite as well as its flags.
    Sprite* tools[] = {clampTool1, clampTool2, scissorsTool, newTubeTool, ointmentTool};
    for (int tool = kClamp1; tool <= kOintment; ++tool) {
        if (toolEnabled[tool - 1] && tools[tool - 1]->getBoundingBox().containsPoint(touchPoint)) {
            pickTool(tool);
            return true;
        }
    }
    // A tap on the placed scissors cuts when a cut is armed. The flags are needed because the
    // sprite keeps its box while hidden.
    if (placedScissorsFront->getBoundingBox().containsPoint(touchPoint)) {
        if (firstCutArmed) {
            firstCut();
        } else if (secondCutArmed) {
            secondCut();
        }
    }
    return true;
}

void Heart_Operation_Start_View::pickTool(int tool) {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const char* voices[] = {"be careful.mp3", "be careful.mp3",
                            "be careful when you make a cut.mp3", nullptr,
                            "apply some ointment.mp3"};
    const char* voice = voices[tool - 1];
    // The table has a null for the new tube, which must be replaced before the voice is played;
    // the low bit of a random number picks one of two lines.
    if (tool == kNewTube) {
        voice = (Random::next() & 1u) ? "lets place a small tube.mp3" : "put the new tube.mp3";
    }
    shape::playGatedVoice(this, voiceBusy, voice);
    Tap_Sound();
    const char* pictures[] = {nullptr, nullptr, "Heart_Operation_Start_View_hit_2.png",
                              "Heart_Operation_Start_View_hit_3.png",
                              "Heart_Operation_Start_View_hit_4.png"};
    // The clamps have no entry and keep the texture the hint was created with, as they are the
    // first two tools.
    if (pictures[tool - 1]) {
        hintPicture->setTexture(pictures[tool - 1]);
    }
    hintPicture->setVisible(true);
    hintPicture->stopAllActions();
    hintPicture->runAction(EaseSineIn::create(ScaleTo::create(0.3f, fx, fy)));
    Sprite* tools[] = {clampTool1, clampTool2, scissorsTool, newTubeTool, ointmentTool};
    // Ends the pulse and any move home that is still running, since both would pull against the
    // drag.
    tools[tool - 1]->stopAllActions();
    tools[tool - 1]->setScale(sm);
    toolInHand[tool - 1] = true;

    Vec2 ring;
    switch (tool) {
        case kClamp1:
            ring = shape::design(450, 533);
            break;
        case kClamp2:
            ring = shape::design(464, 719);
            break;
        case kScissors:
            // The first placement is aimed at (471, 661). Once it is made, a new pick leads to the
            // second at (457, 558).
            ring = firstPlacementPending ? shape::design(471, 661) : shape::design(457, 558);
            break;
        case kNewTube:
            ring = shape::design(469, 610);
            break;
        default:
            // Armed by the end of the first pass. The same smear sprite is moved and turned here
            // for the second pass, before it is faded in again.
            if (ointmentPass2Armed) {
                ointmentSpread->setPosition(shape::design(473, 663));
                ointmentSpread->setRotation(210);
                ring = shape::design(473, 664);
            } else {
                ring = shape::design(457, 560);
            }
            break;
    }
    hint_hearStart->RoundHint(ring, 0);
}

void Heart_Operation_Start_View::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    // Finds the first tool in hand; index 2, for example, is tool 3, the scissors. A tool that
    // reaches its target clears its flag, so the rest of that drag ends here without effect.
    const auto held = std::find(toolInHand.begin(), toolInHand.end(), true);
    if (held == toolInHand.end()) {
        return;
    }
    setTopButtonsVisible(false);
    const int tool = static_cast<int>(held - toolInHand.begin()) + 1;
    switch (tool) {
        case kClamp1:
        case kClamp2:
            moveClamp(tool);
            break;
        case kScissors:
            moveScissors();
            break;
        case kNewTube:
            moveNewTube();
            break;
        default:
            moveOintment();
            break;
    }
}

void Heart_Operation_Start_View::moveClamp(int tool) {
    const float sm = DesignFactors::mean();
    const bool first = tool == kClamp1;
    Sprite* clamp = first ? clampTool1 : clampTool2;
    clamp->setLocalZOrder(first ? 10 : 15);
    // Held 60 design units above the touch point, so contact with the ring is judged from there
    // and not from the finger.
    clamp->setPosition(touchPoint.x, touchPoint.y + 60 * DesignFactors::y());
    if (!meetsRing(clamp)) {
        return;
    }
    appre();
    hint_hearStart->HideRoundHint();
    play("scissor pick.mp3");
    clamp->setVisible(false);
    // Stays far outside, hidden, until moveNewTube takes the clamps off again.
    clamp->setPosition(10000, 10000);
    (first ? placedClamp1A : placedClamp2A)->setVisible(true);
    (first ? placedClamp1B : placedClamp2B)->setVisible(true);
    clamp->setOpacity(150);
    toolInHand[tool - 1] = false;
    toolEnabled[tool - 1] = false;
    // Index `tool` is the next tool, because flags sit at tool number - 1: for clamp 1, entry 0 is
    // cleared and entry 1, clamp 2, is set. With the hand flag cleared too, the touch's end
    // doesn't send the clamp home.
    toolEnabled[tool] = true;
    if (first) {
        burst(430, 850);
        clampTool2->setOpacity(255);
        clampTool2->runAction(shape::scalePulse(0.5f, 1.1f * sm, sm));
    } else {
        burst(340, 740);
        scissorsTool->setOpacity(255);
        scissorsTool->runAction(shape::scalePulse(0.5f, 0.9f * sm, 0.8f * sm));
        // After the first clamp the hint stays up, as the second one uses the same picture.
        hintPictureOff();
    }
}

void Heart_Operation_Start_View::moveScissors() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    scissorsTool->setPosition(touchPoint.x, touchPoint.y + 50 * fy);
    if (firstPlacementPending && meetsRing(scissorsTool)) {
        play("scissor pick.mp3");
        scissorsTool->setVisible(false);
        placedScissorsFront->setPosition(shape::design(538, 648));
        placedScissorsBack->setPosition(shape::design(539, 649));
        placedScissorsFront->setVisible(true);
        placedScissorsBack->setVisible(true);
        secondPlacementAllowed = true;
        firstPlacementPending = false;
        // From now on a tap on the placed scissors makes the first cut. Until then this flag also
        // bars the second placement.
        firstCutArmed = true;
        // The scissors stay in hand: the touch's end sends the hidden tool home.
        hint_hearStart->RoundHint(Vec2(562 * fx, 780 * fy - 120), 0);
        return;
    }
    // Without the firstCutArmed test, the drag that made the first placement could go straight on
    // to the second and skip the cut between them.
    if (!firstCutArmed && secondPlacementAllowed && meetsRing(scissorsTool)) {
        play("scissor pick.mp3");
        placedScissorsFront->setPosition(shape::design(497, 554));
        placedScissorsBack->setPosition(shape::design(496, 556));
        secondCutArmed = true;
        secondPlacementAllowed = false;
        scissorsTool->setVisible(false);
        placedScissorsFront->setVisible(true);
        placedScissorsBack->setVisible(true);
        hint_hearStart->RoundHint(shape::design(582, 560), 0);
        // Unlike the first placement, this one lets go of the tool: the hidden scissors stay where
        // they are, and secondCut slides them home from there.
        toolInHand[kScissors - 1] = false;
    }
}

void Heart_Operation_Start_View::firstCut() {
    const float sm = DesignFactors::mean();
    appre();
    play("Scissor cut.mp3");
    // Disarmed at once, so a second tap doesn't repeat the cut. toolEnabled stays set for the
    // scissors, which are needed once more.
    firstCutArmed = false;
    placedScissorsFront->setVisible(false);
    placedScissorsBack->setVisible(false);
    cutPart1->setVisible(false);
    hint_hearStart->HideRoundHint();
    // The panel tool reappears where the placed pair was, so the scissors seem to come off the
    // vessel and slide home.
    scissorsTool->setPosition(placedScissorsFront->getPositionX(),
                              placedScissorsBack->getPositionY());
    scissorsTool->setVisible(true);
    scissorsTool->runAction(MoveTo::create(0.5f, panelPlace(kScissors)));
    firstPlacementPending = false;
    burst(355, 760);
    // Runs alongside the slide: one action changes the scale, the other the position, so they
    // don't disturb each other.
    scissorsTool->runAction(shape::scalePulse(0.5f, 0.9f * sm, 0.8f * sm));
}

void Heart_Operation_Start_View::secondCut() {
    const float sm = DesignFactors::mean();
    appre();
    play("Scissor cut.mp3");
    // Ends earlier actions before the slide home starts; called after it, this would cancel that
    // slide.
    scissorsTool->stopAllActions();
    scissorsTool->setScale(0.8f * sm);
    scissorsTool->setVisible(true);
    secondCutArmed = false;
    placedScissorsFront->setVisible(false);
    placedScissorsBack->setVisible(false);
    cutPart2->setVisible(false);
    hint_hearStart->HideRoundHint();
    scissorsTool->runAction(MoveTo::create(0.5f, panelPlace(kScissors)));
    burst(400, 820);
    // Half a second is the length of the slide, so the scissors are dimmed and the tube enabled
    // just as they arrive. The tube already pulses by then but can't be picked yet.
    scheduleOnce(schedule_selector(Heart_Operation_Start_View::Tool3_Complete), 0.5f);
    hintPictureOff();
    newTubeTool->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
}

void Heart_Operation_Start_View::Tool3_Complete(float) {
    toolEnabled[kScissors - 1] = false;
    scissorsTool->setOpacity(150);
    toolEnabled[kNewTube - 1] = true;
    newTubeTool->setOpacity(255);
    cutPart2->setVisible(false);
    cutPart1->setVisible(false);
    // The gap in the vessel opens here, when the scissors are home, not at the tap.
    vesselPiece->setVisible(false);
}

void Heart_Operation_Start_View::moveNewTube() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    // The bare tube replaces the panel picture from the first move on; releaseTool puts the panel
    // picture back if the tube is dropped early.
    newTubeTool->setTexture("Heart_View_Start_pipe.png");
    newTubeTool->setLocalZOrder(16);
    newTubeTool->setPosition(touchPoint.x, touchPoint.y + 70 * fy);
    // The target is a fixed box of 30 by 30 units whose lower left corner is at design (467, 618).
    // The ring shown at (469, 610) is just a cue here, and the size of the box isn't scaled with
    // the window.
    if (!newTubeTool->getBoundingBox().intersectsRect(Rect(467 * fx, 618 * fy, 30, 30))) {
        return;
    }
    appre();
    play("plier put.mp3");
    toolInHand[kNewTube - 1] = false;
    toolEnabled[kNewTube - 1] = false;
    toolEnabled[kOintment - 1] = true;
    ointmentTool->setOpacity(255);
    // With the tube in place the clamps come off: the placed halves vanish and the two panel tools
    // fly home in their stead.
    for (Sprite* placed : {placedClamp1A, placedClamp1B, placedClamp2A, placedClamp2B}) {
        placed->setVisible(false);
    }
    // Each clamp leaves from where the other one was set.
    clampTool1->setPosition(placedClamp2A->getPosition());
    clampTool2->setPosition(placedClamp1A->getPosition());
    clampTool1->setVisible(true);
    clampTool2->setVisible(true);
    clampTool1->runAction(EaseBackOut::create(MoveTo::create(0.5f, panelPlace(kClamp1))));
    clampTool2->runAction(EaseBackOut::create(MoveTo::create(0.5f, panelPlace(kClamp2))));
    burst(380, 790);
    ointmentTool->runAction(shape::scalePulse(0.5f, sm, 0.9f * sm));
    hint_hearStart->HideRoundHint();
    // The dragged sprite remains in contentLayer, hidden. The field is given a new sprite below,
    // so later code no longer reaches the old one.
    newTubeTool->setVisible(false);

    // At z 3 the tube lies behind the cut vessel at 4, whose ends overlap it.
    Sprite* tubeInPlace = Sprite::create("Heart_View_Start_pipe.png");
    tubeInPlace->setPosition(shape::design(469, 613));
    tubeInPlace->setScale(fx, fy);
    contentLayer->addChild(tubeInPlace, 3);
    newTubeTool = Sprite::create("Heart_View_Start_pipe.png");
    newTubeTool->setPosition(panelPlace(kNewTube));
    newTubeTool->setScale(fx, fy);
    newTubeTool->setOpacity(150);
    contentLayer->addChild(newTubeTool, 7);
    hintPictureOff();
    // Until this is set, the ointment could be dragged onto the ring without any effect.
    ointmentPass1Armed = true;
}

void Heart_Operation_Start_View::spreadOintment(const Vec2& base, const Vec2& turn) {
    // The sound loops, so its id is kept for Set_Touch_True, which stops it 2 seconds later.
    creamSoundId = AudioEngine::getInstance()->playEffect("cream put.mp3", true);
    ointmentTool->stopAllActions();
    ointmentTool->setPosition(base);
    // 0.2 s to tilt, four strokes of 0.5 s and 0.4 s to go home make 2.6 s, the delay used below
    // for changing the texture back.
    ointmentTool->runAction(Sequence::create(
        RotateTo::create(0.2f, -90), MoveTo::create(0.5f, turn), MoveTo::create(0.5f, base),
        MoveTo::create(0.5f, turn), MoveTo::create(0.5f, base),
        Spawn::create(MoveTo::create(0.4f, panelPlace(kOintment)), RotateTo::create(0.4f, 0),
                      nullptr),
        nullptr));
    // Runs on the layer and not on the tube, so a stopAllActions on the tube doesn't cancel the
    // change of texture.
    runAction(Sequence::create(
        DelayTime::create(2.6f),
        CallFunc::create([this] { ointmentTool->setTexture("phase4_Tube.png"); }), nullptr));
}

void Heart_Operation_Start_View::moveOintment() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    ointmentTool->setTexture("phase4_Tube1.png");
    ointmentTool->setLocalZOrder(20);
    ointmentTool->setPosition(touchPoint.x - 80 * fx, touchPoint.y);
    // The first pass ends the drag but leaves toolEnabled set, because the tube has to be picked a
    // second time.
    if (ointmentPass1Armed && meetsRing(ointmentTool)) {
        setTopButtonsVisible(true);
        hintPictureOff();
        Touch_Disable();
        ointmentPass1Armed = false;
        toolInHand[kOintment - 1] = false;
        // Both points share one y, so the strokes are level and 70 units long, from +30 to +100.
        // These offsets are added after scaling and are the same in any window.
        spreadOintment(Vec2(449 * fx + 30, 545 * fy + 70), Vec2(449 * fx + 100, 545 * fy + 70));
        ointmentSpread->runAction(Sequence::create(Show::create(), DelayTime::create(0.5f),
                                                   FadeIn::create(1.0f), DelayTime::create(0.8f),
                                                   FadeOut::create(0.8f), Hide::create(), nullptr));
        hint_hearStart->HideRoundHint();
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Tube_Particle), 2.5f);
        // Set after the first pass has been cleared, and the return below keeps this same move
        // from being tested for the second one.
        ointmentPass2Armed = true;
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Set_Touch_True), 2.0f);
        return;
    }
    if (ointmentPass2Armed && toolInHand[kOintment - 1] && meetsRing(ointmentTool)) {
        setTopButtonsVisible(true);
        ointmentPass2Armed = false;
        toolInHand[kOintment - 1] = false;
        // After the second pass the tube can't be picked again; no further tool is enabled.
        toolEnabled[kOintment - 1] = false;
        spreadOintment(Vec2(449 * fx + 60, 545 * fy + 180), Vec2(449 * fx + 100, 545 * fy + 180));
        hint_hearStart->HideRoundHint();
        ointmentSpread->runAction(Sequence::create(Show::create(), DelayTime::create(0.5f),
                                                   FadeIn::create(1.0f), DelayTime::create(0.8f),
                                                   FadeOut::create(1.0f), Hide::create(), nullptr));
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Tube_Particle), 2.5f);
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Tube_Opactity_Less), 2.5f);
        // The smear takes 0.5 + 1.0 + 0.8 + 1.0 = 3.3 s to come and go, so at 3.5 s it has
        // vanished before the repair layer shrinks. The burst and the dimming come at 2.5 s.
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Scene_Replace), 3.5f);
        scheduleOnce(schedule_selector(Heart_Operation_Start_View::Set_Touch_True), 2.0f);
        hintPictureOff();
    }
}

void Heart_Operation_Start_View::Set_Touch_True(float) {
    Touch_Enable();
    // True after the first pass and false after the second, so the tube pulses again just when
    // another pick is wanted.
    if (ointmentPass2Armed) {
        const float sm = DesignFactors::mean();
        ointmentTool->runAction(shape::scalePulse(0.5f, sm, 0.9f * sm));
    }
    // The strokes last until 2.2 s, so the sound ends slightly before the tube leaves the vessel.
    AudioEngine::getInstance()->stopEffect(creamSoundId);
}

void Heart_Operation_Start_View::Tube_Particle(float) {
    appre();
    burst(380, 790);
}

void Heart_Operation_Start_View::Tube_Opactity_Less(float) {
    ointmentTool->setOpacity(150);
}

void Heart_Operation_Start_View::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = shape::touchInNode(this, touch);
    setTopButtonsVisible(true);
    const auto held = std::find(toolInHand.begin(), toolInHand.end(), true);
    // Holds for a tool dropped short of its target and for the scissors after their first
    // placement, which go home hidden.
    if (held != toolInHand.end()) {
        releaseTool(static_cast<int>(held - toolInHand.begin()) + 1);
    } else if (firstCutArmed && placedScissorsFront->getBoundingBox().containsPoint(touchPoint)) {
        scissorsTool->runAction(MoveTo::create(0.5f, shape::design(480, 796)));
    }
    log("Vec2(POSX*%.0f,POSY*%.0f)", touchPoint.x, touchPoint.y);
}

void Heart_Operation_Start_View::releaseTool(int tool) {
    Sprite* tools[] = {clampTool1, clampTool2, scissorsTool, newTubeTool, ointmentTool};
    Sprite* sprite = tools[tool - 1];
    sprite->runAction(easeHome(0.3f, panelPlace(tool)));
    toolInHand[tool - 1] = false;
    // After the first scissor placement the ring marks where to tap, so it must outlast the
    // release; in the other cases it goes with the tool.
    if (tool != kScissors || !firstCutArmed) {
        hint_hearStart->HideRoundHint();
    }
    if (tool == kNewTube) {
        // Undoes the texture set during the drag, so the panel shows its own picture again.
        sprite->setTexture("Heartzoompipeshadow.png");
    } else if (tool == kOintment) {
        sprite->setTexture("phase4_Tube.png");
    }
    // The scissors and the new tube keep their hint when released; secondCut and moveNewTube take
    // it away once the step is done.
    if (tool == kClamp1 || tool == kClamp2 || tool == kOintment) {
        hintPictureOff();
    }
}
