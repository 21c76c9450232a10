#include "app/AppDelegate.h"

#include <algorithm>
#include <string>

#include "app/AppConfig.h"
#include "app/BannerScale.h"
#include "app/GameGlobals.h"
#include "app/GoogleAnalytics.h"
#include "app/JavaBridgeCall.h"
#include "app/JavaClasses.h"
#include "app/SkeletonDataCache.h"
#include "app/SplashScreen.h"
#include "app/StoredSettings.h"
#include "app/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

AppDelegate* AppDelegate::instance() {
    return static_cast<AppDelegate*>(getInstance());
}

void AppDelegate::initGLContextAttrs() {
    GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    GLView* glview = director->getOpenGLView();
    if (!glview) {
        glview = GLView::create("AndroidSampleProject");
        director->setOpenGLView(glview);
    }

    demoClass::My_LanguageCodeIs(13);

    resetSkeletonCacheBookkeeping();
    SkeletonDataCache::install();
    BannerScale::install();

    StoredSettings::setFloat("AdScaleRatio", 1.0f);
    StoredSettings::setFloat("Scale_Ratio", 1.0f);
    StoredSettings::setBool("Ad_Gravity_Bottom", true);

    GoogleAnalytics::setTrackerWithTrackingId(AppConfig::kAnalyticsTrackingId);

    isIphone5 = true;
    I5_Width = 44;
    I5_Height = 44;

    demoClass::Small_Ad_Succesfully_Loaded(false);

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    glview->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);

    // The flag is stored, so an earlier run could leave it true; the splash must wait for this
    // run's mount, which sets the asset path.
    StoredSettings::setBool("isObbLoaded", false);

    director->runWithScene(SplashScreen::createScene());

    demoClass::Small_Ad_Succesfully_Loaded(false);
    return true;
}

void AppDelegate::resetSkeletonCacheBookkeeping() {
    // The cache lives in memory only, so the names it recorded last run are uncached now. It
    // records at most one name per slot, so a larger stored bound is damage; honouring it would
    // stall the launch. One flush at the end: a flush per key made a long list take seconds.
    constexpr int kFirstListKey = 1000;
    constexpr int kLastListKey = kFirstListKey + static_cast<int>(SkeletonDataCache::kSlots) - 1;
    UserDefault* store = UserDefault::getInstance();
    const int end = std::min(store->getIntegerForKey("SpineResetData"), kLastListKey);
    for (int i = kFirstListKey; i < end; ++i) {
        const std::string name = store->getStringForKey(std::to_string(i));
        store->setBoolForKey("SpineDataFlag_" + name, false);
    }
    store->setIntegerForKey("SpineIndex", 1);
    store->setBoolForKey("IsAppOpenFirsTime_Spine", false);
    store->setIntegerForKey("SpineResetData", kFirstListKey);
    store->flush();
}

void AppDelegate::applicationDidEnterBackground() {
    Director::getInstance()->pause();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->pauseAllEffects();
    audio->setEffectsVolume(0.0f);
    audio->setBackgroundMusicVolume(0.0f);
}

void AppDelegate::applicationWillEnterForeground() {
    Director::getInstance()->resume();
    AudioEngine* audio = AudioEngine::getInstance();
    audio->resumeAllEffects();
    if (music == 1) {
        audio->setBackgroundMusicVolume(1.0f);
    }
    if (effects == 1) {
        audio->setEffectsVolume(1.0f);
    }
}

void AppDelegate::ShowFullScreenAd() {
    JavaBridgeCall::staticVoid(JavaClasses::kTessalyActivity, "showInterstitialAd",
                               JavaClasses::kVoid);
}
