/*
 * Runs the fever station: it builds the sick cat, the gauge and a panel with two pages of three
 * tools, and turns drags of those tools into treatments. onTouchesBegan picks a tool, toolInHand
 * tells the move and end handlers what is being dragged, and releasing an unfinished tool sends it
 * home. currentStep forces the order of the first page, while the second page goes by its own
 * counters. ToolCompleted counts the treatments and, at the last one, marks the station done and
 * returns to the hub.
 */
#include "levels/pet_hospital/Hospital_FeverView.h"

#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/HUDLayer.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// The table below is read by tool number; its row 0 is empty so that tool 1 sits at index 1.
struct ToolLook {
    const char* panel;
    const char* hint;
    Vec2 handOffset;
};

// Tools 1-6: the panel picture, the hint while dragged (the cream has none) and where the tool
// sits from the finger.
constexpr ToolLook kTools[7] = {{"", "", {0, 0}},
                                {"FeverView_Panel_Tool1.png", "ferver_view_hint_1.png", {-50, 80}},
                                {"FeverView_Panel_Tool2.png", "ferver_view_hint_2.png", {0, 80}},
                                {"FeverView_Panel_Tool3.png", "ferver_view_hint_3.png", {0, 80}},
                                {"FeverView_Panel_Tool4.png", "ferver_view_hint_4.png", {0, -80}},
                                {"FeverView_Panel_Tool5.png", "", {0, 80}},
                                {"FeverView_Panel_Tool6.png", "ferver_view_hint_5.png", {0, 80}}};
// The two pages share three places: tools 1 and 4 at 540, 2 and 5 at 381, 3 and 6 at 216.
constexpr float kToolY[7] = {216, 540, 381, 216, 540, 381, 216};

}  // namespace

// An empty string means no hint. The tool number must be from 0 to 6, since the table is read
// without a range check.
const char* Hospital_FeverView::toolHint(int tool) {
    return kTools[tool].hint;
}

Vec2 Hospital_FeverView::handOffset(int tool) {
    return kTools[tool].handOffset;
}

Hospital_FeverView* Hospital_FeverView::create() {
    return createAutoreleased<Hospital_FeverView>();
}

Scene* Hospital_FeverView::createScene() {
    return createSceneWith(create());
}

bool Hospital_FeverView::init() {
    if (!Layer::init()) {
        return false;
    }
    const float fx = DesignFactors::x();
    const float fy = DesignFactors::y();
    const float h = static_cast<float>(I5_Height);
    GoogleAnalytics::sendScreen("Vandrelle : Hospital_FeverView");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();

    addTopBar(135, 264, 958, 950 + 2.5f * h, 1.26f);
    hintSprite = Sprite::create("ferver_view_hint_1.png");
    hintSprite->setPosition(890, 766);
    hintSprite->setVisible(false);
    addChild(hintSprite, 5);
    background = Sprite::create("Hospital_FeverView_BG.png");
    background->setPosition(shape::design(548, 387));
    background->setScale(fx, fy);
    addChild(background, 0);
    buildCat();

    blanketLayer = Layer::create();
    addChild(blanketLayer, 0);
    blanket = Sprite::create("Hospital_FeverView_Blanket.png");
    blanket->setPosition(shape::design(530, 147));
    blanket->setScale(1.26f * fx, 1.26f * fy);
    blanketLayer->addChild(blanket);
    // Moves the layer, not the sprite. The two moves cancel out, so the blanket doesn't drift
    // however often the 5.3 s cycle repeats.
    blanketLayer->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.3f), MoveBy::create(2.5f, Vec2(0, -10)),
                         MoveBy::create(2.5f, Vec2(0, 10)), nullptr)));
    buildGauge();
    CreateTool();

    scheduleOnce(schedule_selector(ShellLayer::Start_Vocal), 1.0f);
    hubButton = Sprite::create("level_back.png");
    hubButton->setScale(1.26f * DesignFactors::mean());
    hubButton->setPosition(131 * fx, 815 * fy + 2.6f * h);
    addChild(hubButton, 100);
    createKeyListener(1.0f);
    // The touch handlers use the tools and the hand sprite without null checks, so CreateTool has
    // to run before this.
    createTouchListener();

    placeSqueezed();
    // Undoes the layer's shrinking for the background: 0.8 x 1.26 is about 1.01 and, in the tall
    // layout, 0.64 x 1.56 is about 1.0. It replaces the scale set above, so it has to stay after
    // it.
    background->setScale(1.26f);
    if (isIphone5) {
        blanket->setScaleY(1.56f);
        background->setScaleY(1.56f);
    }
    return true;
}

