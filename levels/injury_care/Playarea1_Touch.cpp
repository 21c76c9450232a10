/*
 * Routes the scene's touches to the tools and runs the opening wash with shower and towel. Each
 * handler converts the touch first, because the tool methods read the shared touchPoint. A touch
 * start picks up or taps things, a move drives at most one tool chosen by its stage or step, and a
 * touch end calls all the release methods, which check their own state. Tool loops are requested
 * through flags and started later by sound_effect_method. Once leaving is set, touches have no
 * effect.
 */
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/Playarea1.h"
#include "toolkit/HintAnimation.h"

using namespace engine;

namespace {

constexpr Vec2 kFar{100000, 100000};

void stopEffect(unsigned id) {
    AudioEngine::getInstance()->stopEffect(id);
}

}  // namespace

// The top bar comes first and swallows the touch, so a press there can't also act on a tool
// beneath it.
bool Playarea1::onTouchesBegan(Touch* touch, Event*) {
    if (leaving) {
        return true;
    }
    convertTouch(touch);
    const Vec2 legPoint = legLayer->convertTouchToNodeSpace(touch);
    if (pressTopBar()) {
        return true;
    }
    tapInjection();
    touchShowerAndTowel();
    if (zoomButton->getBoundingBox().containsPoint(touchPoint)) {
        AudioEngine::getInstance()->playEffect("button_pressed.mp3");
        // The zoom waits for both squash steps, 0.6 seconds in all.
        zoomButton->runAction(Sequence::create(ScaleTo::create(0.3f, 1.1f, 0.9f),
                                               ScaleTo::create(0.3f, 1.0f, 0.8f),
                                               CallFunc::create([this] { wc_zoom_view(); })));
    } else if (germStep == 2) {
        tapGerm();
    }
    if (xrayStep == 2) {
        tapXray();
    } else if (afterZoom()) {
        if (grabShardOrGerm(legPoint)) {
            // A germ grab ends the handler.
            return true;
        }
    }
    if (zoomDone == 1 && castBoard) {
        castBoard->touchBegan(touchPoint, legPoint);
    }
    return true;
}

// The order of the chain is the priority: if several states are active, only the first match
// moves. A syringe in step 10 matches nothing here, so the touch passes on to the later tools.
void Playarea1::onTouchesMoved(Touch* touch, Event*) {
    if (leaving) {
        return;
    }
    convertTouch(touch);
    const Vec2 legPoint = legLayer->convertTouchToNodeSpace(touch);
    if (showerStage == 1) {
        moveShower();
    } else if (towelStage == 1) {
        moveTowel();
    } else if (injectionStep == 1 || injectionStep == 2) {
        // Needs the touch itself, since the push compares the current location with the previous
        // one.
        moveInjection(touch);
    } else if (sprayStep == 1) {
        moveSpray();
    } else if (dryerStep == 1) {
        moveDryer();
    } else if (pusStep == 1) {
        movePus();
    } else if (cottonStep == 1) {
        moveCotton(legPoint);
    } else if (iceStep == 1) {
        moveIce();
    } else if (germStep == 1) {
        moveGermPincher();
    } else if (antisepticStep == 1) {
        moveAntiseptic();
    } else if (bandAidStep == 1) {
        moveBandAid();
    } else if (xrayStep == 1) {
        moveXray();
    } else if (afterZoom()) {
        moveShardOrGerm(legPoint);
    }
    // The decorating board's copy paints and cuts only while open, which play never reaches.
    if (castBoard && castBoard->isOpen()) {
        castBoard->touchMoved(touchPoint, convertToNodeSpace(Director::getInstance()->convertToGL(
                                              touch->getPreviousLocationInView())));
    }
}

void Playarea1::onTouchesEnded(Touch* touch, Event*) {
    if (leaving) {
        return;
    }
    convertTouch(touch);
    show_ui();
    logTouchPoint();
    stopToolSounds();
    releaseShowerAndTowel();
    releaseInjection();
    releaseSprayAndDryer();
    releasePusCottonIce();
    releaseGermPincher();
    releaseAntiseptic();
    releaseXray();
    releaseBandAid();
    if (afterZoom()) {
        releaseShardOrGerm();
    }
    if (castBoard) {
        castBoard->touchEnded();
    }
}

// Every touch end cuts the tool loops and the kit's voice lines.
void Playarea1::stopToolSounds() {
    // The washing loop is not in this list; releaseShowerAndTowel stops it.
    for (unsigned id :
         {dryerLoopId, antisepticLoopId, cottonLoopId, iceLoopId, xrayHumId, sprayLoopId}) {
        stopEffect(id);
    }
    for (unsigned id : kitVoiceIds) {
        stopEffect(id);
    }
}

// Called on every move, it starts at most one loop per call. Clearing the request is what prevents
// a new copy of the sound on each move.
void Playarea1::sound_effect_method() {
    struct Loop {
        int& request;
        const char* file;
        unsigned& id;
    };
    // The entries refer to the members themselves, so writes reach them. Earlier rows win: with
    // both cotton and wash requested, cotton starts now and wash on the next call.
    const Loop loops[] = {{cottonPicked, "nepkin_move.mp3", cottonLoopId},
                          {icePicked, "nepkin_move.mp3", iceLoopId},
                          {antisepticLoopRequest, "spray.mp3", antisepticLoopId},
                          {sprayLoopRequest, "Shower.mp3", sprayLoopId},
                          {washLoopRequest, "Shower.mp3", washLoopId},
                          {dryerLoopRequest, "hair dryer.mp3", dryerLoopId}};
    for (const Loop& loop : loops) {
        if (loop.request == 1) {
            loop.id = AudioEngine::getInstance()->playEffect(loop.file, true);
            loop.request = 0;
            return;
        }
    }
}

