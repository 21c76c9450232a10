/*
 * Builds the tail station and hands its touches to the tool in use. The layout is set up once,
 * with the pieces, marks, wounds and bandage as children of the swinging tail. A touch on the
 * panel then sets toolInHand, moves go to that tool's move method and the lift goes to its release
 * method, after which toolInHand is 0 again. Tools, pieces and wounds are counted from 1, so slot
 * 0 of their arrays stays unused.
 */
#include "levels/pet_hospital/Hospital_TailView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/input/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// The picture number goes into the TailView_Tool1_Injury file name, so entries may share one:
// pieces 6 and 7 both draw picture 6.
struct Placed {
    int picture;
    float x, y;
};

// Pieces 1-9 (five wood pieces, two glass pieces, two thorns) and the marks 10-13 under the
// glass pieces and thorns, in the tail picture's own points.
constexpr Placed kInjuries[14] = {{0, 0, 0},     {1, 439, 325}, {2, 312, 167}, {3, 433, 61},
                                  {4, 625, 137}, {1, 623, 368}, {6, 595, 303}, {6, 402, 196},
                                  {7, 543, 156}, {7, 535, 406}, {5, 590, 255}, {5, 393, 149},
                                  {8, 527, 122}, {8, 514, 370}};
constexpr Vec2 kWoundPlaces[5] = {{0, 0}, {433, 404}, {177, 333}, {510, 241}, {508, 63}};
// Design points by tool number. Each x lies far to the right of the background's centre at 384, so
// the tools start out of the picture and come in by moving to their toolHome.
constexpr Vec2 kToolStart[6] = {{0, 0},      {1661, 478}, {1655, 315},
                                {1670, 510}, {1670, 390}, {1670, 270}};

// Gives a number from 0 to 1, both ends included; the division is done in double and only the
// result is narrowed to float.
float uniform() {
    return static_cast<float>(Random::next() / 4294967295.0);
}

}  // namespace

Hospital_TailView* Hospital_TailView::create() {
    return createAutoreleased<Hospital_TailView>();
}

Scene* Hospital_TailView::createScene() {
    return createSceneWith(create());
}

bool Hospital_TailView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);

    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 1000);
    addTopBar(60, 159, 720, 969 + 2.5f * h, 1.0f);
    background = createSprite(this, "Hospital_TailView_BG.png", shape::design(384, 512), 0);
    hintSprite = createSprite(this, "tail_view_hint_1.png", shape::design(93, 466), 2);
    hintSprite->setVisible(false);
    buildTail();

    toolPanel =
        createSprite(this, "Hospital_TailView_Panel.png", Vec2(380 * fx, 165 * fy - 3 * h), 0);
    // The homes must be filled before the slide-in below reads them. The release methods send the
    // tools back to the same places.
    toolHome[1] = Vec2(194 * fx, 236 * fy - 3 * h);
    toolHome[2] = Vec2(578 * fx, 250 * fy - 3 * h);
    toolHome[3] = Vec2(108 * fx, 263 * fy - 3 * h);
    toolHome[4] = Vec2(335 * fx, 263 * fy - 3 * h);
    toolHome[5] = Vec2(562 * fx, 263 * fy - 3 * h);
    for (int i = kTweezers; i <= kLastBandage; ++i) {
        panelTool[i] =
            createSprite(this, getFormatedString("Hospital_TailView_Panel_Tool%d.png", i),
                         shape::design(kToolStart[i].x, kToolStart[i].y), 10);
    }
    // The tweezers in the hand are a sprite apart from their panel icon, kept far outside the
    // screen until the icon is touched.
    tweezers = createSprite(this, "TailView_Use Tool1_Anim2.png", Vec2(20000, 20000), 10);
    tray = createSprite(this, "TailView_Tool_Tray.png", trayOnScreen() + Vec2(0, 500), 0);
    heldPiece = createSprite(this, "TailView_Tool1_Injury1.png", shape::kParked, 0);
    // As a child of the tail it turns with it, and its position is in the tail picture's points.
    // releaseBandage gives it the chosen picture and shows it.
    bandageOnTail = Sprite::create("TailView_Tool3_Use1.png");
    bandageOnTail->setPosition(355, 174);
    bandageOnTail->setVisible(false);
    tail->addChild(bandageOnTail);
    // Only the tweezers and the cotton slide in now; the bandages stay at kToolStart until
    // changePanel_Item fetches them.
    for (int i = kTweezers; i <= kCotton; ++i) {
        panelTool[i]->runAction(
            Sequence::create(DelayTime::create(0.2f), MoveTo::create(0.5f, toolHome[i]), nullptr));
    }

    hubButton = Sprite::create("level_back.png");
    hubButton->setScale(DesignFactors::mean());
    hubButton->setPosition(59 * fx, 854 * fy + 2.6f * h);
    addChild(hubButton, 100);

    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    createKeyListener(2.0f);
    createTouchListener();
    // The whole layer is squeezed to 0.8 of its height and the background is stretched against
    // that: 0.8 * 1.26 = 1.008, so with fx at 1 it keeps about its full height.
    if (isIphone5) {
        setScaleY(0.8f);
        background->setScaleY(1.26f * fx);
    }
    return true;
}

