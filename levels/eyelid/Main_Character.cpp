/*
 * Runs the face from timers and touches, with Can_Animate deciding whether an idle glance may
 * start and Sleeping_Flag whether a release may restart the timers. A touch halts Clock and steers
 * the eyeball; the release sends it home and starts Clock at 1 s and Idle_Expression at 5 s.
 * Glances go on until the fifteenth Clock tick, which cancels both timers and plays one last look
 * around. Eye movement is measured from Points[kEyeBallHome], so Character_Boy has to record it
 * before touches arrive. Breathing and blinking run independently of all this.
 */
#include "levels/eyelid/Main_Character.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// The eyeball's shift for each unit between finger and window centre. A finger 500 to the right
// moves it 500 * 0.006 = 3 on the first touch and 500 * 0.017 = 8.5 while dragging, so it stays
// close to its rest position.
constexpr float kBeganFollow = 0.006f;
constexpr float kMovedFollow = 0.017f;
constexpr float kGlance = 9.0f;
constexpr int kLookAroundTick = 15;

// The window centre the eyes measure the finger from.
Vec2 windowCentre() {
    const Size win = Director::getInstance()->getWinSize();
    return Vec2(win.width / 2, win.height / 2);
}

Sprite* facePicture(Node* parent, const char* file, Vec2 position, int z) {
    Sprite* picture = Sprite::create(file);
    if (!picture) {
        return nullptr;
    }
    picture->setPosition(position);
    picture->setScale(DesignFactors::x(), DesignFactors::y());
    parent->addChild(picture, z);
    return picture;
}

}  // namespace

Main_Character* Main_Character::create() {
    return createAutoreleased<Main_Character>();
}

Scene* Main_Character::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool Main_Character::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("lunderfell : Main_character");
    CharacterNo = 1;
    Character_Boy();
    schedule(schedule_selector(Main_Character::Breathing), 3.0f);
    Can_Animate = true;
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    return true;
}

void Main_Character::Character_Boy() {
    // The three layers start at (0, 0), the value of their unset Points entries, which is also
    // where Breathing brings them back. They share z 2, so the order of creation puts the lids
    // over the face.
    const auto subLayer = [this](int point) {
        Layer* layer = Layer::create();
        layer->setPosition(Points[point]);
        addChild(layer, 2);
        return layer;
    };
    Face_Layer = subLayer(22);
    Middle_Layer = subLayer(21);
    Lid_Layer = subLayer(20);

    // The white, the eyeball and the face share z 0 and are drawn in this order, so the face
    // picture lies over the eyeball's edges.
    Eye_White = facePicture(Face_Layer, "P7_Char_EyeWhitePart.png", Vec2(373, 652), 0);
    Eye_Ball = facePicture(Face_Layer, getFormatedString("P7_Char_EyeBall.png", CharacterNo),
                           Vec2(374, 651), 0);
    if (Eye_Ball) {
        // One mean factor replaces the separate x and y factors, so the eyeball keeps its
        // proportions on any screen shape.
        Eye_Ball->setScale(DesignFactors::mean());
    }
    Face_Sprite = facePicture(Face_Layer, "P7_Char_Character.png", Vec2(387, 516), 0);
    Eye_Lash = facePicture(Lid_Layer, "P7_Char_EyeLash.png", Vec2(375, 662), 2);
    Eye_Closed = facePicture(Lid_Layer, "P7_Char_EB.png", Vec2(375, 658), 2);

    // Started together, the two loops keep in step: every 5.3 s the eyes shut for 0.3 s.
    if (Eye_Closed && Eye_Lash) {
        Eye_Closed->setVisible(false);
        Eye_Closed->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(5.0f), Show::create(), DelayTime::create(0.3f),
                             Hide::create(), nullptr)));
        Eye_Lash->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(5.0f), Hide::create(), DelayTime::create(0.3f),
                             Show::create(), nullptr)));
    }
    // The eyeball's rest position, which touches, glances and the final look around all return to.
    // The fallback keeps the entry meaningful when the picture did not load.
    Points[kEyeBallHome] = Eye_Ball ? Eye_Ball->getPosition() : Vec2(374, 651);
}

