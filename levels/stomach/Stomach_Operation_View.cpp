/*
 * Runs the examination of the cat with five tools, opening the injection first. Create_All builds
 * the cat and the tools, and timers drive the idle animation and the spoken prompts. A press is
 * matched against the tool boxes and can set a Tool_Dragging flag; moves go to the flagged tool,
 * and the release hands each tool still flagged to releaseTool. Tool_Enabled decides which tools
 * can be picked, so a tool's faded look does not lock it by itself. Push_Class and Scene_Change
 * lead on to other scenes.
 */
#include "levels/stomach/Stomach_Operation_View.h"

#include <cstdio>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/surgery_common/Blood_Bacteria11.h"
#include "levels/surgery_common/Cutting_common.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SoundHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// The cat's slots that the examination never shows.
constexpr const char* kHiddenSlots[] = {"Blanket", "pimpal",  "pimpal2", "pimpal3",
                                        "Dress_2", "pimpal4", "pimpal5", "Face_red",
                                        "red_eye", "Dress_3", "Dress_4", "red_eye2"};

}  // namespace

Stomach_Operation_View* Stomach_Operation_View::create() {
    return createAutoreleased<Stomach_Operation_View>();
}

Scene* Stomach_Operation_View::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// The cat is lifted by this amount, and raised adds the same lift to a design position, so hint
// rings placed through it stay on the cat.
float Stomach_Operation_View::raise() {
    return 2.6f * I5_Height;
}

Vec2 Stomach_Operation_View::raised(float x, float y) {
    return shape::design(x, y) + Vec2(0, raise());
}

// Two locks overlap in the opening: dispatch returns after 2 seconds, but onTouchesBegan refuses
// presses until TouchManageFalse runs at 3. Create_All must come before the iPhone 5 block, which
// uses IPad_Sprite and Tool_Panel.
bool Stomach_Operation_View::init() {
    if (!Layer::init()) {
        return false;
    }
    TouchManage = true;
    scheduleOnce(schedule_selector(Stomach_Operation_View::TouchManageFalse), 3.0f);
    Touch_Disable();
    scheduleOnce(schedule_selector(Stomach_Operation_View::EnabledKeyBack), 1.0f);
    whichlevel = 1;
    scheduleOnce(schedule_selector(Stomach_Operation_View::Start_Vocal), 1.0f);

    const float top = 969 + 2.5f * I5_Height;
    Level_Btn = Sprite::create("Setting_Level.png");
    Level_Btn->setPosition(60, top);
    addChild(Level_Btn, 5);
    Next_Btn = Sprite::create("Setting_Next.png");
    Next_Btn->setPosition(177, top);
    addChild(Next_Btn, 5);

    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    Create_All();

    Touch_Disable();
    scheduleOnce(schedule_selector(Stomach_Operation_View::Touch_Enable), 2.0f);
    if (isIphone5) {
        // Squeezes the whole layer to 0.8 in height, so the next two scales stretch against it:
        // 1.36 × 0.8 = 1.088, close to the usual 1.1 of IPad_Sprite, and 1.26 × 0.8 = 1.008.
        setScaleY(0.8f);
        IPad_Sprite->setScaleY(1.36f);
        Tool_Panel->setScaleY(1.26f);
        Tool_Panel->setPosition(384, 83);
    }
    return true;
}

