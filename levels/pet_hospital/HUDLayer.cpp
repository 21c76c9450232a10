/*
 * Runs a layer with a skeleton cat and a popup that shows what the cat needs. The stored PopupFlag
 * ties it together: it picks the popup icon, the cat's state, whether an injury shows and whether
 * Navigation opens the hospital. The constructor builds the sprites, and init then sets the state
 * and starts the timers and touch input. From then on ShowPopup and HidePopup schedule each other,
 * 3 s apart, until the popup's opacity or an open tree view breaks the chain.
 */
#include "levels/pet_hospital/HUDLayer.h"

#include "app/DesignFactors.h"
#include "app/GoogleAnalytics.h"
#include "app/LevelGlobals.h"
#include "app/LevelShape.h"
#include "app/demoClass.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/ParticleSystemQuad.h"
#include "engine/sprites/Sprite.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/SpriteBuilders.h"

using namespace engine;

namespace {

// Indexed by PopupFlag, so the order is part of the stored data's meaning. Need 0 is the one that
// shows an injury and leads to the hospital.
constexpr const char* kPopupIcons[] = {"General_Btn_7.png", "General_Btn_6.png",
                                       "General_Btn_2.png", "General_Btn_4.png",
                                       "General_Btn_3.png", "General_Btn_5.png"};
// Bounds both the copy loop and popupIconIndex, so it has to match the table's length.
constexpr int kPopupIconCount = 6;

int storedInt(const char* key) {
    return UserDefault::getInstance()->getIntegerForKey(key);
}

int storedPopupFlag() {
    return storedInt("PopupFlag");
}

// A stored need outside the table (an earlier run, a hand-edited file) is read as need 0.
int popupIconIndex(int flag) {
    return flag >= 0 && flag < kPopupIconCount ? flag : 0;
}

}  // namespace

HUDLayer* HUDLayer::create() {
    return createAutoreleased<HUDLayer>();
}

Scene* HUDLayer::createScene() {
    return createSceneWith(create());
}

HUDLayer::HUDLayer() {
    for (int i = 0; i < kPopupIconCount; ++i) {
        popupImages[i] = kPopupIcons[i];
    }
    groundY = 100;

    cat = SkeletonAnimation::createWithJsonFile("Cat.json", "Cat.atlas", 1.0f);
    addChild(cat);
    cat->setPosition(456 * DesignFactors::x(), groundY);
    cat->setAnimation(1, "Idle", false);
    cat->setScale(0.85f, 0.85f);
    cat->setTag(kPlayTag);

    shadow = Sprite::create("General_shadow.png");
    shadow->setPosition(5, 5);
    shadow->setScale(0);
    cat->addChild(shadow, -1);

    popup = Sprite::create("General_popup.png");
    popup->setPosition(shape::design(100, 870));
    // With the anchor in the lower left corner, the popup grows up and to the right from its
    // position.
    popup->setAnchorPoint(Vec2(0, 0));
    popup->setScale(0);
    // As a child of the cat it moves and scales with it: the popup's 2.0 within the cat's 0.85
    // gives 1.7. The z order of -1 draws it behind the cat.
    cat->addChild(popup, -1);

    popupIcon = Sprite::create(popupImages[0]);
    popupIcon->setPosition(82, 66);
    popup->addChild(popupIcon);
    popupIcon->setTexture(popupImages[popupIconIndex(storedPopupFlag())]);

    setDressup();
    cat->setSkin("1");
    setCurrentState("idel");
    // Must follow setDressup, because HideDressup hides the injury slots.
    if (storedPopupFlag() == 0) {
        showAskedInjury();
    }
    touchMode = 0;
}

bool HUDLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen("Vandrelle :HUDLayer");
    demoClass::UlmPromotion_ShowHomeScreenPopup(false);
    demoClass::UlmPromotion_HideMoreButton();
    sofaJumpCount = 0;
    // Replaces the state given in the constructor; all needs other than 0, 1 and 2 share the sad
    // one.
    switch (storedPopupFlag()) {
        case 0:
            setCurrentState("fever");
            break;
        case 1:
            setCurrentState("toilet");
            break;
        case 2:
            setCurrentState("hungry");
            break;
        default:
            setCurrentState("sad");
            break;
    }
    timerSprite = Sprite::create();
    addChild(timerSprite);

    schedule([this](float dt) { PlayAnimation(dt); }, "PlayAnimation");
    scheduleOnce(schedule_selector(HUDLayer::ShowPopup), 5.0f);
    // The key listener is added a second late, so key presses right after the scene opens do
    // nothing here.
    scheduleOnce(schedule_selector(HUDLayer::EnabledKeyBack), 1.0f);
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
    return true;
}