void Main_Character::Breathing(float) {
    // The targets are absolute, so repeated breaths cannot add up to a drift. Each breath takes 2
    // s of the 3 s interval, which leaves 1 s of rest and no overlap. The eyeball moves within
    // Face_Layer, so its own coordinates are not disturbed.
    for (Layer* layer : {Face_Layer, Middle_Layer, Lid_Layer}) {
        layer->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(0, 3)),
                                          MoveTo::create(1.0f, Vec2(0, 0)), nullptr));
    }
}

bool Main_Character::onTouchesBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed, so no move or end follows from it and the timers
    // stay as they were.
    if (Top_Bar && Top_Bar(touch)) {
        return false;
    }
    Touch_Location = shape::touchInNode(this, touch);
    // The count starts over, so the look around comes only after fifteen whole seconds without a
    // touch. Idle_Expression stays scheduled, but with Can_Animate off its ticks do nothing while
    // the finger is down.
    Clock_Count = 0;
    unschedule(schedule_selector(Main_Character::Clock));
    Can_Animate = false;
    if (Eye_Ball) {
        Eye_Ball->setPosition(Points[kEyeBallHome] +
                              (Touch_Location - windowCentre()) * kBeganFollow);
    }
    return true;
}

void Main_Character::onTouchesMoved(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    if (Eye_Ball) {
        Eye_Ball->setPosition(Points[kEyeBallHome] +
                              (Touch_Location - windowCentre()) * kMovedFollow);
    }
}

void Main_Character::onTouchesEnded(Touch* touch, Event*) {
    Touch_Location = shape::touchInNode(this, touch);
    // Once asleep, a release no longer starts the timers, though the eyeball still returns to
    // rest. Nothing in this class clears Sleeping_Flag, not even eyes_open.
    if (!Sleeping_Flag) {
        Can_Animate = true;
        schedule(schedule_selector(Main_Character::Clock), 1.0f);
        // A glance rhythm already running keeps its time; only the interval is set again.
        schedule(schedule_selector(Main_Character::Idle_Expression), 5.0f);
    }
    Can_Animate = true;
    if (Eye_Ball) {
        // A glance still running would pull against the move home, so it is stopped first.
        Eye_Ball->stopAllActions();
        Eye_Ball->runAction(MoveTo::create(0.2f, Points[kEyeBallHome]));
    }
    log("POSX*%f,POSY*%f", Touch_Location.x, Touch_Location.y);
}

void Main_Character::Idle_Expression(float) {
    // A tick that comes during a touch or a glance is skipped, not postponed; the next chance is 5
    // s later.
    if (!Can_Animate) {
        return;
    }
    // The lowest random bit picks the side, left for an even number and right for an odd one.
    if ((Random::next() & 1u) == 0) {
        Happy_Expression_Left();
    } else {
        Happy_Expression_Right();
    }
}

void Main_Character::Happy_Expression_Left() {
    glance(-kGlance);
}

void Main_Character::Happy_Expression_Right() {
    glance(kGlance);
}

void Main_Character::glance(float dx) {
    Can_Animate = false;
    if (Eye_Ball) {
        // The second move is the exact opposite of the first, so a glance ends where it began:
        // from x 374 to the left it goes to 365 and back to 374.
        Eye_Ball->runAction(Sequence::create(MoveBy::create(0.2f, Vec2(dx, 0)),
                                             DelayTime::create(1.5f),
                                             MoveBy::create(0.2f, Vec2(-dx, 0)), nullptr));
    }
    // The whole glance lasts 0.2 + 1.5 + 0.2 = 1.9 s. Idle glances are allowed again at 1.8 s, but
    // their ticks are 5 s apart, so the next one does not overlap this one.
    scheduleOnce(schedule_selector(Main_Character::ResetToNormal), 1.8f);
}

void Main_Character::ResetToNormal(float) {
    Can_Animate = true;
}

