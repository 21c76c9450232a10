/*
 * Builds the liver treatment layer: damage spots with cream pictures over them, ointment marks,
 * the laser and tube, and the bandaging layer waiting at scale 0. init blocks input and calls
 * Create_All first, because the particles and the background rescale that follow need contentLayer
 * and bgSprite. Opacity doubles as game state for the touch code: a spot at 255 is untreated, a
 * mark at 0 is empty, and the tool icon at 255 is the one in use. Spots and marks are numbered
 * from 1.
 */
#include "levels/liver_surgery/liver_surgery_phase4.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Create_All overwrites this on every build. It is a plain pointer and owns nothing; bandageHolder
// keeps the layer as its child.
Bandage_Common_View* bandage_Class = nullptr;

namespace {

struct Spot {
    float x;
    float y;
    float rotation;
};

// Entries 1 to 10 use the first damage picture and 11 to 20 the second. Each entry of the second
// half lies near its partner in the first, as spot 1 at (609, 638) and spot 11 at (609, 668).
constexpr Spot kSpotTable[liver_surgery_phase4::kSpots] = {
    {609, 638, 0},   {504, 845, 250}, {540, 721, 315}, {498, 580, 29}, {262, 792, 235},
    {326, 634, 323}, {348, 448, 34},  {77, 662, 9},    {73, 494, 9},   {187, 382, 9},
    {609, 668, 0},   {470, 826, 245}, {509, 745, 318}, {513, 614, 36}, {227, 771, 60},
    {301, 668, 151}, {367, 484, 28},  {75, 700, 28},   {72, 532, 28},  {193, 422, 28}};

constexpr Spot kMarkTable[liver_surgery_phase4::kMarks] = {
    {605, 673, 0},   {510, 752, -30}, {500, 860, 60}, {498, 615, 0}, {348, 480, 0},
    {290, 660, -30}, {255, 800, 50},  {185, 420, 0},  {63, 532, 0},  {68, 707, 0}};

Sprite* addPlain(Node* parent, const char* file, const Vec2& position, int z) {
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

liver_surgery_phase4* liver_surgery_phase4::create() {
    return createAutoreleased<liver_surgery_phase4>();
}

Scene* liver_surgery_phase4::createScene() {
    return createSceneWith(create());
}

Vec2 liver_surgery_phase4::spotPosition(int spot) {
    // Spots count from 1 and the table from 0, so spot 20 reads entry 19. There is no range check:
    // 0 or 21 would read outside the table.
    const Spot& s = kSpotTable[spot - 1];
    return Vec2(s.x * DesignFactors::x(), s.y * DesignFactors::y());
}

// Same 1-based lookup as spotPosition, so mark must lie in 1 to kMarks.
Vec2 liver_surgery_phase4::markPosition(int mark) {
    const Spot& m = kMarkTable[mark - 1];
    return Vec2(m.x * DesignFactors::x(), m.y * DesignFactors::y());
}

bool liver_surgery_phase4::init() {
    if (!Layer::init()) {
        return false;
    }
    Touch_Disable();
    // onTouchesBegan turns every touch away while this flag is set.
    TouchManage = true;
    scheduleOnce(schedule_selector(liver_surgery_phase4::TouchManageFalse), 3.0f);
    scheduleOnce(schedule_selector(liver_surgery_phase4::EnabledKeyBack), 1.0f);
    scheduleOnce(schedule_selector(liver_surgery_phase4::Start_Vocal), 1.0f);
    Create_All();

    // The buttons hang on the layer itself, not on contentLayer, so shrinking contentLayer at the
    // hand-over does not take them along; they have to be hidden separately.
    levelButton = addPlain(this, "Setting_Level.png", Vec2(60, 969), 5);
    prevButton = addPlain(this, "Setting_Prev.png", Vec2(159, 969), 5);
    nextButton = addPlain(this, "Setting_Next.png", Vec2(720, 969), 5);
    if (isIphone5) {
        for (Sprite* button : {levelButton, prevButton, nextButton}) {
            button->setScaleY(0.8f);
        }
    }
    toolDoneParticles = ParticleSystemQuad::create("ToolCompleteParticle.plist");
    // The particle system can be null when it could not be created, so each use of it is guarded.
    if (toolDoneParticles) {
        toolDoneParticles->setScale(DesignFactors::mean());
        contentLayer->addChild(toolDoneParticles, 10);
        // Keeps the burst quiet until burstAtHit restarts it after a hit.
        toolDoneParticles->stopSystem();
    }
    holdInputFor(3.0f);
    if (isIphone5) {
        // The incision scene puts the layer back to 1.0 right after creating it.
        setScaleY(0.8f);
        // The layer's 0.8 also shrinks the background, so this makes up for most of it: 0.8 * 1.2
        // gives 0.96 of the picture's height.
        bgSprite->setScaleY(1.2f);
    }
    addTouchListener();
    return true;
}

void liver_surgery_phase4::Create_All() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    contentLayer = Layer::create();
    addChild(contentLayer, 0);
    bandageHolder = Layer::create();
    bandageHolder->setPosition(0, 0);
    // Scale 0 keeps the finished bandaging layer out of sight until handOverToBandage zooms it in.
    bandageHolder->setScale(0);
    addChild(bandageHolder, 10);
    bandage_Class = Bandage_Common_View::create();
    bandageHolder->addChild(bandage_Class, 50);

    bgSprite =
        createSprite(contentLayer, "LiverSuregerybackground.png", Vec2(384 * fx, 512 * fy), 0);
    liverSprite = createSprite(contentLayer, "phase4_Liver.png", Vec2(384 * fx, 460 * fy), 4);
    liverSprite->setScale(fx, fy);
    panelSprite = createSprite(contentLayer, "SOV_Panel.png",
                               Vec2(385 * fx, 135 * fy - static_cast<float>(I5_Height)), 5);
    createSpots();
    createMarks();
    createTools();
}

void liver_surgery_phase4::createSpots() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    for (int i = 1; i <= kSpots; ++i) {
        // Picks the picture by half: spots 1 to 10 get the 01 files, 11 to 20 the 02 files.
        const bool first = i <= 10;
        damageSprites[i] =
            addPlain(contentLayer, first ? "phase4_Damage_01.png" : "phase4_Damage_02.png",
                     spotPosition(i), 4);
        damageSprites[i]->setScale(fx, fy);
        creamSprites[i] = addPlain(
            contentLayer, first ? "phase4_Damagecream_01.png" : "phase4_Damagecream_02.png",
            spotPosition(i), 4);
        creamSprites[i]->setScale(fx, fy);
        // The cream waits hidden on the same point as its damage spot until laserHit shows it.
        creamSprites[i]->setVisible(false);
    }
    for (int i = 1; i <= kSpots; ++i) {
        damageSprites[i]->setRotation(kSpotTable[i - 1].rotation);
        // Copying the angle keeps the cream lined up with the damage it replaces.
        creamSprites[i]->setRotation(damageSprites[i]->getRotation());
    }
}

