/*
 * Sets up the surgery scene and routes its touches and the back key. init builds the body, panel,
 * hint and particle layers with touches off until the opening zoom ends. Each touch is first
 * converted into three coordinate spaces; then touchIgnored, leaving, pickerOpen and toolInHand
 * decide which step method, if any, gets it. A release that still finds a tool in hand empties the
 * hand and mutes touches for a second. Leaving by the back key goes through silenceScene before
 * the level screen opens.
 */
#include "levels/heart_surgery/Phase5_HeartSurgery.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/Level_screen.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/heart_surgery/HeartSurgeryNodes.h"
#include "levels/heart_surgery/Phase5_SubView.h"
#include "toolkit/EXZoomController1.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SoundAction.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;
using heartsurgery::at;
using heartsurgery::designScale;

Phase5_HeartSurgery::~Phase5_HeartSurgery() = default;

Phase5_HeartSurgery* Phase5_HeartSurgery::create() {
    return createAutoreleased<Phase5_HeartSurgery>();
}

Scene* Phase5_HeartSurgery::scene() {
    return createSceneWith(create());
}

// The order matters: both layers must exist before buildBody and the tool builders fill them, and
// the tall-layout block at the end adjusts sprites those calls have made. A failed base init
// returns before anything is built.
bool Phase5_HeartSurgery::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("lunderfell : Wex_Phase5_HeartSurgery");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    // A replay after leaving with the popup open starts with the popup's handshake clear.
    wire_pop = false;
    SubView = nullptr;

    // The step state goes back to its start values before any node is built, so the tool builders
    // called below already see step 0, an empty hand and the default designs.
    pickerOpen = 0;
    arrowTag = kFirstArrowTag;
    toolInHand = kNothing;
    cutCount = 0;
    connecterCount = 0;
    injectionDesign = 1;
    cutterDesign = 0;
    currentStep = 0;

    // The top bar is placed in raw layer coordinates, not through at, and moves up by 2.5 times
    // I5_Height.
    const float top = 969 + 2.5f * static_cast<float>(I5_Height);
    const auto addButton = [this, top](const char* file, float x) {
        Sprite* button = Sprite::create(file);
        button->setPosition(x, top);
        addChild(button, 100);
        return button;
    };
    levelButton = addButton("Setting_Level.png", 60);
    prevButton = addButton("Setting_Prev.png", 159);
    nextButton = addButton("Setting_Next.png", 720);

    bodyLayer = Layer::create();
    addChild(bodyLayer, 0);
    runAction(Sequence::create(SoundAction::create("LET'S PERFORM A HEART SURGERY.mp3", 1.95f, 0),
                               SoundAction::create("lets give anesthesia.mp3", 1.77f, 0), nullptr));

    panelLayer = Layer::create();
    addChild(panelLayer, 8);
    hint = HintAnimation::create();
    addChild(hint, 100);
    particleLayer = ParticleSetup::create();
    addChild(particleLayer, 100);

    // The body comes first, then its tools, then the panel's. Nodes added to one parent at the
    // same z draw in the order they were added, so moving these calls changes what covers what.
    buildBody();
    OnBodyTool();
    OnPanelTool();

    bloodFountain =
        heartsurgery::addParticles(bodyLayer, "Blood_Fountain.plist", at(1000, 1000), 500);
    // Stopped at once, so the fountain is ready in the tree but emits nothing until it is started
    // again.
    bloodFountain->stopSystem();

    const Size win = Director::getInstance()->getWinSize();
    screenRed = Sprite::create("Screen_Red.png");
    screenRed->setPosition(win.width / 2, win.height / 2);
    designScale(screenRed, 1.0f);
    addChild(screenRed, 50);
    // The wash flashes until the injection stops it; it never rests fully over the panel.
    screenRed->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.3f, 100), FadeTo::create(0.3f, 255), nullptr)));
    ambulanceSound = AudioEngine::getInstance()->playEffect("Ambulance Sound.mp3", true);

    // Touches stay off during the opening zoom; the CallFunc at the end of that sequence turns
    // them back on after 1.5 s.
    TouchOff();

    zoomController = EXZoomController1::controllerWithNode(bodyLayer);
    if (zoomController) {
        zoomController->setWindowRect(Rect(0, 0, win.width, win.height));
    }

    // The body starts at 1.4 times its size and settles to 1.0. TouchOn sits behind the scale in
    // the same sequence, so stopping this action early would leave touches off.
    bodyLayer->setScale(1.4f);
    bodyLayer->runAction(Sequence::create(EaseOut::create(ScaleTo::create(1.5f, 1.0f), 0.5f),
                                          CallFunc::create([this] { TouchOn(); }), nullptr));
    hint->OneWayHintAnimation(1.5f, 450, 112, 568, 674, 25555, 1);

    commonParticle =
        heartsurgery::addParticles(bodyLayer, "PhaseCoomonParticle.plist", at(384, 512), 500);

    if (isIphone5) {
        setScaleY(0.8f);
        // The layer is squeezed to 0.8 in height, so these full-height pictures are stretched to
        // make up for it: 0.8 * 1.26 = 1.008, just over their unsqueezed height. The 1.26 replaces
        // the vertical design factor rather than multiplying it.
        for (Sprite* tall : {background, chestSkin, heartInside, screenRed, panelPlate}) {
            tall->setScaleY(1.26f);
        }
        panelPlate->setPosition(384, 82);
    }

    keyListener = EventListenerKeyboard::create();
    keyListener->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyListener, this);
    // The back key is dead for the first second. The listener must be created before this call,
    // which uses it directly.
    DisableKeyBack();
    scheduleOnce(schedule_selector(Phase5_HeartSurgery::EnabledKeyBack), 1.0f);

    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    return true;
}

