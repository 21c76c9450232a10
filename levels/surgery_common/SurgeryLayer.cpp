#include "levels/surgery_common/SurgeryLayer.h"

#include "app/GameGlobals.h"
#include "levels/surgery_common/SurgeryShape.h"

using namespace engine;

void SurgeryLayer::EnabledKeyBack(float) {
    surgery::addKeyListener(
        this, [this](EventKeyboard::KeyCode code, Event* event) { onKeyReleased(code, event); });
}

void SurgeryLayer::Touch_Enable(float) {
    surgery::setWholeDispatch(true);
}

void SurgeryLayer::Touch_Disable() {
    surgery::setWholeDispatch(false);
}

void SurgeryLayer::holdInputFor(float seconds) {
    unschedule(schedule_selector(SurgeryLayer::Touch_Enable));
    Touch_Disable();
    scheduleOnce(schedule_selector(SurgeryLayer::Touch_Enable), seconds);
}

void SurgeryLayer::TouchManageFalse(float) {
    TouchManage = false;
}

void SurgeryLayer::addTouchListener() {
    surgery::addTouchListener(
        this, [this](Touch* t, Event* e) { return onTouchesBegan(t, e); },
        [this](Touch* t, Event* e) { onTouchesMoved(t, e); },
        [this](Touch* t, Event* e) { onTouchesEnded(t, e); });
}