void Hospital_FeverView::buildCat() {
    catLayer = HUDLayer::create();
    addChild(catLayer, 0);
    SkeletonAnimation* cat = catLayer->cat;
    // With the opacity off 255, the cat's layer doesn't schedule its need popup after a touch.
    catLayer->popup->setOpacity(HUDLayer::kOff);
    // Differs from kPlayTag, so the cat can't be tapped, dragged or walked here and the touches
    // are left to the tools.
    cat->setTag(101);
    cat->setScale(2.4f);
    HUDLayer::setCurrentState("fever");
    cat->setPosition(609, 2.6f * I5_Height - 557);
    catLayer->HideDressup();
    catLayer->setDressup();
    // The slots are shown after both dress-up calls, so that those can't undo what the fever look
    // needs.
    ShowSlot(cat, "Dressup/Eye/1");
    ShowSlot(cat, "Dressup/Eye/1_2");
    ShowSlotSubStr(cat, "Fever");
    ShowSlot(cat, "left-eye");
    ShowSlot(cat, "right-eye");
}

void Hospital_FeverView::buildGauge() {
    gaugeFrame = createSprite(this, "FeverView_Progress_Part2.png", shape::design(105, 405));
    const Size size = gaugeFrame->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    gaugeBar = addRisingBar(gaugeFrame, "FeverView_Progress_Part3.png");
    gaugeCover = createSprite(gaugeFrame, "FeverView_Progress_Part1.png", centre);
    // Scale 0 on the frame hides the bar and the cover too, as they are its children.
    gaugeFrame->setScale(0);
}

void Hospital_FeverView::CreateTool() {
    const float h = static_cast<float>(I5_Height);
    // The targets are in this layer's space and rise by 2.6 x I5_Height, as the cat does in
    // buildCat. Move the cat and these points have to move with it.
    mouthPoint = shape::design(564, 667) + Vec2(0, 2.6f * h);
    eyePoint[0] = shape::design(639, 876) + Vec2(0, 2.6f * h);
    eyePoint[1] = shape::design(494, 871) + Vec2(0, 2.6f * h);
    pimplePoint[0] = shape::design(459, 698) + Vec2(0, 2.6f * h);
    pimplePoint[1] = shape::design(653, 843) + Vec2(0, 2.6f * h);
    pimplePoint[2] = shape::design(420, 809) + Vec2(0, 2.6f * h);
    pimplePoint[3] = shape::design(661, 725) + Vec2(0, 2.6f * h);

    toolPanel = createSprite(this, "FeverView_Panel.png", shape::design(957, 373));
    for (int i = kThermometer; i <= kLaserTool; ++i) {
        panelTool[i] = createSprite(this, kTools[i].panel, shape::design(957, kToolY[i]));
        if (i >= kEyeDrops) {
            // The second page waits at scale 0, which also keeps onTouchesBegan from picking its
            // tools; PannelChnage grows it.
            panelTool[i]->setScale(0);
        }
    }
    // Slot 0 holds the drop, not a tool: the loops over the panel start at kThermometer, and a
    // toolInHand of 0 means an empty hand.
    panelTool[0] = createSprite(this, "FeverView_UseTool4_Drop.png", shape::design(957, 216));
    panelTool[0]->setOpacity(0);
    creamSpot = createSprite(this, "FeverView_UseTool5_Pimple.png", shape::design(957, 216), -1);
    handTool = Sprite::create();
    addChild(handTool, 100);
    buildGermView();
}