void Playarea1::touchShowerAndTowel() {
    AudioEngine* audio = AudioEngine::getInstance();
    if (showerStage != 0 && shower->getBoundingBox().containsPoint(touchPoint)) {
        audio->stopEffect(showerVoiceId);
        showerVoiceId = audio->playEffect("clean it with the water.mp3");
        handHint->stopAllActions();
        handHint->setPosition(20000, 20000);
        // Only a request; the water is heard from the first move on.
        washLoopRequest = 1;
        showerStage = 1;
    }
    // Independent of the shower test, so a touch where the two overlap starts both stages, and the
    // move handler then serves the shower first.
    if (towel->getBoundingBox().containsPoint(touchPoint)) {
        rubSoundId = audio->playEffect("cotton rub.mp3", true);
        audio->stopEffect(towelVoiceId);
        towelVoiceId = audio->playEffect("wipe it with the clean cloth.mp3");
        towelStage = 1;
    }
}

void Playarea1::moveShower() {
    hide_ui();
    handHint->setPosition(kFar);
    sound_effect_method();
    // Touches at or below this height are ignored, which keeps the shower in the upper part of the
    // screen.
    if (touchPoint.y <= (isIphone5 ? 681 : 550)) {
        return;
    }
    shower->setPosition(touchPoint);
    showerParticle->setPosition(touchPoint.x, touchPoint.y - 120);
    for (int drop = 1; drop <= kDrops; ++drop) {
        waterDrops[drop]->setVisible(true);
        waterDrops[drop]->setOpacity(static_cast<uint8_t>(waterDrops[drop]->getOpacity() + 1));
    }
    const auto allDropsFull = [this] {
        for (int drop = 1; drop <= kDrops; ++drop) {
            waterDrops[drop]->setOpacity(255);
        }
    };
    // With the clay gone, the loop above would take a full drop from 255 to 256, which wraps to 0
    // in a byte, so the drops are set back to full.
    if (legClay->getOpacity() == 0) {
        allDropsFull();
        return;
    }
    // The cast cuts off the fraction, so the real step is 1: 255 gives 254.5 and is stored as 254.
    // A fully opaque clay layer takes 255 moves.
    legClay->setOpacity(static_cast<uint8_t>(legClay->getOpacity() - 0.5f));
    if (legClay->getOpacity() != 0) {
        return;
    }
    allDropsFull();
    scheduleOnce(schedule_selector(Playarea1::particle_method), 1.0f);
    show_ui();
    shower->runAction(MoveTo::create(0.5f, Vec2(374, 2000)));
    showerParticle->setPosition(kFar);
    stopEffect(sprayLoopId);
    stopEffect(washLoopId);
    // Must be cleared before the finger lifts; otherwise releaseShowerAndTowel would pull the
    // shower back to y 930 instead of letting it leave.
    showerStage = 0;
    const Vec2 at = towel->getPosition();
    // The towel waits 0.5 seconds, the time the shower takes to leave, then bounces in relative to
    // where it stands.
    towel->runAction(
        Sequence::create(DelayTime::create(0.5f),
                         EaseBounceOut::create(MoveTo::create(1.0f, Vec2(at.x - 400, at.y + 80)))));
}

void Playarea1::moveTowel() {
    hide_ui();
    washLoopRequest = 0;
    towel->setPosition(touchPoint);
    towelWipeArea->setPosition(touchPoint);
    const Rect wipe = towelWipeArea->getBoundingBox();
    for (int drop = 1; drop <= kDrops; ++drop) {
        Sprite* sprite = waterDrops[drop];
        // Hidden drops are skipped, so each one counts once and the total can match kDrops
        // exactly.
        if (sprite->isVisible() && wipe.intersectsRect(sprite->getBoundingBox())) {
            ++dropsWipedCount;
            sprite->stopAllActions();
            sprite->setVisible(false);
        }
    }
    log("napkin check = %d", dropsWipedCount);
    if (dropsWipedCount != kDrops) {
        return;
    }
    towelWipeArea->setPosition(kFar);
    AudioEngine::getInstance()->stopAllEffects();
    stopEffect(rubSoundId);
    towelStage = 0;
    towel->runAction(MoveTo::create(0.2f, Vec2(1000, towel->getPositionY())));
    show_ui();
    scheduleOnce(schedule_selector(Playarea1::particle_method), 0.9f);
    zoomButton->setPosition(710, 871);
    // Called directly, so the zoom follows the last wiped drop without a tap on the button.
    wc_zoom_view();
    dropsWipedCount = 0;
}

// Neither stage is reset here, so washing and wiping can go on over several drags, with
// dropsWipedCount carrying over.
void Playarea1::releaseShowerAndTowel() {
    if (showerStage == 1) {
        stopEffect(washLoopId);
        shower->runAction(MoveTo::create(0.5f, Vec2(374, 930)));
        showerParticle->setPosition(kFar);
        stopEffect(sprayLoopId);
    }
    if (towelStage == 1) {
        towelWipeArea->setPosition(kFar);
        AudioEngine::getInstance()->stopAllEffects();
        stopEffect(rubSoundId);
    }
}