void Phase5_HeartSurgery::buildBody() {
    const Size win = Director::getInstance()->getWinSize();
    Node* b = bodyLayer;
    background = heartsurgery::addSprite(b, "Phase5_Bg.png", Vec2(win.width / 2, win.height / 2));
    heartInside = heartsurgery::addSprite(b, "Heart_Inside.png", at(409, 669));
    bubbleParticle = heartsurgery::addParticles(b, "BubblePArticle.plist", at(189, 646), 0);
    bubbleParticle->setScale(0.45f * DesignFactors::x(), 0.45f * DesignFactors::y());
    // The third place is design (325, 792). The picture names count from 1, so veins[0] shows
    // wain_1.png.
    const Vec2 veinPlaces[] = {at(353, 548), at(446, 574), at(325, 595 + 197)};
    for (int i = 0; i < 3; ++i) {
        veins[i] =
            heartsurgery::addSprite(b, getFormatedString("wain_%d.png", i + 1), veinPlaces[i]);
    }
    chestHeart = heartsurgery::addSprite(b, "Heart2.png", at(409, 760));
    chestHeart->runAction(heartsurgery::heartBeat());
    chestSkin = heartsurgery::addSprite(b, "Chest_UpperScreen0.png", at(395, 516));
    chestPoint = heartsurgery::addSprite(b, "ChestPoint.png", at(378, 809));
    chestPoint->setScale(0.5f);
    chestPoint->setVisible(false);
    fingerMark = heartsurgery::addSprite(b, "MovePoint.png", at(378, 763), 500);
    fingerMark->setVisible(false);
    // Six pieces of the drawn line, 81 to 85 design units apart from the top down. Anchored at the
    // middle of its lower edge, each reaches upward from its y; opacity 0 keeps it unseen while it
    // stays in the tree.
    const float segmentY[] = {743, 659, 574, 492, 407, 323};
    for (int i = 0; i < 6; ++i) {
        lineSegments[i] = heartsurgery::addSprite(b, "DrawLine2.png", at(378, segmentY[i]));
        lineSegments[i]->setAnchorPoint(Vec2(0.5f, 0));
        lineSegments[i]->setOpacity(0);
    }
    for (int i = 0; i < 8; ++i) {
        pins[i] = heartsurgery::addSprite(b, "Pin.png", heartsurgery::pinPlace(i));
        pins[i]->setVisible(false);
    }
    // With the midpoint on the top edge and change along y alone, raising the percentage reveals
    // the cut from the top of the chest downward.
    incisionLine =
        heartsurgery::addBar(b, "Chest_Line.png", at(378, 562), 0, Vec2(0.5f, 1), Vec2(0, 1));
    chestLiquid1 = heartsurgery::addSprite(b, "P5_ChestLiquid1.png", at(382, 519));
    chestLiquid2 = heartsurgery::addSprite(b, "P5_ChestLiquid2.png", at(382, 540));
    // Both pools wait hidden at a tenth of the design scale, small enough to grow from when liquid
    // is poured.
    for (Sprite* pool : {chestLiquid1, chestLiquid2}) {
        designScale(pool, 0.1f);
        pool->setVisible(false);
    }
}