void Stomach_Operation_View::Create_All() {
    // Must be set before createTools and any pick, since tool and hint scales are multiplied by
    // it.
    BTN_ScaleY = 1.0f;
    // This prompt asks for the injection half a second after TouchManageFalse, so the tool already
    // answers when it plays.
    scheduleOnce(schedule_selector(Stomach_Operation_View::Heart_Sound_Play), 3.5f);
    scheduleOnce(schedule_selector(Stomach_Operation_View::Entry_Sound), 0.5f);

    Cat_Skeleton = SkeletonAnimation::createWithJsonFile("Kitty.json", "Kitty.atlas", 1.0f);
    Cat_Skeleton->setPosition(408 * DesignFactors::x(), -27 * DesignFactors::y() + raise());
    Cat_Skeleton->setScaleX(1.65f * DesignFactors::x());
    Cat_Skeleton->setScaleY(1.65f * DesignFactors::y());
    Cat_Skeleton->setTag(1);
    addChild(Cat_Skeleton, 3);
    Cat_Skeleton->setAnimation(1, "Surgery_Sad", false);
    for (const char* slot : kHiddenSlots) {
        HideSlot(Cat_Skeleton, slot);
    }
    ShowSlot(Cat_Skeleton, "Dress");
    scheduleOnce(schedule_selector(Stomach_Operation_View::SadAnimationCall), 0.2f);

    Hint = HintAnimation::create();
    addChild(Hint, 6);
    Tool_Enabled[kInjection] = true;
    createTools();
}

// Builds the tools together with their hidden partners. Hidden sprites still count for touch:
// onTouchesBegan tests Light_Target, Hit_Probe and Saline_Bag by their boxes alone, without asking
// whether they are shown.
void Stomach_Operation_View::createTools() {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();

    Tool_Panel = createSprite(this, "SOV_Panel.png", shape::design(385, 135), 3);
    IPad_Sprite = createSprite(this, "SOV_i-pad.png", shape::design(412, 462), 0);
    IPad_Sprite->setScale(1.1f);
    Light_Tool = createSprite(this, "SOV_light.png", shape::design(805, 900), 7);
    Light_Tool->setScale(fx, fy * BTN_ScaleY);
    Light_Target = createSprite(this, "SOV_Panel1.png", shape::design(650, 800), 7);
    Light_Target->setScale(1.2f * fx, 1.5f * fy);
    Light_Target->setVisible(false);
    Light_Glow = createSprite(Light_Tool, "SOV_Light2.png", Vec2(179, 144), -1);
    Light_Glow->setVisible(false);
    char shadow[32];
    for (int tool = 0; tool < 2; ++tool) {
        // The index starts at 0 and the picture names at 1, so tool 0 loads SOV_Tool1_shedow.png,
        // whose 20 characters and ending zero fit the buffer.
        std::snprintf(shadow, sizeof shadow, "SOV_Tool%d_shedow.png", tool + 1);
        Tool_Shadow[tool] = createSprite(this, shadow, shape::design(30, 450), 7);
    }
    Injection_Tool = createSprite(this, "SOV_Panel1.png", shape::design(118, 232), 7);
    Injection_Tool->setOpacity(255);
    Injection_Shot = createSprite(this, "Injection_01.png", shape::design(95, 115), 7);
    Injection_Shot->setAnchorPoint(Vec2(0.9f, 1.0f));
    Injection_Shot->setVisible(false);
    Hit_Probe = createSprite(this, "SOV_Panel1.png", shape::design(95, 115), 50);
    Hit_Probe->setVisible(false);
    Bp_Tool = createSprite(this, "SOV_panel2.png", shape::design(313, 233), 7);
    Bp_Tool->setOpacity(150);
    Bp_Device = createSprite(this, "SOVBlood-_presure1.png", shape::design(313, 233), 9);
    Bp_Device->setScaleX(1.1f * fx);
    Bp_Device->setVisible(false);
    Mouth_Tool_Drag = createSprite(this, "SOV_mouth-tools.png", shape::design(665, 95), 13);
    Mouth_Tool_Drag->setAnchorPoint(Vec2(0.5f, 0.8f));
    Mouth_Tool_Drag->setVisible(false);
    Mouth_Tool = createSprite(this, "SOV_Panel4.png", shape::design(660, 230), 6);
    Mouth_Tool->setOpacity(150);
    Saline_Tool = createSprite(this, "SOV_Panel3.png", shape::design(456, 8), 6);
    Saline_Tool->setOpacity(150);
    Saline_Tool->setScale(fx, fy * BTN_ScaleY);
    Saline_Bag = createSprite(this, "SOV_Panel3Move.png", shape::design(557, 251), 10);
    Saline_Bag->setAnchorPoint(Vec2(0.9f, 0.7f));
    Saline_Bag->setVisible(false);
    Drip_Strip = createSprite(this, "SOV_strip.png", Vec2(563 * fx - 10, 480 * fy + raise()), 11);
    Drip_Strip->setVisible(false);
    // Runs until pickTool stops the panel's actions. It shrinks to 0.9 and back, where
    // startToolPulse grows to 1.1.
    Injection_Tool->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.5f, 0.9f * fx, 0.9f * fy), ScaleTo::create(0.5f, fx, fy), nullptr)));

    Bp_Machine = createSprite(this, "SOV_trmprature-machin.png", shape::design(30, 450), 1000);
    Bp_Machine->setAnchorPoint(Vec2(0, 0.5f));
    Bp_Machine->setVisible(false);
    Bp_Meter = ProgressTimer::create(Sprite::create("SOV_Blood-_presure_mitter_02.png"));
    Bp_Meter->setType(ProgressTimer::Type::BAR);
    // Midpoint (0, 0) with a change rate of (0, 1) makes the bar fill from the bottom upwards at
    // full width.
    Bp_Meter->setMidpoint(Vec2(0, 0));
    Bp_Meter->setBarChangeRate(Vec2(0, 1));
    Bp_Meter->setAnchorPoint(Vec2(0, 0));
    Bp_Meter->setPosition(50, 30);
    Bp_Meter->setVisible(false);
    Bp_Machine->addChild(Bp_Meter, 10);

    Hint_Picture = createSprite(this, "Stomach_Hint_01.png", Vec2(88 * fx, 904 * fy - 150), 1);
    Hint_Picture->setVisible(false);
    Hint_Picture->setScale(0);
    // The shadows take the tools' places only now that the tools exist. They share order 7 with
    // them but were added earlier, so they are drawn beneath.
    Tool_Shadow[0]->setPosition(Injection_Tool->getPosition());
    Tool_Shadow[1]->setPosition(Bp_Tool->getPosition());

    Menu_Sprite = Sprite::create("playarea_menu.png");
    shape::park(Menu_Sprite);
    // At scale 0 the button stays unseen even when onTouchesEnded makes it visible.
    Menu_Sprite->setScale(0);
    addChild(Menu_Sprite, 4);
}