void Main_Character::Clock(float) {
    ++Clock_Count;
    // The count only matters at exactly 15; both timers end there, so it goes no further until a
    // touch resets it.
    if (Clock_Count != kLookAroundTick) {
        return;
    }
    unschedule(schedule_selector(Main_Character::Idle_Expression));
    unschedule(schedule_selector(Main_Character::Clock));
    Can_Animate = false;
    if (!Eye_Ball) {
        return;
    }
    Eye_Ball->stopAllActions();
    // The four side moves cancel out: -9, +9, +9, -9. The closing MoveTo is still needed because
    // stopping a glance can leave the eyeball off its rest. Begun at x 365 instead of 374, the
    // moves would end at 365, and MoveTo brings it to 374.
    Eye_Ball->runAction(Sequence::create(
        MoveBy::create(0.2f, Vec2(-kGlance, 0)), DelayTime::create(1.5f),
        MoveBy::create(0.2f, Vec2(kGlance, 0)), MoveBy::create(0.2f, Vec2(kGlance, 0)),
        DelayTime::create(1.5f), MoveBy::create(0.2f, Vec2(-kGlance, 0)), DelayTime::create(1.0f),
        MoveTo::create(0.2f, Points[kEyeBallHome]), nullptr));
}

void Main_Character::Sleeping_Expression() {
    Can_Animate = false;
    Sleeping_Flag = true;
    // The timers are cancelled because their ticks would go on moving the eyeball behind the
    // closed lids.
    unschedule(schedule_selector(Main_Character::Clock));
    unschedule(schedule_selector(Main_Character::Normal_Expression));
    unschedule(schedule_selector(Main_Character::Idle_Expression));
    unschedule(schedule_selector(Main_Character::Sad_Expression));
    close_eyes();
}

void Main_Character::close_eyes() {
    if (!Eye_Closed || !Eye_Lash) {
        return;
    }
    // The blink loops must stop, or their next Show and Hide would open the eyes again. Nothing
    // restarts them, so after this or eyes_open the face no longer blinks and the lids stay as
    // set.
    Eye_Closed->stopAllActions();
    Eye_Lash->stopAllActions();
    Eye_Closed->setVisible(true);
    Eye_Lash->setVisible(false);
}

void Main_Character::eyes_open() {
    if (!Eye_Closed || !Eye_Lash) {
        return;
    }
    Eye_Closed->stopAllActions();
    Eye_Lash->stopAllActions();
    Eye_Closed->setVisible(false);
    Eye_Lash->setVisible(true);
}

void Main_Character::Normal_Expression(float) {
    Can_Animate = false;
    if (Eye_Ball) {
        // Jumps straight to rest without a move and holds off idle glances for 1.8 s, until
        // ResetToNormal.
        Eye_Ball->setPosition(Points[kEyeBallHome]);
    }
    scheduleOnce(schedule_selector(Main_Character::ResetToNormal), 1.8f);
}

// Nothing schedules it; the tissue step only cancels it.
void Main_Character::Sad_Expression(float) {
    Can_Animate = false;
    if (!Eye_Ball) {
        return;
    }
    Eye_Ball->stopAllActions();
    Eye_Ball->setScale(DesignFactors::mean());
    Eye_Ball->setPosition(Points[kEyeBallHome] - Vec2(0, 5));
}

std::string Main_Character::stepState() const {
    const Vec2 eyes = Eye_Ball ? Eye_Ball->getPosition() : Vec2::ZERO;
    char text[160];
    // The text is cut at 159 characters if it grows longer, so a new field may need a larger
    // buffer.
    std::snprintf(text, sizeof text,
                  "eyes at (%.3f, %.3f), animate %d, asleep %d, clock %d (%d), glances %d", eyes.x,
                  eyes.y, Can_Animate ? 1 : 0, Sleeping_Flag ? 1 : 0, Clock_Count,
                  isScheduled(schedule_selector(Main_Character::Clock)) ? 1 : 0,
                  isScheduled(schedule_selector(Main_Character::Idle_Expression)) ? 1 : 0);
    return text;
}