void Phase5_HeartSurgery::show_UI() {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(true);
    }
}

void Phase5_HeartSurgery::hide_UI() {
    for (Sprite* button : {levelButton, nextButton, prevButton}) {
        button->setVisible(false);
    }
}

// The unused float lets the scheduler call this as a timer callback, while direct callers can
// leave it out.
void Phase5_HeartSurgery::TouchOn(float) {
    shape::setWholeDispatch(true);
}

void Phase5_HeartSurgery::TouchOff() {
    shape::setWholeDispatch(false);
}

// The wait runs on this layer's scheduler, so silenceScene cancels the pending TouchOn along with
// the other timers.
void Phase5_HeartSurgery::touchOffFor(float seconds) {
    TouchOff();
    scheduleOnce(schedule_selector(Phase5_HeartSurgery::TouchOn), seconds);
}

void Phase5_HeartSurgery::EnabledKeyBack(float) {
    keyListener->setEnabled(true);
}

void Phase5_HeartSurgery::DisableKeyBack() {
    keyListener->setEnabled(false);
}

// The leaving flag goes up first, so drags, releases and the back key are turned away from here
// on. Dropping the callbacks also cancels a waiting TouchOn or EnabledKeyBack.
void Phase5_HeartSurgery::silenceScene() {
    leaving = true;
    unscheduleAllCallbacks();
    unscheduleUpdate();
    // Held rather than stopped: the scene fades out as the player left it, the pressed button
    // pulsing.
    shape::holdTree(this, {levelButton, nextButton, prevButton});
    AudioEngine::getInstance()->stopAllEffects();
}

void Phase5_HeartSurgery::onExit() {
    // Loops this scene started end with it, even when it leaves by a way that stopped nothing.
    AudioEngine::getInstance()->stopEffect(ambulanceSound);
    AudioEngine::getInstance()->stopEffect(heartBeatSound);
    Layer::onExit();
}

// Uses the mean of the two design factors for both axes, so the arrow keeps its proportions. The
// anchor is the middle of its left edge: position fixes that end and the rotation turns around it.
// The pulse runs between size - 0.1 and size.
void Phase5_HeartSurgery::setAero(const Vec2& position, float scale, int rotation, Node* parent) {
    const float size = DesignFactors::mean() * scale;
    arrow = Sprite::create("Arow.png");
    arrow->setScale(size);
    arrow->setPosition(position);
    parent->addChild(arrow, 500);
    arrow->setAnchorPoint(Vec2(0, 0.5f));
    arrow->setRotation(static_cast<float>(rotation));
    arrow->setTag(arrowTag);
    ++arrowTag;
    arrow->runAction(shape::scalePulse(0.3f, size - 0.1f, size));
}

// Walks the tags handed out so far: after three arrows arrowTag is 503 and tags 500 to 502 are
// tried. Tags are shared by all parents, so gaps are normal, and arrows under another parent stay.
void Phase5_HeartSurgery::removeArrows(Node* parent) {
    for (int tag = kFirstArrowTag; tag < arrowTag; ++tag) {
        if (Node* old = parent->getChildByTag(tag)) {
            old->removeFromParent();
        }
    }
}

// Does nothing when the newest arrow was added to a different parent; it does not look for an
// older one.
void Phase5_HeartSurgery::removeLastArrow(Node* parent) {
    if (Node* last = parent->getChildByTag(arrowTag - 1)) {
        last->removeFromParent();
    }
}

// Each touch handler calls this first, because the step methods read the three stored points
// instead of the touch. Going through world space takes the body's current zoom and shift into
// account.
void Phase5_HeartSurgery::convertTouch(Touch* touch) {
    touchPoint = shape::touchInNode(this, touch);
    const Vec2 world = convertToWorldSpace(touchPoint);
    panelTouch = panelLayer->convertToNodeSpace(world);
    bodyTouch = bodyLayer->convertToNodeSpace(world);
}

// The wire popup covers the bar while it is up.
bool Phase5_HeartSurgery::pressTopBar() {
    return !wire_pop && shape::pressTopBar(this, touchPoint, {levelButton, prevButton, nextButton},
                                           {.stopFirst = [this] { silenceScene(); }});
}

// The frame number tells the closing touch from the next one. If the popup closes in frame 900, a
// touch beginning in frame 900 is swallowed; one beginning in frame 901 clears the flag and is
// handled normally.
void Phase5_HeartSurgery::ignoreCurrentTouch() {
    touchIgnored = true;
    ignoredFrame = Director::getInstance()->getTotalFrames();
}