void liver_surgery_phase4::createMarks() {
    for (int k = 1; k <= kMarks; ++k) {
        ointmentMarks[k] = createSprite(contentLayer, "phase4_Tube_02.png", 50, 50, 8);
        ointmentMarks[k]->setPosition(markPosition(k));
        // Opacity 0 means the mark is still empty. moveTube accepts only marks at exactly 0, so a
        // different start value would make them impossible to hit.
        ointmentMarks[k]->setOpacity(0);
        // These four marks are the ones with a non-zero angle in kMarkTable. A new angle for
        // another mark has no effect unless its number is added here.
        if (k == 2 || k == 3 || k == 6 || k == 7) {
            ointmentMarks[k]->setRotation(kMarkTable[k - 1].rotation);
        }
    }
}

void liver_surgery_phase4::createTools() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const float h = static_cast<float>(I5_Height);
    laserIcon = createSprite(contentLayer, "phase4_laser_Panel.png",
                             Vec2(211 * fx, 231 * fy - 1.5f * h), 5);
    laserIcon->runAction(shape::scalePulse(0.5f, 0.9f * sm, sm));
    // Full opacity makes the laser the first live tool; laserLive tests for exactly 255.
    laserIcon->setOpacity(255);
    tubeIcon =
        createSprite(contentLayer, "phase4_Tube.png", Vec2(599 * fx, 226 * fy - 1.5f * h), 5);
    // Anything other than 255 keeps the tube from being picked up until finishLaserStep raises it.
    tubeIcon->setOpacity(155);
    tubeTool = createSprite(contentLayer, "phase4_Tube1.png", Vec2(530 * fx, 100 * fy), 50);
    tubeTool->setVisible(false);
    laserTool = createSprite(contentLayer, "phase4_laser.png", Vec2(512 * fx, 71 * fy), 5);
    // As a child of laserTool, the beam moves and hides with it, and its position is measured
    // inside the tool's picture.
    laserBeam = createSprite(laserTool, "phase4_laserlight2.png", Vec2(-22, 1464), -5);
    laserBeam->setVisible(false);
    laserTool->setVisible(false);
    stepPicture =
        createSprite(contentLayer, "phase4_Stomage_01.png", Vec2(88 * fx, 904 * fy - 90), 50);
    stepPicture->setScale(0);
    // Never shown. It serves as the hit box for both tools, and the 0.1 scale keeps that box small
    // enough to pick out single spots.
    toolTip = createSprite(contentLayer, "phase4_Stomage_01.png", Vec2(640 * fx, 900 * fy), 50);
    toolTip->setScale(0.1f);
    toolTip->setVisible(false);
    // One hint per spot; the tube step reuses the first ten for its marks.
    for (int i = 1; i <= kSpots; ++i) {
        spotHints[i] = HintAnimation::create();
        contentLayer->addChild(spotHints[i], 100);
    }
    laserParticles = ParticleSystemQuad::create("leser_particle.plist");
    if (laserParticles) {
        laserParticles->setScale(sm);
        contentLayer->addChild(laserParticles, 260);
        laserParticles->resetSystem();
        laserParticles->setRotation(-15);
    }
}

void liver_surgery_phase4::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("lets use the lasor gun.mp3");
}

void liver_surgery_phase4::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

void liver_surgery_phase4::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Timers go first, so a pending tool_Complete or Start_Vocal cannot fire while the level
    // screen is opening.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
