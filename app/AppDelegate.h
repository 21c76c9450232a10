#pragma once

#include "engine/platform/Application.h"

// The application object: the launch, and the sound around the background.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    // The running application object.
    static AppDelegate* instance();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Requests an interstitial advertisement from the activity.
    void ShowFullScreenAd();

private:
    static void resetSkeletonCacheBookkeeping();
};