void Hospital_TailView::buildTail() {
    const int stored = UserDefault::getInstance()->getIntegerForKey("Character_Dressup_Item4");
    // A stored value of 0 or less falls back to picture set 1.
    const int art = stored > 0 ? stored : 1;
    tail = createSprite(this, getFormatedString("Hospital_TailView_Tail_Char%d_Part2.png", art),
                        shape::design(-15, 679), 0);
    // The tail turns about the middle of its left edge, so its free end swings.
    tail->setAnchorPoint(Vec2(0, 0.5f));
    // The five numbers are drawn once, so the wag differs between visits but repeats unchanged
    // within one. A full round takes from 8.5 seconds (all 0) to 13 seconds (all 1).
    const float r1 = uniform(), r2 = uniform(), r3 = uniform(), r4 = uniform(), r5 = uniform();
    tail->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1 + 0.5f * r1), RotateTo::create(2.5f + r2, -5),
                         RotateTo::create(2 + r3, 0), RotateTo::create(1.5f + r4, 4),
                         RotateTo::create(1.5f + r5, 0), nullptr)));
    tailBase = createSprite(this, getFormatedString("Hospital_TailView_Tail_Char%d_Part1.png", art),
                            shape::design(681, 682), 0);
    tailBase->setAnchorPoint(Vec2(1, 0.5f));

    for (int i = 1; i <= 13; ++i) {
        const Placed& place = kInjuries[i];
        injury[i] =
            createSprite(tail, getFormatedString("TailView_Tool1_Injury%d.png", place.picture),
                         Vec2(place.x, place.y), 2);
        // The marks lie below the pieces, which have order 2, and show once their piece is pulled.
        if (i >= 10) {
            injury[i]->setLocalZOrder(1);
        }
        if (i <= kWounds) {
            wound[i] = createSprite(tail, "TailView_Tool2_Injury.png", kWoundPlaces[i], 2);
            // Full opacity means an untouched wound; moveCotton wears it down and releaseCotton
            // tests it for 0.
            wound[i]->setOpacity(255);
        }
    }
}

// A press on a way out ends here, so it can't pick up a tool too. Otherwise the first tool whose
// box holds the point is taken, the lowest number winning where boxes overlap.
bool Hospital_TailView::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    if (pressWayOut(touchPoint)) {
        return true;
    }
    for (int i = kTweezers; i <= kLastBandage; ++i) {
        if (!panelTool[i]->getBoundingBox().containsPoint(touchPoint)) {
            continue;
        }
        TapButtonSound();
        toolInHand = i;
        if (i == kTweezers) {
            tray->runAction(MoveTo::create(0.3f, trayOnScreen()));
            panelTool[kTweezers]->setVisible(false);
            // The same offset from the finger as in moveTweezers, so the tweezers don't jump on
            // the first move.
            tweezers->setPosition(touchPoint.x - 30, touchPoint.y + 40);
        }
        break;
    }
    return true;
}

void Hospital_TailView::onTouchesMoved(Touch* touch, Event*) {
    convertTouch(touch);
    if (toolInHand == kTweezers) {
        moveTweezers();
    } else if (toolInHand == kCotton) {
        moveCotton();
    } else if (toolInHand >= kFirstBandage) {
        moveBandage();
    }
}

// The release methods still read toolInHand, so it is cleared only after them. A touch that took
// no tool just brings the buttons back and hides the hint.
void Hospital_TailView::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    showButtons(true);
    hintSprite->setVisible(false);
    if (toolInHand == kTweezers) {
        releaseTweezers();
    } else if (toolInHand == kCotton) {
        releaseCotton();
    } else if (toolInHand >= kFirstBandage) {
        releaseBandage();
    }
    toolInHand = 0;
    logTouchPoint();
}

void Hospital_TailView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        backKeyToHub();
    }
}
