/*
 * Wires a scene's input: the listeners forward to the subclass's handlers through lambdas that
 * hold `this`, while the dispatch switch acts on all input and not on this layer alone.
 */
#include "levels/surgery_common/SurgeryLayer.h"

#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

void SurgeryLayer::EnabledKeyBack(float) {
    shape::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void SurgeryLayer::Touch_Enable(float) {
    shape::setWholeDispatch(true);
}

void SurgeryLayer::Touch_Disable() {
    shape::setWholeDispatch(false);
}

void SurgeryLayer::holdInputFor(float seconds) {
    // A switch-on still waiting from an earlier hold would end this one early: a hold of 2 s
    // followed 1 s later by one of 3 s must end at 4 s, not at 2 s.
    unschedule(schedule_selector(SurgeryLayer::Touch_Enable));
    Touch_Disable();
    scheduleOnce(schedule_selector(SurgeryLayer::Touch_Enable), seconds);
}

void SurgeryLayer::TouchManageFalse(float) {
    TouchManage = false;
}

void SurgeryLayer::addTouchListener() {
    shape::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
}

shape::TopButtons SurgeryLayer::addIncisionTopButtons() {
    const shape::TopButtons buttons = shape::addTopButtons(this, 969, true);
    if (RunningLevel == 1) {
        buttons.prev->setVisible(false);
        shape::park(buttons.prev);
    }
    if (isIphone5) {
        for (Sprite* button : {buttons.level, buttons.prev, buttons.next}) {
            button->setScaleY(0.8f);
        }
    }
    return buttons;
}
