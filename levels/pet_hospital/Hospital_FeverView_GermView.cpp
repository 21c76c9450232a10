/*
 * Runs the laser treatment in a zoomed view that is built at scale 0, grows when the laser tool
 * reaches the mark on the cat and shrinks once its four germs are dead. germViewState is 0 before
 * the view opens, 1 while it is open and 2 when it is finished. In the open view, tapGerms picks
 * up the laser, sweepLaser moves it and counts hits, and letGoOfLaser sends it home. The fourth
 * kill schedules GermDone, which closes the view and calls ToolCompleted.
 */
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_FeverView.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// A germ's tag: its next leg is a dash, or the normal pace. The leg under way has this tag.
constexpr int kDash = 100;
constexpr int kWalk = 101;
constexpr int kLegTag = 120;
// Hits that kill a germ, and the count a dead germ keeps.
constexpr int kKillingHit = 49;
constexpr int kDead = 51;
const Vec2 kLaserHome(742, 22);

float fraction() {
    return static_cast<float>(Random::next() / 4294967296.0);
}

// Forever {pause, squeeze across, back, squeeze up, back}, around the given scale.
RepeatForever* wobble(float scale, float squeezed) {
    // The pause is drawn once, when the action is built, so each germ repeats its own period of
    // 0.8 s plus 0.1 to 0.2 s and the germs drift out of step.
    const float pause = 0.1f + 0.1f * static_cast<float>(Random::next() / 4294967295.0);
    return RepeatForever::create(Sequence::create(
        DelayTime::create(pause), ScaleTo::create(0.2f, squeezed, scale),
        ScaleTo::create(0.2f, scale, scale), ScaleTo::create(0.2f, scale, squeezed),
        ScaleTo::create(0.2f, scale, scale), nullptr));
}

}  // namespace

Vec2 Hospital_FeverView::germMark() const {
    return shape::design(388, 925) + Vec2(0, 2.6f * I5_Height);
}

void Hospital_FeverView::buildGermView() {
    const float h = static_cast<float>(I5_Height);
    germView = Layer::create();
    addChild(germView, 50);
    // Scale 0 keeps the view out of sight until openGermView, though its germs already have their
    // paths.
    germView->setScale(0);
    germView->setPositionY(-2.6f * h);
    germViewBack = createSprite(germView, "Complete_PopupBg.png", shape::design(512, 384));
    germViewBack->setVisible(false);
    germViewBack->setScaleY(1.56f);
    germViewBg =
        createSprite(germView, "FeverView_UseTool6_ZoomView_BG.png", shape::design(510, 486));
    for (int k = 0; k < 4; ++k) {
        const float x = 350 + fraction() * 315;
        const float y = 350 + fraction() * 305;
        germ[k] = createSprite(germView, "FeverView_UseTool6_ZoomView_Germs1.png", Vec2(x, y));
        germ[k]->runAction(wobble(1, 0.95f));
        ApplyPath(germ[k]);
    }
    germViewFrame = createSprite(germView, "FeverView_UseTool6.png", shape::design(512, 381));
    laser = createSprite(germView, "FeverView_UseTool6_ZoomView_Tool_Part1.png", kLaserHome);
    laserBeam =
        createSprite(laser, "FeverView_UseTool6_ZoomView_Tool_Part3.png", Vec2(-40, 1365), -1);
    laserBeam->setVisible(false);
    germBlast = shape::addBurst(germView, "GermBlastPart.plist", Vec2(0, 0), 100, 1.0f);
    germBlast->stopSystem();

    // The fifth germ is a child of the station, not of the view: a small one close to germMark. It
    // takes no hits, and GermDone hides it.
    germ[4] = createSprite(this, "FeverView_UseTool6_ZoomView_Germs1.png",
                           shape::design(388, 895) + Vec2(0, 2.6f * h));
    germ[4]->setScale(0.3f);
    germ[4]->runAction(wobble(0.3f, 0.25f));
}

// Starts a leg to a random point and queues the next at its end, so a germ roams until killGerm
// stops its actions. The leg under way is stopped by its tag, which spares the wobble; otherwise a
// startled germ would have two moves pulling at it.
void Hospital_FeverView::ApplyPath(Sprite* germSprite) {
    germSprite->stopActionByTag(kLegTag);
    const float x = 360 + fraction() * 305;
    const float y = 350 + fraction() * 295;
    const Vec2 target(x, y);
    const float d = germSprite->getPosition().distance(target);
    // Over 200 points a dash takes 1.6 s and a walk 6 s. The tag goes back to kWalk below, so a
    // dash lasts one leg.
    const float secondsPerPoint = germSprite->getTag() == kDash ? 0.008f : 0.03f;
    Action* leg =
        Sequence::create(MoveTo::create(d * secondsPerPoint, target),
                         CallFunc::create([this, germSprite] { ApplyPath(germSprite); }), nullptr);
    germSprite->setTag(kWalk);
    leg->setTag(kLegTag);
    germSprite->runAction(leg);
}

