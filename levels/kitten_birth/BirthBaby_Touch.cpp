/*
 * Handles the start and end of a touch. A press goes first to the top bar, then through a chain of
 * tests that either picks up a tool or taps something already in place, such as the syringe, the
 * clips or the open uterus. Icon opacity and node tags decide which test can hold, so they set the
 * order of the operation. Lifting the finger runs touchEndMehod, which clears toolValue and sends
 * the tool home; the move handlers call it too when a step completes. Delays in the action chains
 * are matched to one another, so changing one usually means changing its partners.
 */
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ImageChangeAction.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"

using namespace engine;

namespace {

bool contains(const Node* node, const Vec2& point) {
    // The box is in the parent's coordinates, as is touchPoint for children of this layer.
    // Visibility is not considered.
    return node->getBoundingBox().containsPoint(point);
}

void playTap() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

}  // namespace

Vec2 BirthBaby::layerPoint(const Touch* touch) const {
    return shape::touchInNode(this, touch);
}

bool BirthBaby::onTouchesBegan(Touch* touch, Event*) {
    // Once the completion popup is up, only the popup answers.
    if (welldonePopup) {
        return false;
    }
    // Stored before the tests below, because both the top bar and the tool chain read it.
    touchPoint = layerPoint(touch);
    if (pressTopBar()) {
        return true;
    }
    pickOrTap();
    return true;
}

// Level and next through the round fade, previous to level 11 through the plain fade.
bool BirthBaby::pressTopBar() {
    return shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                              {.prevLevel = 11,
                               .prevFade = shape::TopFade::kPlain,
                               .stopFirst = [this] { silenceScene(); }});
}

// What is still to sound would go on into the fade: the voice lines queued on the background,
// the layer's own sounds and the bursts to come. The background is held rather than stopped.
void BirthBaby::silenceScene() {
    // This stops only the actions run on the layer itself, so the background and the particles
    // need calls of their own.
    stopAllActions();
    background->pause();
    particles->unscheduleAllCallbacks();
}

bool BirthBaby::pickable(const Sprite* icon) const {
    // The opacity must match exactly, so an icon that is dimmed or halfway through a fade cannot
    // be picked. An icon scaled to 0 has an empty box and is out of reach as well.
    return icon->getOpacity() == kRaised && contains(icon, touchPoint);
}

void BirthBaby::pickTool(Tool tool, Sprite* icon, Sprite* held) {
    playTap();
    toolValue = tool;
    // The icon vanishes by scale and keeps its raised opacity. touchEndMehod relies on that: an
    // icon still raised when the cotton or syringe is put down means the step is not finished.
    icon->setScale(0);
    held->setPosition(touchPoint);
}