// The pulse repeats until the tool's actions are stopped. A second call without that would set two
// pulses working on the same scale.
void Stomach_Operation_View::startToolPulse(Sprite* tool) {
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    tool->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f * fx, 1.1f * fy * BTN_ScaleY),
                         ScaleTo::create(0.5f, fx, fy * BTN_ScaleY), nullptr)));
}

// Leaves the scale at 0 so that the next pickTool grows the picture from nothing. Stopping its
// actions keeps an unfinished growth from enlarging it again.
void Stomach_Operation_View::hintPictureOff() {
    Hint_Picture->setVisible(false);
    Hint_Picture->stopAllActions();
    Hint_Picture->setScale(0);
}

void Stomach_Operation_View::burst(const Vec2& position, int z) {
    shape::addBurst(this, "ToolCompleteParticle.plist", position, z, DesignFactors::mean());
    AudioEngine::getInstance()->playEffect("particle 1.mp3");
}

void Stomach_Operation_View::hide_ui() {
    Level_Btn->setVisible(false);
    Next_Btn->setVisible(false);
}

void Stomach_Operation_View::show_ui() {
    Level_Btn->setVisible(true);
    Next_Btn->setVisible(true);
}

void Stomach_Operation_View::Entry_Sound(float) {
    AudioEngine::getInstance()->playEffect("hey lets perform a stomach surgery.mp3");
}

void Stomach_Operation_View::Heart_Sound_Play(float) {
    AudioEngine::getInstance()->playEffect("give an injection.mp3");
}

// Its file name is empty, so nothing is heard.
void Stomach_Operation_View::Start_Vocal(float) {
    AudioEngine::getInstance()->playEffect("");
}

