#include "app/BannerScale.h"

#include "app/StoredSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

void BannerScale::install() {
    engine::Director::getInstance()->setSceneChangeObserver(&BannerScale::onSceneChange);
}

void BannerScale::onSceneChange(engine::Scene* outgoing, engine::Scene* incoming) {
    if (outgoing) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1.0f);
    }
    if (!incoming) {
        return;
    }
    // On a push or a pop a loaded banner would first give the incoming scene "AdScaleRatio";
    // this step overrides that in every case, so only it is made.
    incoming->setScaleY(StoredSettings::getFloat("Scale_Ratio"));
}