bool Phase5_HeartSurgery::onTouchesBegan(Touch* touch, Event*) {
    convertTouch(touch);
    if (touchIgnored && Director::getInstance()->getTotalFrames() == ignoredFrame) {
        return true;
    }
    touchIgnored = false;
    // The touch that presses a top button leaves the scene and does nothing else in it.
    if (pressTopBar()) {
        return true;
    }
    // While a picker is up it takes the whole touch. Only a touch above 177 design units closes
    // it; with a y factor of 1, y = 300 closes and y = 100 does not.
    if (pickerOpen != 0) {
        if (touchPoint.y > 177 * DesignFactors::y()) {
            if (pickerOpen == 1) {
                closeInjectionPicker(true);
            } else {
                closeCutterPicker(true);
            }
        }
        return true;
    }
    // Picking up a tool wins over a tap on the body, so one touch cannot do both.
    if (!pickUpTool()) {
        tapSubState();
    }
    return true;
}

void Phase5_HeartSurgery::onTouchesMoved(Touch* touch, Event*) {
    convertTouch(touch);
    if (pickerOpen != 0 || touchIgnored || leaving) {
        return;
    }
    // Hands without a case, such as kSyringeOnArm and the tap states, ignore drags.
    switch (toolInHand) {
        case kSyringe:
            moveSyringe();
            break;
        case kIodine:
            moveIodine();
            break;
        case kIodineCotton:
            moveIodineCotton();
            break;
        case kMarker:
            moveMarker();
            break;
        case kCutter:
            moveCutter();
            break;
        case kConnector:
            moveConnector();
            break;
        case kScissors:
            moveScissors();
            break;
        case kOldHeartHeld:
            moveOldHeart();
            break;
        case kNewHeart:
            moveNewHeart();
            break;
        case kPaddles:
            movePaddles();
            break;
        case kStapler:
            moveStapler();
            break;
        case kGel:
            moveGel();
            break;
        case kGelCotton:
            moveGelCotton();
            break;
        default:
            break;
    }
}

void Phase5_HeartSurgery::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    // The swallowed touch ends here and clears the flag, so the next touch starts fresh.
    if (touchIgnored) {
        touchIgnored = false;
        return;
    }
    if (pickerOpen != 0 || leaving) {
        return;
    }
    switch (toolInHand) {
        case kSyringe:
            releaseSyringe();
            break;
        case kIodine:
            releaseIodine();
            break;
        case kIodineCotton:
            releaseIodineCotton();
            break;
        case kMarker:
            releaseMarker();
            break;
        case kCutter:
            releaseCutter();
            break;
        case kConnector:
            releaseConnector();
            break;
        case kScissors:
            releaseScissors();
            break;
        case kOldHeartHeld:
            releaseOldHeart();
            break;
        case kNewHeart:
            releaseNewHeart();
            break;
        case kPaddles:
            releasePaddles();
            break;
        case kStapler:
            releaseStapler();
            break;
        case kGel:
            releaseGel();
            break;
        case kGelCotton:
            releaseGelCotton();
            break;
        default:
            break;
    }
    // Read after the release method, which may have changed the hand itself. A marker (5) still
    // held becomes kNothing and the buttons return; kOpeningTaps (200) is above 199 and stays, so
    // the next tap still finds its state.
    if (toolInHand != kNothing && toolInHand != kSyringeOnArm && toolInHand <= 199) {
        toolInHand = kNothing;
        show_UI();
        touchOffFor(1.0f);
    }
    log("this ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    log("Main ccp(POSX*%2.0f,POSY*%2.0f)", bodyTouch.x, bodyTouch.y);
    log("Tool ccp(POSX*%2.0f,POSY*%2.0f)", panelTouch.x, panelTouch.y);
}

// With the wire popup up, the key counts as a failed join and the player stays in the level;
// otherwise it leaves for the level screen.
void Phase5_HeartSurgery::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode != shape::kBackKey || leaving) {
        return;
    }
    if (wire_pop) {
        HeartJoinFail();
        removeLastArrow(bodyLayer);
        if (Node* popup = getChildByTag(kPopupTag)) {
            popup->removeFromParent();
        }
        return;
    }
    // The key is switched off and the scene silenced before the new screen opens, so a second
    // press during the change does nothing.
    DisableKeyBack();
    silenceScene();
    Level_screen::open(1.0f);
}
