/*
 * Shows a sub-level's progress in a popup that ticks finished tools one after another, and stores
 * the player's progress when the sub-level is completed. init builds the button, the popup and its
 * ticks; openPopup starts a timer whose InjuryBoard_Update handles one tool per call, and
 * closePopup resets everything for the next run. popupOpen keeps the two ways in, the button and
 * View_Completed, from overlapping. whichLevel picks the picture and tick places in init but the
 * flags at each update, so it must be set before the board is created and stay the same
 * afterwards.
 */
#include "levels/injury_care/Injury_Board.h"

#include <vector>

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelGlobals.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Menu.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/InjuryArt.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

// Tool n uses index n and index 0 is not read here, so an array must be longer than its tool count
// in finishFlags: Nose_Finish_Tool, with 13 tools, needs at least 14 entries.
bool Face_Finish_Tool[10] = {};
bool Lip_Finish_Tool[10] = {};
bool Nose_Finish_Tool[15] = {};
bool eyebrow_Finish_Tool[10] = {};
bool but_Finish_Tool[15] = {};

namespace {

constexpr Vec2 kParked{100000, 100000};

// Tick places in design units; `columns` marks the sub-levels whose two columns get the
// unscaled offsets.
struct TickPlaces {
    std::vector<Vec2> ticks;
    bool columns;
};

// Entry i is the place of tool i + 1, so a list must be as long as the count finishFlags gives for
// the same sub-level, and no longer than kTicks.
TickPlaces tickPlaces(int sublevel) {
    constexpr float L = 303;
    constexpr float R = 603;
    switch (sublevel) {
        case 1:
            return {{{L, 727},
                     {L, 607},
                     {L, 487},
                     {L, 360},
                     {R, 707},
                     {R, 607},
                     {R, 487},
                     {R, 360},
                     {R, 247}},
                    true};
        case 2:
            return {{{503, 707}, {503, 607}, {503, 487}, {503, 360}, {503, 247}}, false};
        case 3:
            return {{{342, 723},
                     {342, 616},
                     {342, 492},
                     {342, 375},
                     {342, 264},
                     {570, 727},
                     {567, 625},
                     {565, 498},
                     {569, 377}},
                    false};
        case 4:
            return {{{339, 759},
                     {339, 673},
                     {337, 585},
                     {340, 493},
                     {343, 412},
                     {341, 327},
                     {563, 754},
                     {560, 672},
                     {561, 584},
                     {560, 496},
                     {562, 413},
                     {561, 325},
                     {564, 245}},
                    false};
        case 7:
        case 8:
            return {
                {{L, 727}, {L, 607}, {L, 407}, {L, 287}, {R, 727}, {R, 607}, {R, 407}, {R, 287}},
                true};
        // The order follows the tool numbers, not the columns: tool 7 heads the right column and
        // tool 8 stands at the foot of the left one.
        case 9:
            return {{{L, 733},
                     {L, 644},
                     {L, 554},
                     {L, 468},
                     {L, 387},
                     {L, 300},
                     {R, 733},
                     {L, 222},
                     {R, 644},
                     {R, 554},
                     {R, 468},
                     {R, 387},
                     {R, 300},
                     {R, 222}},
                    true};
        default:
            return {{}, false};
    }
}

}  // namespace

// The flags to read lie at 1 to tools. A null result, with tools at 0, means the sub-level has no
// list, and InjuryBoard_Update then leaves the ticks alone.
const bool* Injury_Board::finishFlags(int sublevel, int& tools) {
    switch (sublevel) {
        case 1:
            tools = 9;
            return Eye_Finish_Tool;
        case 2:
            tools = 5;
            return Face_Finish_Tool;
        case 3:
            tools = 9;
            return Lip_Finish_Tool;
        case 4:
            tools = 13;
            return Nose_Finish_Tool;
        case 7:
            tools = 8;
            return eyebrow_Finish_Tool;
        case 8:
            tools = 8;
            return but_Finish_Tool;
        case 9:
            tools = 14;
            return EyeBallFinish;
        default:
            tools = 0;
            return nullptr;
    }
}

Injury_Board* Injury_Board::create() {
    return createAutoreleased<Injury_Board>();
}

Scene* Injury_Board::scene() {
    return createSceneWith(create());
}

