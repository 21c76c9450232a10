/*
 * Turns plain C++ calls into static Java calls: a bridged method picks a class path, a method name
 * and a signature and hands them to JavaBridgeCall. Requests to show or hide the banner and the
 * small ad first call getAd and go on only if that call went through. No state is held here; what
 * must be remembered, such as the small-ad flag and the scale ratio, goes to StoredSettings.
 */
#include "app/demoClass.h"

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "app/JavaBridgeCall.h"
#include "app/JavaClasses.h"
#include "app/StoredSettings.h"
#include "engine/actions/ScaleActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace JavaClasses;

void demoClass::My_LanguageCodeIs(int code) {
    // The argument travels as text, so code 3 is sent as "3".
    JavaBridgeCall::staticVoid(kAppActivity, "call_multilang", kStringArg, std::to_string(code));
}

void demoClass::UlmPromotion_HideMoreButton() {
    JavaBridgeCall::staticVoid(kAppActivity, "hideMore", kReturnsActivity);
}

void demoClass::UlmPromotion_ShowMoreButton() {
    JavaBridgeCall::staticVoid(kAppActivity, "showMore", kReturnsActivity);
}

void demoClass::UlmPromotion_ShowHomeScreenPopup(bool shown) {
    // The bool travels in the method name, so the call needs no argument.
    JavaBridgeCall::staticVoid(kAppActivity, shown ? "mainScreenTrue" : "mainScreenFalse",
                               kReturnsActivity);
}

void demoClass::ShowFullScreenAd() {
    if (AppDelegate* app = AppDelegate::instance()) {
        app->ShowFullScreenAd();
    }
}

void demoClass::Open_Share_Sheet() {
    JavaBridgeCall::staticVoid(kAndroidJni, "SaveImageAndroidJNI", kStringArg,
                               std::string("Image_Save.png"));
}

void demoClass::getInstance() {
    JavaBridgeCall::staticVoid(kAppActivity, "getInstance", kReturnsActivity);
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) {
    // Only records the flag; Is_Small_Ad_Loaded() asks the activity and does not read it.
    StoredSettings::setBool("isSmallAdLoaded", loaded);
}

void demoClass::LoadUlmPromotion() {}

void demoClass::Initialize_AdmobBanner() {}

void demoClass::callOnAdObject(const char* method) {
    // The getAd call is a gate: its object is not used here, and a failed call skips the second
    // one.
    if (JavaBridgeCall::staticVoid(kAppActivity, "getAd", kReturnsActivity)) {
        JavaBridgeCall::staticVoid(kAppActivity, method, kVoid);
    }
}

void demoClass::Show_Banner() {
    callOnAdObject("adshow");
}

void demoClass::Hide_Banner() {
    callOnAdObject("adhide");
}

void demoClass::Show_Small_Ad() {
    callOnAdObject("showRectAd");
}

void demoClass::Hide_Small_Ad() {
    callOnAdObject("hideRectAd");
}

bool demoClass::Is_Small_Ad_Loaded() {
    if (!JavaBridgeCall::staticVoid(kAppActivity, "getAd", kReturnsActivity)) {
        return false;
    }
    // No answer counts as 0, hence as not loaded; 1 or more means loaded.
    return JavaBridgeCall::staticInt(kAppActivity, "isBoxLoaded", "()I").value_or(0) > 0;
}

void demoClass::setMultiTouchOn(bool on) {
    JavaBridgeCall::staticVoid(kSurfaceView, on ? "multitouchon" : "multitouchoff", kVoid);
}

void demoClass::tessaResumeCallback() {
    JavaBridgeCall::staticVoid(kAndroidJni, "tessaResumeCallback", kVoid);
}

void demoClass::saveToGallry(std::string path) {
    JavaBridgeCall::staticVoid(kAndroidJni, "SaveImageToGallery", kStringArg, path);
}

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    float s;
    if (StoredSettings::getBool("Ad_Gravity_Bottom")) {
        // The anchor is the point that stays put while scaling: y 1.0 holds the top edge, so the
        // height changes at the bottom.
        scene->setAnchorPoint({0.5f, 1.0f});
        s = ScalePixels / 100;
    } else {
        scene->setAnchorPoint({0.5f, 0.0f});
        s = 0.01f - ScalePixels / 100;
    }
    engine::log("Scale : %f", s);
    if (scene->getScaleY() != s) {
        // ScaleTo starts from the scene's current scale, so the reset makes each run start from
        // full height.
        scene->setScaleY(1.0f);
        scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, s));
        StoredSettings::setFloat("Scale_Ratio", s);
    }
}

bool demoClass::isAdVisible() {
    return false;
}

bool demoClass::CheckInternetConnection() {
    return false;
}

bool demoClass::isGameAvailable(const char*) {
    return false;
}

void demoClass::StartAnimation() {}

void demoClass::StopAnimation() {}

std::string demoClass::addPath() {
    return std::string();
}