void HUDLayer::EnabledKeyBack(float) {
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void HUDLayer::showAskedInjury() {
    showInjury(cat, Which_Hospital_Popup);
}

// Works on the skeleton passed in, which hides the member of the same name. Station 1 and unknown
// numbers get the face injury.
void HUDLayer::showInjury(SkeletonAnimation* cat, int station) {
    switch (station) {
        case 4:
            ShowSlotSubStr(cat, "Fever");
            break;
        case 2:
            ShowSlot(cat, "injury-of-character");
            break;
        case 3:
            ShowSlotSubStr(cat, "T_Injury");
            break;
        default:
            ShowSlotSubStr(cat, "Face_Injury");
            break;
    }
}

// Clears clothes, injuries and dirt, giving setDressup a bare cat to build on.
void HUDLayer::HideDressup() {
    for (const char* text : {"Dressup", "Fever", "Face_Injury", "T_Injury", "Cap", "Dirt"}) {
        HideSlotSubStr(cat, text);
    }
    for (const char* slot : {"apron", "left-eye", "right-eye", "injury-of-character"}) {
        HideSlot(cat, slot);
    }
    // Comes last because the dirt was hidden with the rest above and has to return while IsBath is
    // set.
    if (UserDefault::getInstance()->getBoolForKey("IsBath")) {
        ShowSlot(cat, "Dirt");
    }
}

// Rebuilds the whole outfit from the stored item numbers, where 0 means nothing is worn. Dress 3,
// for example, shows the dress and both sleeves numbered 3.
void HUDLayer::setDressup() {
    HideDressup();
    const int eye = storedInt("Character_Dressup_Item5");
    // The cat can't go without eyes once HideDressup has run, so a stored 0 falls back to pair 1.
    if (eye == 0 || eye == 1) {
        ShowSlot(cat, "Dressup/Eye/1");
        ShowSlot(cat, "Dressup/Eye/1_2");
    }
    if (const int dress = storedInt("Character_Dressup_Item1"); dress > 0) {
        ShowSlot(cat, getFormatedString("Dressup/Dress/%d", dress));
        ShowSlot(cat, getFormatedString("Dressup/Sleves/Left/%d", dress));
        ShowSlot(cat, getFormatedString("Dressup/Sleves/Right/%d", dress));
    }
    if (const int cap = storedInt("Character_Dressup_Item2"); cap > 0) {
        ShowSlot(cat, getFormatedString("Dressup/Cap/%d", cap));
    }
    if (const int bow = storedInt("Character_Dressup_Item3"); bow > 0) {
        ShowSlot(cat, getFormatedString("Dressup/Bow/%d", bow));
    }
    if (const int skin = storedInt("Character_Dressup_Item4"); skin > 0) {
        cat->setSkin(getFormatedString("%d", skin));
    }
    if (eye > 0) {
        ShowSlot(cat, getFormatedString("Dressup/Eye/%d", eye));
        ShowSlot(cat, getFormatedString("Dressup/Eye/%d_2", eye));
    }
}

void HUDLayer::ShowPopup(float) {
    // Returning here schedules nothing, so the show and hide cycle stays stopped until ShowPopup
    // is scheduled again.
    if (popup->getOpacity() != kOn || IstreeViewOpened) {
        return;
    }
    const int flag = storedPopupFlag();
    if (flag == 0) {
        showAskedInjury();
    } else {
        HideSlotSubStr(cat, "Fever");
        HideSlot(cat, "injury-of-character");
        HideSlotSubStr(cat, "Face_Injury");
        HideSlotSubStr(cat, "T_Injury");
    }
    // Differs only for a flag outside the table: a stored 9 maps to 0, and 0 is written back so
    // later reads agree with the icon shown.
    if (flag != popupIconIndex(flag)) {
        UserDefault::getInstance()->setIntegerForKey("PopupFlag", 0);
        UserDefault::getInstance()->flush();
    }
    popupIcon->setTexture(popupImages[popupIconIndex(flag)]);
    AudioEngine::getInstance()->playEffect("tool entry.mp3");
    // Ends any scaling still in progress before the popup grows from its hidden scale of 0.
    popup->stopAllActions();
    popup->runAction(EaseBackOut::create(ScaleTo::create(0.5f, 2.0f)));
    // Restarts the 3 s count, so an earlier timer can't close this popup too soon.
    unschedule(schedule_selector(HUDLayer::HidePopup));
    scheduleOnce(schedule_selector(HUDLayer::HidePopup), 3.0f);
}

// Shrinks the popup at once under a particle burst and books the next showing, which makes a full
// round about 6 s.
void HUDLayer::HidePopup(float) {
    popup->stopAllActions();
    popup->setScale(0);
    if (ParticleSystemQuad* dirt =
            shape::addBurst(cat, "Popup_Dirt_View.plist", Vec2(250, 1000), 0, 1.0f)) {
        // A new burst is attached to the cat in each round, so finished ones must remove
        // themselves or they would pile up.
        dirt->setAutoRemoveOnFinish(true);
    }
    // A popup whose opacity has been changed is not booked again.
    if (popup->getOpacity() == kOn) {
        scheduleOnce(schedule_selector(HUDLayer::ShowPopup), 3.0f);
    }
}

// Silences the parent scene first, then changes scene only for need 0. For the other needs it just
// clears IsHospitalView and leaves the scene change out.
void HUDLayer::Navigation() {
    if (Node* scene = getParent()) {
        scene->unscheduleAllCallbacks();
        scene->stopAllActions();
    }
    AudioEngine::getInstance()->stopAllEffects();
    if (storedPopupFlag() != 0) {
        IsHospitalView = false;
        return;
    }
    // Stations count from 1, as in showInjury. The marks are cleared before the hospital scene is
    // created, so it starts with none of them done.
    for (int station = 1; station <= 4; ++station) {
        Is_Hospital_View_Done[station] = false;
    }
    Director::getInstance()->replaceScene(Hospital_MainView::createScene());
}