// The hand is held 80 above the finger, and it is the hand's box, not the finger, that must cover
// the mark.
void Hospital_FeverView::openGermView() {
    hintSprite->setTexture("ferver_view_hint_5.png");
    hintSprite->setVisible(true);
    handTool->setPosition(touchPoint.x, touchPoint.y + 80);
    hide_ui();
    if (!handTool->getBoundingBox().containsPoint(germMark()) || germViewState != 0) {
        return;
    }
    hintSprite->setVisible(false);
    show_ui();
    handTool->setVisible(false);
    germViewState = 1;
    // The hand must count as empty, or tapGerms would not pick up the laser in the view.
    toolInHand = 0;
    germView->runAction(ScaleTo::create(0.5f, 1));
    germViewBack->runAction(Sequence::create(DelayTime::create(0.5f), Show::create(), nullptr));
}

// The two tests are separate, so one touch can startle the first germ under it and pick up the
// laser as well.
void Hospital_FeverView::tapGerms() {
    for (int k = 0; k < 4; ++k) {
        if (germ[k]->getBoundingBox().containsPoint(germPoint)) {
            Tap_Sound();
            germ[k]->setTag(kDash);
            ApplyPath(germ[k]);
            Touch_Disable();
            scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 0.5f);
            break;
        }
    }
    // The laser's box in the view's points against the touch in the station's, as the game
    // has always tested it.
    if (laser->getBoundingBox().containsPoint(touchPoint) && toolInHand == 0) {
        Tap_Sound();
        // The effect loops, so its id is kept for letGoOfLaser and GermDone to stop it.
        laserSoundId = AudioEngine::getInstance()->playEffect("Laser Gun.mp3", true);
        laserBeam->setVisible(true);
        laser->setPosition(touchPoint.x, touchPoint.y - 180);
        toolInHand = kLaserInView;
    }
}

// Hits at most one germ per call, the first by index under the blast. A point of (600, 600) is
// capped to (600, 540), which puts the laser at (600, 140) and the blast at (400, 810).
void Hospital_FeverView::sweepLaser() {
    Vec2 p = germPoint;
    p.y = std::min(p.y, 540.0f);
    laser->setPosition(p.x, p.y - 400);
    germBlast->setPosition(p.x - 200, p.y + 270);
    for (int k = 0; k < 4; ++k) {
        if (!germ[k]->getBoundingBox().containsPoint(germBlast->getPosition()) ||
            germHits[k] > 50) {
            continue;
        }
        // Hits count calls, not time. The first makes the germ dash and the 49th kills it;
        // killGerm then stores 51, which the test above skips.
        ++germHits[k];
        if (germHits[k] == 1) {
            germ[k]->setTag(kDash);
            ApplyPath(germ[k]);
        }
        if (germHits[k] >= kKillingHit) {
            killGerm(k);
        }
        germBlast->resetSystem();
        return;
    }
    germBlast->stopSystem();
}

void Hospital_FeverView::killGerm(int k) {
    AudioEngine::getInstance()->playEffect("Germs kill.mp3");
    ++germKills;
    germHits[k] = kDead;
    // Ends the wobble and the leg together, so no queued ApplyPath moves the dead germ.
    germ[k]->stopAllActions();
    germ[k]->setTexture("FeverView_UseTool6_ZoomView_Germs2.png");
    germ[k]->runAction(FadeOut::create(0.5f));
    if (ParticleSystemQuad* burst =
            shape::addBurst(germView, "Baloon_Blast.plist", germ[k]->getPosition(), 0, 1.0f)) {
        burst->setAutoRemoveOnFinish(true);
    }
    if (germKills > 3) {
        // GermDone comes after 0.5 s and its shrinking takes 0.5 s more, so touch returns as the
        // view is gone.
        Touch_Disable();
        scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 1.0f);
        scheduleOnce(schedule_selector(Hospital_FeverView::GermDone), 0.5f);
    }
}

void Hospital_FeverView::letGoOfLaser() {
    AudioEngine::getInstance()->stopEffect(laserSoundId);
    germBlast->stopSystem();
    laserBeam->setVisible(false);
    laser->runAction(MoveTo::create(0.3f, kLaserHome));
    toolInHand = 0;
    Touch_Disable();
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 0.5f);
}

// Stops the sound, beam and blast itself, since the last germ can die while the laser is still
// held.
void Hospital_FeverView::GermDone(float) {
    germ[4]->setVisible(false);
    laserBeam->setVisible(false);
    AudioEngine::getInstance()->stopEffect(laserSoundId);
    germBlast->stopSystem();
    // From here openGermView refuses to open the view again.
    germViewState = 2;
    handTool->runAction(Sequence::create(MoveTo::create(0.3f, panelTool[kLaserTool]->getPosition()),
                                         Hide::create(), nullptr));
    panelTool[kLaserTool]->runAction(
        Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
    germViewBack->setVisible(false);
    germView->runAction(ScaleTo::create(0.5f, 0));
    ToolCompleted();
}