Vec2 Hospital_FeverView::iceBagTarget() const {
    return shape::design(574, 869) + Vec2(0, 2.6f * I5_Height);
}

void Hospital_FeverView::hide_ui() {
    showButtons(false);
}

void Hospital_FeverView::show_ui(float) {
    showButtons(true);
}

void Hospital_FeverView::Tap_Sound() {
    AudioEngine::getInstance()->playEffect("tap button.mp3");
}

// One sprite stands in for whichever tool is held. It has to be made visible again because
// sendToolBack ends by hiding it.
void Hospital_FeverView::imgMove(const std::string& picture) {
    handTool->setTexture(picture);
    handTool->setVisible(true);
}

bool Hospital_FeverView::onTouchesBegan(Touch* touch, Event*) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
    germPoint = germView->convertToNodeSpace(gl);
    if (pressWayOut(touchPoint)) {
        return true;
    }
    // While the germ view is open, touches go to the germs and the panel can't be reached.
    if (germViewState == 1) {
        tapGerms();
        return true;
    }
    for (int i = kThermometer; i <= kLaserTool; ++i) {
        // Only the page shown: a tool of the other page sits at scale 0 on the same place.
        if (panelTool[i]->getScale() != 0 &&
            panelTool[i]->getBoundingBox().containsPoint(touchPoint)) {
            pickTool(i);
        }
    }
    return true;
}

void Hospital_FeverView::pickTool(int i) {
    panelTool[i]->setVisible(false);
    toolInHand = i;
    Tap_Sound();
    // A refusal only makes the cat protest; the tool is still picked up and follows the finger.
    if (refuses(i)) {
        refuse();
    }
    std::string picture;
    switch (i) {
        case kThermometer:
            picture = getFormatedString("FeverView_Panel_Tool%d_2WS.png", 1);
            break;
        case kPills:
            picture = currentStep == 2 ? "FeverView_UseTool3.png"
                                       : getFormatedString("FeverView_Panel_Tool%d.png", 3);
            break;
        case kLaserTool:
            picture = "FeverView_Panel_Tool6_2WS.png";
            break;
        default:
            picture = getFormatedString("FeverView_UseTool%d.png", i);
            break;
    }
    imgMove(picture);
    handTool->setPosition(touchPoint + handOffset(i));
    // When it is the pills' turn, one pill is in the hand and the pack stays on the panel with one
    // fewer. With pillCount 0 the pack shows picture 2, and sendToolBack returns it to picture 1
    // if the pill wasn't given.
    if (i == kPills && currentStep == 2) {
        panelTool[kPills]->setVisible(true);
        panelTool[kPills]->setTexture(
            getFormatedString("FeverView_UseToolMed_%d.png", pillCount + 2));
    }
}

bool Hospital_FeverView::refuses(int i) const {
    switch (i) {
        case kThermometer:
        case kIceBag:
        case kPills:
            // The first page goes in strict order: the thermometer at step 0, the ice bag at step
            // 1, the pills at step 2. Out of turn, or once done, a tool is refused.
            return currentStep != i - 1;
        case kEyeDrops:
            // Refused from the second drop on, one for each of the two eye points; the cream
            // likewise stops at four, one for each pimple point.
            return dropCount > 1;
        case kCream:
            return pimpleCount > 3;
        default:
            return germViewState == 2;
    }
}

void Hospital_FeverView::refuse() {
    SkeletonAnimation* cat = catLayer->cat;
    cat->clearTracks();
    cat->setAnimation(1, "Fever_Sad_NO", false);
    cat->setOpacity(HUDLayer::kOff);
    // Both the clock and the release: the opacity is held below kOn, which stops PlayAnimation
    // from cutting in, and the fade reaches 255 just as the animation ends.
    cat->runAction(FadeIn::create(catLayer->getAnimationDuration("Fever_Sad_NO")));
    AudioEngine::getInstance()->playEffect("Cat_Fever_Sad_NO.mp3");
}