// The chain of touch-began tests: the first that holds acts.
void BirthBaby::pickOrTap() {
    // The bottles come in level with the body group, where the syringe's jump meets them.
    const auto slideIn = [](Sprite* bottle, Vec2 to) {
        // A bottle may still be sliding out from an earlier attempt; without the stop, both moves
        // would pull at it.
        bottle->stopAllActions();
        bottle->runAction(EaseSineOut::create(MoveTo::create(0.5f, to)));
    };
    if (pickable(cottonIcon)) {
        pickTool(kCotton, cottonIcon, cottonInHand);
        bobbingHand->setPosition(at(786, 124));
        slideIn(iodineBottle, body(950, 74));
        JellyEffects::ShakingJelly_Square(cottonInHand, 0.1f, 0);
        return;
    }
    if (pickable(syringeIcon)) {
        pickTool(kSyringe, syringeIcon, syringeInHand);
        medicineBottle->setLocalZOrder(21);
        syringeInHand->setLocalZOrder(22);
        bobbingHand->setVisible(true);
        bobbingHand->setPosition(at(786, 124));
        slideIn(medicineBottle, body(950, 74));
        JellyEffects::ShakingJelly_Square(syringeInHand, 0.1f, 0);
        return;
    }
    // The syringe is tapped where the move handler left it. Its tag tells the two places apart: at
    // the bottle the tap fills it, at the belly it injects.
    if (contains(syringeInHand, touchPoint) && syringeInHand->getTag() == kSyringeAtBottle) {
        fillSyringe();
        return;
    }
    if (contains(syringeInHand, touchPoint) && syringeInHand->getTag() == kSyringeAtBelly) {
        inject();
        return;
    }
    if (pickable(markerIcon)) {
        pickTool(kMarker, markerIcon, markerInHand);
        hint->HideHint();
        return;
    }
    // One knife icon serves two cuts. Until setFirstClips changes its tag it opens the skin; after
    // that the later test takes it for the uterus.
    if (pickable(knifeIcon) && knifeIcon->getTag() != kKnifeUterusPass) {
        pickTool(kSkinKnife, knifeIcon, knifeInHand);
        hint->HideHint();
        oneWayHint(0.2f, body(686, 238), body(408, 238));
        return;
    }
    if (pickable(earBudIcon)) {
        pickTool(kEarBud, earBudIcon, earBudInHand);
        hint->HideHint();
        oneWayHint(0.2f, earBudIcon->getPosition(), body(638, 219));
        return;
    }
    if (pickable(clipIcons[1]) || pickable(clipIcons[2])) {
        setFirstClips();
        return;
    }
    if (pickable(knifeIcon) && knifeIcon->getTag() == kKnifeUterusPass) {
        pickTool(kUterusKnife, knifeIcon, knifeInHand);
        const Size win = Director::getInstance()->getWinSize();
        // Back at the window's centre, the canvas shows the uterus exactly where it was drawn when
        // the scene was built. The cut picture goes beneath it, to be seen through the erased
        // parts.
        uterusCanvas->setPosition(win.width / 2, win.height / 2);
        uterusCutSprite->setPosition(body(536, 273));
        hint->HideHint();
        return;
    }
    if (pickable(clipIcons[3]) || pickable(clipIcons[4])) {
        setSecondClips();
        return;
    }
    if (pickable(glovesIcon)) {
        pickTool(kGloves, glovesIcon, glovesInHand);
        hint->HideHint();
        hint->RoundHint(body(525, 253), 0.1f);
        return;
    }
    // While the gloves are ready to pull, this branch returns even when the touch misses the
    // grips, so nothing further down can react. A hit on either glove or on the uterus records
    // where the pull began.
    if (rightGlove->isVisible() && rightGlove->getTag() == kPullReady) {
        for (const Node* grip : {static_cast<Node*>(rightGlove), static_cast<Node*>(leftGlove),
                                 static_cast<Node*>(uterusOpen)}) {
            if (contains(grip, touchPoint)) {
                toolValue = kPull;
                pullStart = touchPoint;
            }
        }
        return;
    }
    if (rightGlove->getTag() == kClosable && contains(uterusOpen, touchPoint)) {
        closeUterus();
        return;
    }
    if (pickable(scissorsIcon)) {
        // From here on the steps do by hand what pickTool does, with the hints set in between.
        playTap();
        toolValue = kScissors;
        hint->HideHint();
        hint->RoundHint(body(528, 274), 0.1f);
        scissorsIcon->setScale(0);
        scissorsInHand->setPosition(touchPoint);
        return;
    }
    if (pickable(needleIcon)) {
        playTap();
        toolValue = kNeedle;
        hint->HideHint();
        needleIcon->setScale(0);
        needleInHand->setPosition(touchPoint);
        for (int k = 1; k <= kStitches; ++k) {
            // Only the stitch that is next in line gets a hint, so a needle picked up again
            // resumes where the sewing stopped.
            if (stitches[k]->getTag() == kStitchNext) {
                stitchHints[k]->RoundHint(stitches[k]->getPosition(), 0.1f);
            }
        }
    }
}

void BirthBaby::fillSyringe() {
    AudioEngine::getInstance()->playEffect("injection suck.mp3");
    // Makes the next syringe move play the tap sound once.
    fillTapPending = 1;
    // The tag changes at once, so a second tap during the filling matches neither syringe test.
    syringeInHand->setTag(kSyringeFilled);
    hint->HideHint();
    // Four pictures at 0.2 seconds each, then the callback makes the syringe the current tool
    // again after about 0.8 seconds. Until then toolValue is empty and finger moves leave the
    // syringe at the bottle.
    syringeInHand->runAction(Sequence::create(
        ImageChangeAction::create("BirthBaby_injection_Move4.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move3.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move2.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move1.png", 0.2f),
        CallFunc::create([this] { setToolValue(Value(static_cast<int>(kSyringe))); }), nullptr));
    medicineBottle->runAction(
        Sequence::create(DelayTime::create(0.4f),
                         ImageChangeAction::create("BirthBaby_Bottal_Half.png", 0.2f), nullptr));
    // Runs alongside the picture change above: the bottle turns half empty first and slides out
    // from 1.3 seconds to 1.8.
    medicineBottle->runAction(
        Sequence::create(DelayTime::create(1.3f),
                         EaseSineOut::create(MoveTo::create(0.5f, body(1150, 74))), nullptr));
}