bool Injury_Board::init() {
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    const float sm = DesignFactors::mean();
    const Size win = Director::getInstance()->getWinSize();
    progressButton = MenuItemImage::create("Injury_Small_Borad.png", "Injury_Small_Borad.png",
                                           [this](Ref* sender) { Popup_Btn_Action(sender); });
    progressButton->setScale(sx, sy);
    progressButtonMenu = Menu::create(progressButton, nullptr);
    progressButton->setPosition(0, 0);
    // var_i is read just here, so it must be set before the board is created.
    progressButtonMenu->setPosition(70 * sx, (var_i == 1 ? 450 : 750) * sy + I5_Height);
    addChild(progressButtonMenu, 0);
    // The pulse repeats every 0.95 s and settles at the mean factor instead of the separate x and
    // y scales. It scales the item, while Board_Tool_Complete_Action moves the menu, so the two do
    // not disturb each other.
    progressButton->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.5f), ScaleTo::create(0.3f, 1.15f * sm),
                         EaseElasticOut::create(ScaleTo::create(0.15f, sm)))));
    nextTick = 1;

    popupLayer = Layer::create();
    popupLayer->setContentSize(win);
    popupLayer->setAnchorPoint(Vec2(0, 0));
    popupLayer->setScale(0);
    addChild(popupLayer, progressButtonMenu->getLocalZOrder() + 1);
    popupLayer->setPosition(kParked);
    popupBackdrop = MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png",
                                          [this](Ref* sender) { Popup_action(sender); });
    popupBackdrop->setScale(sx, sy);
    popupBackdropMenu = Menu::create(popupBackdrop, nullptr);
    popupBackdrop->setPosition(0, 0);
    popupBackdropMenu->setPosition(win.width / 2, win.height / 2);
    popupLayer->addChild(popupBackdropMenu);
    popupClose = MenuItemImage::create("Injury_Borad_Close.png", "Injury_Borad_Close.png",
                                       [this](Ref* sender) { Popup_Close_Action(sender); });
    popupClose->setScale(sm);
    popupCloseMenu = Menu::create(popupClose, nullptr);
    popupClose->setPosition(0, 0);
    popupCloseMenu->setPosition(640 * sx, 824 * sy);
    popupLayer->addChild(popupCloseMenu, 3);
    // Every picture is built, but just the one for whichLevel is moved on screen. The ticks are
    // added later at the same z, which draws them over it, and the close button stays above both
    // with z 3.
    for (int i = 1; i <= kBoards; ++i) {
        Sprite* picture = Sprite::create(injury::numbered("Injury_Big_Borad_%d.png", i));
        picture->setScale(sx, sy);
        popupLayer->addChild(picture);
        picture->setPosition(kParked);
        if (i == whichLevel) {
            picture->setPosition(win.width / 2, win.height / 2);
        }
        sublevelBoard[i] = picture;
    }
    for (int j = 1; j <= kTicks; ++j) {
        Sprite* tick = Sprite::create("Injury_Borad_Tick.png");
        tick->setScale(0);
        popupLayer->addChild(tick);
        tick->setPosition(kParked);
        toolTick[j] = tick;
    }
    placeTicks();
    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 1000);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) {
        return onTouchesBegan(touch, event);
    };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchesMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchesEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Injury_Board::placeTicks() {
    const float sx = DesignFactors::x();
    const float sy = DesignFactors::y();
    const TickPlaces places = tickPlaces(whichLevel);
    for (size_t i = 0; i < places.ticks.size(); ++i) {
        const Vec2 design = places.ticks[i];
        float x = design.x * sx;
        // The shift is added after scaling and pulls both columns inwards. With sx = 2, design x
        // 303 gives 606 + 50 = 656 and 603 gives 1206 - 40 = 1166. Testing the design value keeps
        // the choice of side independent of the screen size.
        if (places.columns) {
            x += design.x < 450 ? 50 : -40;
        }
        toolTick[i + 1]->setPosition(x, design.y * sy);
    }
}

bool Injury_Board::onTouchesBegan(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
    return true;
}

void Injury_Board::onTouchesMoved(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
}

void Injury_Board::onTouchesEnded(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
    log("POSX*%0.0f,POSY*%0.0f", lastTouch.x, lastTouch.y);
}

void Injury_Board::xtDoubleTapGesture(const Vec2&) {}

// The host is a sibling found by its tag. Without a parent or such a sibling the call does
// nothing.
void Injury_Board::showHost(bool shown) {
    if (Node* parent = getParent()) {
        if (Node* host = parent->getChildByTag(kHostTag)) {
            host->setVisible(shown);
        }
    }
}

void Injury_Board::openPopup() {
    popupLayer->setAnchorPoint(Vec2(0, 0));
    popupLayer->runAction(ScaleTo::create(0.2f, 1));
    popupLayer->setPosition(0, 0);
    // The 0.2 s delay lets the layer reach full size before the first tool is handled. The timer
    // is ended by unschedule, in InjuryBoard_Update after the last tool or in closePopup on an
    // early close.
    schedule(schedule_selector(Injury_Board::InjuryBoard_Update), 0.2f, 4294967295u, 0.2f);
}