void Hospital_FeverView::onTouchesMoved(Touch* touch, Event*) {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    touchPoint = convertToNodeSpace(gl);
    germPoint = germView->convertToNodeSpace(gl);
    if (toolInHand >= kThermometer && toolInHand <= kCream) {
        dragTool();
    } else if (toolInHand == kLaserTool) {
        // The laser isn't dragged across the cat: the first movement with it opens the germ view,
        // where kLaserInView takes over.
        openGermView();
    } else if (toolInHand == kLaserInView) {
        sweepLaser();
    }
}

void Hospital_FeverView::onTouchesEnded(Touch* touch, Event*) {
    convertTouch(touch);
    show_ui();
    hintSprite->setVisible(false);
    // A finished treatment has already set toolInHand to 0, so nothing is sent back for it.
    if (toolInHand >= kThermometer && toolInHand <= kLaserTool) {
        sendToolBack();
    } else if (toolInHand == kLaserInView) {
        letGoOfLaser();
    }
    logTouchPoint();
}

void Hospital_FeverView::sendToolBack() {
    Sprite* home = panelTool[toolInHand];
    handTool->runAction(
        Sequence::create(MoveTo::create(0.3f, home->getPosition()), Hide::create(), nullptr));
    home->runAction(Sequence::create(DelayTime::create(0.3f), Show::create(), nullptr));
    if (toolInHand == kPills && currentStep == 2) {
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this] {
                                       // The texture is changed only when the pill has arrived,
                                       // 0.3 s later, so the pack doesn't look full while the pill
                                       // is still in flight.
                                       panelTool[kPills]->setTexture(getFormatedString(
                                           "FeverView_UseToolMed_%d.png", pillCount + 1));
                                   }),
                                   nullptr));
    }
    toolInHand = 0;
    Touch_Disable();
    // The tool needs 0.3 s to fly home and hide. Input returns after 0.5 s, so a new pick can't
    // have its hand sprite moved or hidden by the old flight.
    scheduleOnce(schedule_selector(HospitalScene::Touch_Enable), 0.5f);
}

// The first page shrinks for 0.3 s; the second waits that long and then grows for 0.5 s, so the
// two never overlap in the same places.
void Hospital_FeverView::PannelChnage(float) {
    for (int i = kThermometer; i <= kPills; ++i) {
        panelTool[i]->runAction(ScaleTo::create(0.3f, 0));
    }
    for (int i = kEyeDrops; i <= kLaserTool; ++i) {
        panelTool[i]->runAction(
            Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.5f, 1), nullptr));
    }
    // Set at once, not after the shrinking: 3 lies past the steps of the first page (0, 1 and 2),
    // so a tool caught while shrinking is refused.
    currentStep = 3;
}

void Hospital_FeverView::ToolCompleted() {
    // Empties the hand before the finger lifts, so that onTouchesEnded doesn't send the used tool
    // home.
    toolInHand = 0;
    ++currentStep;
    ++treatmentsDone;
    if (treatmentsDone != kTreatments) {
        return;
    }
    AudioEngine::getInstance()->playEffect("Cat_Happy_1.mp3");
    // The 10 s hold outlasts the 1 s before leaving, so the happy loop runs until the scene
    // changes.
    catLayer->RunAnimation(0, 10, "Fever_Happy_Idle");
    // Station 4 is the fever one. It is marked before the hub's scene is created a second later.
    Is_Hospital_View_Done[4] = true;
    // If a way out is pressed during this second, leaveTo refuses the late call.
    background->runAction(Sequence::create(DelayTime::create(1.0f),
                                           CallFunc::create([this] { leaveToHub(); }), nullptr));
}

void Hospital_FeverView::onKeyReleased(EventKeyboard::KeyCode keyCode, Event*) {
    if (keyCode == kBackKey) {
        backKeyToHub();
    }
}