void BirthBaby::inject() {
    AudioEngine::getInstance()->playEffect("injection.mp3");
    // Retagged at once, so further taps cannot inject again.
    syringeInHand->setTag(kSyringeEmptied);
    hint->HideHint();
    syringeInHand->runAction(Sequence::create(
        ImageChangeAction::create("BirthBaby_injection_Move1.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move2.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move3.png", 0.2f),
        ImageChangeAction::create("BirthBaby_injection_Move4.png", 0.2f), nullptr));
    // The wait of 0.8 seconds covers the four pictures above. The slide takes 0.5 more, so the
    // syringe reaches its icon at 1.3 seconds and is then parked by a move of no duration. The
    // icon, the marker and the dots below wait for the same 1.3.
    syringeInHand->runAction(Sequence::create(DelayTime::create(0.8f),
                                              MoveTo::create(0.5f, syringeIcon->getPosition()),
                                              MoveTo::create(0, shape::kParked), nullptr));
    dim(syringeIcon);
    // pickTool had shrunk the icon to nothing. No tool is held during the injection, so
    // touchEndMehod would not restore it, and it is done here.
    syringeIcon->runAction(
        Sequence::create(DelayTime::create(1.3f),
                         ScaleTo::create(0, DesignFactors::x(), DesignFactors::y()), nullptr));
    // A fade of no duration jumps to full opacity, and that is what makes the marker pickable.
    markerIcon->runAction(Sequence::create(DelayTime::create(1.3f), FadeIn::create(0), nullptr));
    burst(body(384, 296), 1.3f);
    for (int dot = 1; dot <= kMarkerDots; ++dot) {
        markerDots[dot]->runAction(
            Sequence::create(DelayTime::create(1.3f), Show::create(), nullptr));
    }
    oneWayHint(1.3f, at(943, 328), body(537, 247));
}

void BirthBaby::setFirstClips() {
    playTap();
    bobbingHand->setVisible(false);
    // A tap on either icon sets both clips. The icons keep their opacity, and zero scale alone
    // keeps them from being picked again.
    clipIcons[1]->setScale(0);
    clipIcons[2]->setScale(0);
    for (int clip : {1, 3}) {
        bodyClips[clip]->runAction(
            Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
    }
    uterusClosed->runAction(FadeOut::create(0.3f));
    // Brought back from parking to the spot where it was drawn into the canvas.
    uterusOpen->setPosition(body(542, 274));
    skinFlap1->runAction(Sequence::create(DelayTime::create(0.3f), FadeIn::create(0), nullptr));
    knifeIcon->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0), nullptr));
    // The tag is set now, while the icon becomes pickable half a second later, so the knife cannot
    // be taken for a second skin cut in between.
    knifeIcon->setTag(kKnifeUterusPass);
    for (int line = 1; line <= kUterusLines; ++line) {
        uterusLines[line]->setVisible(true);
    }
    burst(body(518, 197), 0.3f);
    hint->HideHint();
    oneWayHint(1.0f, at(894, 264), body(588, 264));
    sayWhenIdle(0.5f, "NOW CAREFULLY MAKE A CUT .mp3", 2.01f);
}

void BirthBaby::setSecondClips() {
    playTap();
    bobbingHand->setVisible(false);
    clipIcons[3]->setScale(0);
    clipIcons[4]->setScale(0);
    bodyClips[2]->setVisible(true);
    bodyClips[4]->setVisible(true);
    glovesIcon->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0), nullptr));
    hint->HideHint();
    oneWayHint(1.0f, glovesIcon->getPosition(), body(552, 268));
    burst(body(518, 197), 0.3f);
    sayWhenIdle(1.0f, "USE THE HAND GLOVES TO TAKE THE BABY OUT .mp3", 2.76f);
}

void BirthBaby::closeUterus() {
    // Leaves the closable state first, so a second tap cannot start these fades again. They end at
    // 0.7 seconds, before the needle becomes available at 1.0.
    rightGlove->setTag(kClosed);
    incisionProgress->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
    skinFlap1->runAction(Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr));
    uterusOpen->runAction(
        Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.2f), nullptr));
    for (int clip = 1; clip <= kClips; ++clip) {
        bodyClips[clip]->runAction(
            Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.2f), nullptr));
    }
    needleIcon->runAction(Sequence::create(DelayTime::create(1.0f), FadeIn::create(0), nullptr));
    hint->HideHint();
    oneWayHint(1.0f, at(111, 84), body(521, 285));
}

void BirthBaby::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = layerPoint(touch);
    show_ui();
    log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    // If a step finished during the drag, toolValue is already empty and this call moves nothing.
    touchEndMehod();
}

// The held tool slides home and its icon comes back as it arrives.
void BirthBaby::sendHome(Sprite* held, Sprite* icon) {
    // The slide and the icon's delay both last half a second and have to stay equal. The icon is
    // still at zero scale meanwhile, so the tool cannot be picked again before it has arrived.
    held->runAction(Sequence::create(MoveTo::create(0.5f, icon->getPosition()),
                                     MoveTo::create(0, shape::kParked), nullptr));
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    // The ear-bud icon comes back narrower than it was built.
    const float width = icon == earBudIcon ? 0.8f * sx : sx;
    const float height = icon == earBudIcon ? 0.8f * sy : sy;
    icon->runAction(
        Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0, width, height), nullptr));
}

