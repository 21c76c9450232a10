#include "app/LevelDispatch.h"

#include "app/Email_Popup.h"
#include "app/Level_screen.h"
#include "engine/scene/Director.h"
#include "levels/ear_treatment/phase_3.h"
#include "levels/eye_surgery/Phase9EyeSurgery.h"
#include "levels/eyelid/phase1Eyeview1.h"
#include "levels/head_surgery/headSurgery2.h"
#include "levels/heart_operation/Heart_Operation_View.h"
#include "levels/heart_surgery/Phase5_HeartSurgery.h"
#include "levels/injury_care/Playarea1.h"
#include "levels/kitten_birth/BirthBaby.h"
#include "levels/liver_surgery/phase4_liver_surgery.h"
#include "levels/pet_hospital/Hospital_MainView.h"
#include "levels/pregnancy_checkup/CheckupView.h"
#include "levels/stomach/Stomach_Operation_View.h"
#include "toolkit/TransitionRoundFade.h"

engine::Scene* LevelDispatch::firstScene(int level) {
    const bool onATile = level >= 1 && level <= Level_screen::kTiles;
    Level_screen::openOnPage(onATile ? Level_screen::pageOfTile(level) : 1);
    switch (level) {
        case 1:
            return Stomach_Operation_View::createScene();
        case 2:
            return phase_3::createScene();
        case 3:
            return Heart_Operation_View::createScene();
        case 4:
            return phase4_liver_surgery::createScene();
        case 5:
            return Phase5_HeartSurgery::scene();
        case 6:
            return Hospital_MainView::createScene();
        case 7:
            return Playarea1::scene();
        case 8:
            return headSurgery2::scene();
        case 9:
            return phase1Eyeview1::scene();
        case 10:
            return Phase9EyeSurgery::createScene();
        case 11:
            return CheckupView::scene();
        case 12:
            return BirthBaby::scene();
        case 13:
            return Email_Popup::createScene();
        default:
            // No writer leaves the level outside 1..13; should one, the level select is safe.
            return Level_screen::createScene();
    }
}

void LevelDispatch::start(int level) {
    engine::Director::getInstance()->replaceScene(
        TransitionRoundFade::create(1.0f, firstScene(level)));
}
