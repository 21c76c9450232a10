// The hand-over: the organ layer of `whichlevel` goes into its holder.
#include "app/DesignFactors.h"
#include "app/GameGlobals.h"
#include "app/LevelShape.h"
#include "levels/heart_operation/Heart_Operation_Start_View.h"
#include "levels/liver_surgery/liver_surgery_phase4.h"
#include "levels/stomach/StomachOperation_KeyView.h"
#include "levels/surgery_common/Cutting_common.h"

using namespace engine;

// Runs once, 1.8 seconds after handOver. It reads whichlevel again, so its cases must pair level
// and holder exactly as handOver does; otherwise the organ would land in a holder that stays at
// scale 0.
void Cutting_common::viewCreate(float) {
    Layer* organ = nullptr;
    Layer* holder = nullptr;
    switch (whichlevel) {
        case 1:
            parkTopButtons();
            stomach_StartView = StomachOperation_KeyView::create();
            organ = stomach_StartView;
            holder = stomachHolder;
            break;
        case 2:
            parkTopButtons();
            cutting_operation_Start = Heart_Operation_Start_View::create();
            organ = cutting_operation_Start;
            holder = heartHolder;
            break;
        case 4:
            setTopButtonsVisible(false);
            parkTopButtons();
            cutting_liver_start = liver_surgery_phase4::create();
            organ = cutting_liver_start;
            holder = liverHolder;
            break;
        // handOver schedules this call only for levels 1, 2 and 4, so this is reached only if
        // whichlevel has changed since.
        default:
            return;
    }
    holder->addChild(organ, 50);
    if (whichlevel == 2) {
        organ->setScale(DesignFactors::mean());
    }
    // Whatever scale the organ layer gave itself.
    organ->setScaleX(1.0f);
    // At 1 the organ's size is set by its holder alone, which grows to 1.
    organ->setScaleY(1.0f);
}