void BirthBaby::touchEndMehod() {
    // The tool is copied and cleared first, so calling this again for the same touch does nothing
    // more.
    const int tool = toolValue;
    toolValue = kNoTool;
    switch (tool) {
        case kCotton:
            // Still raised means that the belly is not fully rubbed, so the hand points to the
            // cotton again. A finished step has dimmed the icon and placed the hand itself.
            if (cottonIcon->getOpacity() == kRaised) {
                bobbingHand->setVisible(true);
                bobbingHand->setPosition(at(786, 658));
            }
            // The cotton loses its iodine: the bottle waits for a new dip, and the dry picture
            // returns once the slide home is over. The opacity already rubbed onto the belly is
            // kept.
            iodineBottle->setTag(kBottleWaiting);
            iodineBottle->stopAllActions();
            iodineBottle->runAction(MoveTo::create(0.5f, body(1150, 74)));
            hint->HideRoundHint();
            cottonInHand->runAction(Sequence::create(
                DelayTime::create(0.5f), ImageChangeAction::create("BirthBaby_cotton_Move1.png", 0),
                nullptr));
            sendHome(cottonInHand, cottonIcon);
            shape::park(hitProbe1);
            break;
        case kSyringe:
            if (syringeIcon->getOpacity() == kRaised) {
                bobbingHand->setVisible(true);
                bobbingHand->setPosition(at(786, 496));
            }
            syringeInHand->setTag(kSyringeAtBottle);
            medicineBottle->setTag(kBottleWaiting);
            medicineBottle->stopAllActions();
            // An interrupted injection starts over, so the bottle returns to its full picture once
            // it has slid out.
            medicineBottle->runAction(Sequence::create(
                MoveTo::create(0.5f, body(1150, 74)),
                ImageChangeAction::create("BirthBaby_Bottal_Full.png", 0), nullptr));
            hint->HideRoundHint();
            // Spelled out instead of using sendHome, because the picture has to change between the
            // arrival at the icon and the parking.
            syringeInHand->runAction(
                Sequence::create(MoveTo::create(0.5f, syringeIcon->getPosition()),
                                 ImageChangeAction::create("BirthBaby_injection_Move4.png", 0),
                                 MoveTo::create(0, shape::kParked), nullptr));
            syringeIcon->runAction(Sequence::create(
                DelayTime::create(0.5f), ScaleTo::create(0, DesignFactors::x(), DesignFactors::y()),
                nullptr));
            shape::park(hitProbe1);
            break;
        case kMarker:
            oneWayHint(0.5f, at(943, 328), body(537, 247));
            sendHome(markerInHand, markerIcon);
            shape::park(hitProbe1);
            break;
        case kSkinKnife:
            hint->HideHint();
            oneWayHint(0.5f, at(884, 218), body(656, 198));
            sendHome(knifeInHand, knifeIcon);
            shape::park(hitProbe1);
            shape::park(hitProbe2);
            break;
        case kEarBud:
            hint->HideHint();
            oneWayHint(0.5f, earBudIcon->getPosition(), body(656, 198));
            sendHome(earBudInHand, earBudIcon);
            for (Sprite* tip : {earBudRedTip1, earBudRedTip2}) {
                tip->setPosition(10000, 50000);
                // Touching the blood queues a delayed Show on the tip. Stopping it keeps the red
                // tip from reappearing after it has been hidden.
                tip->stopAllActions();
                tip->setVisible(false);
            }
            break;
        case kUterusKnife:
            hint->HideHint();
            oneWayHint(0.5f, at(894, 264), body(588, 264));
            // Both knife cases return the same picture to the same icon; they differ in the hint
            // they give and the probes they park.
            sendHome(knifeInHand, knifeIcon);
            shape::park(hitProbe1);
            break;
        case kGloves:
            hint->HideHint();
            oneWayHint(1.0f, glovesIcon->getPosition(), body(552, 268));
            sendHome(glovesInHand, glovesIcon);
            break;
        case kScissors:
            hint->HideHint();
            oneWayHint(0.5f, at(153, 198), body(506, 260));
            sendHome(scissorsInHand, scissorsIcon);
            break;
        case kNeedle:
            for (int k = 1; k <= kStitches; ++k) {
                // Hides the round hint on each stitch, whichever one was showing it.
                stitchHints[k]->HideRoundHint();
            }
            hint->HideHint();
            oneWayHint(0.5f, at(111, 84), body(521, 285));
            sendHome(needleInHand, needleIcon);
            break;
        // A pull ends here: clearing toolValue is enough, because the gloves stay at the body and
        // there is no icon to return to.
        default:
            break;
    }
}