void Injury_Board::Popup_Btn_Action(Ref*) {
    if (popupOpen) {
        return;
    }
    showHost(false);
    AudioEngine::getInstance()->playEffect("tap.mp3");
    popupOpen = true;
    progressButtonMenu->setVisible(false);
    openPopup();
}

// Each call handles one tool, and one further call ends the run: with 5 tools, calls 1 to 5 walk
// the flags and the sixth stops the timer.
void Injury_Board::InjuryBoard_Update(float) {
    int tools = 0;
    const bool* flags = finishFlags(whichLevel, tools);
    if (!flags) {
        return;
    }
    if (nextTick <= tools) {
        if (flags[nextTick]) {
            const float sx = DesignFactors::x();
            const float sy = DesignFactors::y();
            // The tick takes 0.7 s in all and sounds after 0.4 s, once it has popped in. The next
            // tool follows after 0.2 s, so neighbouring ticks overlap.
            toolTick[nextTick]->runAction(Sequence::create(
                DelayTime::create(0.3f), ScaleTo::create(0.1f, 0.9f * sx, 0.9f * sy),
                CallFunc::create([this] { TickSFX(); }), ScaleTo::create(0.1f, sx, sy),
                ScaleTo::create(0.1f, 0.9f * sx, 0.9f * sy), ScaleTo::create(0.1f, sx, sy)));
        }
        // Unfinished tools are stepped over too, so a gap costs one silent interval and does not
        // halt the run.
        ++nextTick;
        return;
    }
    nextTick = 0;
    unschedule(schedule_selector(Injury_Board::InjuryBoard_Update));
    if (viewCompleted) {
        // A tick for the last tool began one interval earlier and has about 0.5 s left, so the 1 s
        // wait lets it finish before the popup closes.
        scheduleOnce(schedule_selector(Injury_Board::Redirect_to_Level_Screen), 1.0f);
    }
}

void Injury_Board::TickSFX() {
    AudioEngine::getInstance()->playEffect("TIC SOUND.mp3");
}

void Injury_Board::closePopup(bool showButton) {
    showHost(true);
    popupOpen = false;
    if (showButton) {
        progressButtonMenu->setVisible(true);
    }
    AudioEngine::getInstance()->playEffect("tap.mp3");
    // The timer must stop here, or a later call could pop a tick again after the reset below.
    unschedule(schedule_selector(Injury_Board::InjuryBoard_Update));
    popupLayer->setAnchorPoint(Vec2(1, 1));
    popupLayer->runAction(ScaleTo::create(0.2f, 0));
    popupLayer->setPosition(kParked);
    // Every tick the run may have set goes back, 14 to 16 included.
    for (int j = 1; j <= kTicks; ++j) {
        // A tick may still be in its delay or bounce; without the stop it would grow back after
        // its scale is set to 0.
        toolTick[j]->stopAllActions();
        toolTick[j]->setScale(0);
    }
    // The next opening starts over from tool 1 and so picks up flags set in the meantime.
    nextTick = 1;
}

void Injury_Board::Popup_Close_Action(Ref*) {
    if (!popupOpen) {
        return;
    }
    closePopup(true);
}

void Injury_Board::Redirect_to_Level_Screen(float) {
    if (!popupOpen) {
        return;
    }
    closePopup(false);
}

// The backdrop only swallows its touches.
void Injury_Board::Popup_action(Ref*) {}

// While the popup is open the call returns before doing anything, the saving included, so the
// popup must be closed for a completion to count.
void Injury_Board::View_Completed() {
    if (popupOpen) {
        return;
    }
    showHost(false);
    viewCompleted = true;
    popupOpen = true;
    progressButtonMenu->setVisible(false);
    openPopup();
    // The player cannot close this popup; Redirect_to_Level_Screen does so after the run and
    // leaves the progress button hidden.
    popupCloseMenu->setPosition(200000, 200000);
    // Progress moves on when the newest level is finished: with LevelNo1 at 4, finishing 4 stores
    // 5, while finishing 2 again changes nothing.
    if (LevelNo1 == whichLevel) {
        LevelNo1 += 1;
        UserDefault::getInstance()->setIntegerForKey("LevelNo", LevelNo1);
        UserDefault::getInstance()->flush();
    }
}

void Injury_Board::Board_Tool_Complete_Action() {
    const float sy = DesignFactors::y();
    // A jump by (0, 0) lands where it began, so the button hops 10 design units without drifting.
    progressButtonMenu->runAction(
        EaseBackInOut::create(JumpBy::create(1.0f, Vec2(0, 0), 10 * sy, 1)));
    // The burst is drawn above the particle layer's 1000 and stays where the menu stood at the
    // call.
    ParticleSystemQuad* burst = injury::addParticles(this, "ToolCompleteParticle.plist",
                                                     progressButtonMenu->getPosition(), 10000);
    burst->setScale(DesignFactors::x(), sy);
    burst->resetSystem();
}