void Stomach_Operation_View::EnabledKeyBack(float) {
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void Stomach_Operation_View::TouchManageFalse(float) {
    TouchManage = false;
}

void Stomach_Operation_View::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void Stomach_Operation_View::Touch_Disable() {
    shape::setWholeDispatch(false);
}

// Starts the idle loop: one sad animation is queued, then SadAnimation adds more every 1.2 s.
// catReaction schedules this method again to resume the loop.
void Stomach_Operation_View::SadAnimationCall(float) {
    Cat_Skeleton->addAnimation(1, "Surgery_Sad", false, 0);
    schedule(schedule_selector(Stomach_Operation_View::SadAnimation), 1.2f);
}

// Queues three animations behind the current one. The low bit of the random number orders the last
// two: odd gives Surgery_Sad and then Surgery_Sad_EB, even the reverse.
void Stomach_Operation_View::SadAnimation(float) {
    const bool second = (Random::next() & 1u) != 0;
    Cat_Skeleton->addAnimation(1, "Surgery_Sad", false, 0);
    Cat_Skeleton->addAnimation(1, second ? "Surgery_Sad" : "Surgery_Sad_EB", false, 0);
    Cat_Skeleton->addAnimation(1, second ? "Surgery_Sad_EB" : "Surgery_Sad", false, 0);
}

// Interrupts the idle loop for one reaction. Both idle timers are stopped first, or they would
// queue sad animations behind it. A second reaction during the first also drops the first one's
// restart, so the loop resumes once, after the length of the latest animation.
void Stomach_Operation_View::catReaction(const char* animation, const char* voice) {
    unschedule(schedule_selector(Stomach_Operation_View::SadAnimationCall));
    unschedule(schedule_selector(Stomach_Operation_View::SadAnimation));
    Cat_Skeleton->setAnimation(1, animation, false);
    AudioEngine::getInstance()->playEffect(voice);
    scheduleOnce(schedule_selector(Stomach_Operation_View::SadAnimationCall),
                 GetAnimationDuration(Cat_Skeleton, animation));
}

// Pushing keeps this scene and its state underneath for a later return, while Scene_Change
// replaces it.
void Stomach_Operation_View::Push_Class(float) {
    Director::getInstance()->pushScene(Blood_Bacteria11::createScene());
}

void Stomach_Operation_View::Scene_Change(float) {
    Director::getInstance()->replaceScene(
        TransitionFade::create(1.0f, Cutting_common::createScene()));
}

// The order of the tests decides between overlapping boxes. Injection_Tool is tested twice: while
// it is enabled a press picks it up, and once it no longer is, an armed injection takes the press
// as a push on the syringe.
bool Stomach_Operation_View::onTouchesBegan(Touch* touch, Event*) {
    Touch_Point = shape::touchInNode(this, touch);
    if (TouchManage) {
        return false;
    }
    if (check_scale_stomach) {
        shape::setWholeDispatch(true);
    }
    // Level 1 has no previous level.
    if (shape::pressTopBar(this, Touch_Point, {Level_Btn, nullptr, Next_Btn})) {
        return true;
    }

    auto hit = [this](const Sprite* sprite) {
        return sprite->getBoundingBox().containsPoint(Touch_Point);
    };
    if (hit(Injection_Tool) && Tool_Enabled[kInjection]) {
        pickTool(kInjection);
    } else if (hit(Bp_Tool) && Tool_Enabled[kBloodPressure]) {
        pickTool(kBloodPressure);
    } else if (hit(Mouth_Tool) && Tool_Enabled[kMouthTool]) {
        pickTool(kMouthTool);
    } else if ((hit(Saline_Bag) || hit(Saline_Tool)) && Tool_Enabled[kSaline]) {
        pickTool(kSaline);
    } else if (hit(Light_Target) && Tool_Enabled[kLight]) {
        // With the flag unset, a press on the light's box ends here without effect, because the
        // chain has already matched.
        if (check_scale_stomach) {
            pickLight();
        }
    } else if (hit(Injection_Tool) && Injection_Armed) {
        if (Injection_Step == 1) {
            pushSyringe();
        }
    } else if (hit(Hit_Probe) && Pump_Armed) {
        pump();
    }
    return true;
}

// Takes one of the four panel tools in hand and sets the flag that onTouchesMoved looks for. Tool
// numbers start at 1, so picks is read at tool - 1, while panel leaves slot 0 empty. The light
// must not come through here, as its slot in panel is null; pickLight serves it.
void Stomach_Operation_View::pickTool(int tool) {
    struct Pick {
        const char* hintPicture;  // null: the picture it was built with
        Vec2 ring;
    };
    const float fx = DesignFactors::x();
    const Pick picks[kTools] = {{nullptr, Vec2(248 * fx + 30, 456 * DesignFactors::y() + raise())},
                                {"Stomach_Hint_02.png", raised(558, 497)},
                                {"Stomach_Hint_03.png", raised(405, 742)},
                                {"heart_ope_hint_tool4.png", raised(558, 468)},
                                {nullptr, Vec2()}};
    Sprite* const panel[kTools + 1] = {nullptr,    Injection_Tool, Bp_Tool,
                                       Mouth_Tool, Saline_Tool,    nullptr};
    const Pick& pick = picks[tool - 1];

    TapSound();
    if (pick.hintPicture) {
        Hint_Picture->setTexture(pick.hintPicture);
    }
    Hint_Picture->setVisible(true);
    Hint_Picture->stopAllActions();
    Hint_Picture->runAction(
        EaseSineIn::create(ScaleTo::create(0.3f, fx, DesignFactors::y() * BTN_ScaleY)));
    panel[tool]->stopAllActions();
    Hint->RoundHint(pick.ring, 0);
    Tool_Dragging[tool] = true;
    // The injection lifts the ring to order 100, above the tool panels, and the mouth tool and
    // saline put it back to 6. Blood pressure keeps the order the last pick left.
    if (tool == kInjection) {
        Hint->setLocalZOrder(100);
    } else if (tool != kBloodPressure) {
        Hint->setLocalZOrder(6);
    }
}

// The press lands on the hidden Light_Target, but it is Light_Tool that is taken. Its scale is set
// again because a stopped action may leave it at any size.
void Stomach_Operation_View::pickLight() {
    TapSound();
    Hint->RoundHint(raised(408, 454), 0);
    Light_Glow->setVisible(true);
    Light_Tool->stopAllActions();
    Light_Tool->setScale(DesignFactors::mean());
    Tool_Dragging[kLight] = true;
}

// The lowest-numbered flagged tool gets the move. With none flagged the method returns before
// hide_ui, so a plain swipe leaves the top buttons in place.
void Stomach_Operation_View::onTouchesMoved(Touch* touch, Event*) {
    Touch_Point = shape::touchInNode(this, touch);
    int tool = kInjection;
    while (tool <= kTools && !Tool_Dragging[tool]) {
        ++tool;
    }
    if (tool > kTools) {
        return;
    }
    Menu_Sprite->setVisible(false);
    hide_ui();
    switch (tool) {
        case kInjection:
            moveInjection();
            break;
        case kBloodPressure:
            moveBloodPressure();
            break;
        case kMouthTool:
            moveMouthTool();
            break;
        case kSaline:
            moveSaline();
            break;
        default:
            moveLight();
            break;
    }
}

void Stomach_Operation_View::onTouchesEnded(Touch* touch, Event*) {
    Touch_Point = shape::touchInNode(this, touch);
    log("Vec2(POSX*%.0f,POSY*%.0f)", Touch_Point.x, Touch_Point.y);
    show_ui();
    Menu_Sprite->setVisible(true);
    // Unlike a move, the release goes through all the flags, so a second flagged tool is released
    // too.
    for (int tool = kInjection; tool <= kTools; ++tool) {
        if (Tool_Dragging[tool]) {
            releaseTool(tool);
        }
    }
}

void Stomach_Operation_View::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey) {
        return;
    }
    // Cancelled first, so that a pending prompt or scene change cannot fire once the level screen
    // has been asked for.
    unscheduleAllCallbacks();
    AudioEngine::getInstance()->stopAllEffects();
    Level_screen::open(1.0f);
}
