/*
 * Plays the Java side for the game: it registers handlers with the engine's bridge and later reads
 * the bridge's call log to tell what the game sent. Removed classes are remembered as well as
 * unregistered, so installing again leaves them out. The bridge and the URL opener are reached
 * through static calls, not held by this object, while the list of opened URLs lives here.
 */
#include "host/core/StandInActivity.h"

#include "app/JavaClasses.h"
#include "app/NativeExports.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"

namespace host {
using namespace JavaClasses;

// The opener set in install() captures this object, so it must be gone before openedUrls_ is
// destroyed.
StandInActivity::~StandInActivity() {
    engine::Application::setUrlOpener(nullptr);
}

// The check for removed classes sits here, so install() can list its methods without testing each
// class.
void StandInActivity::registerMethod(const char* classPath, const char* method,
                                     const char* signature) {
    if (removedClasses_.count(classPath)) {
        return;
    }
    // The bridge's call log is the activity's record; every method answers "nothing" (a void
    // result, or 0 for the rectangle advert's loaded count).
    engine::JavaBridge::registerStaticMethod(
        classPath, method, signature,
        [](const std::vector<engine::JValue>&) { return engine::JValue(); });
}

void StandInActivity::install() {
    for (const char* method :
         {"hideMore", "showMore", "mainScreenTrue", "mainScreenFalse", "getInstance", "getAd"}) {
        registerMethod(kAppActivity, method, kReturnsActivity);
    }
    registerMethod(kAppActivity, "call_multilang", kStringArg);
    // Instance methods of the advertising object that getAd() returns.
    for (const char* method : {"adshow", "adhide", "showRectAd", "hideRectAd"}) {
        registerMethod(kAppActivity, method, kVoid);
    }
    registerMethod(kAppActivity, "isBoxLoaded", "()I");

    registerMethod(kTessalyActivity, "showInterstitialAd", kVoid);
    registerMethod(kSurfaceView, "multitouchon", kVoid);
    registerMethod(kSurfaceView, "multitouchoff", kVoid);

    registerMethod(kAndroidJni, "SaveImageToGallery", kStringArg);
    registerMethod(kAndroidJni, "tessaResumeCallback", kVoid);
    // This method needs a handler of its own, so it bypasses registerMethod() and has to repeat
    // the check for a removed class.
    if (!removedClasses_.count(kAndroidJni)) {
        // The phone's share sheet reports back once the picture was handed on.
        engine::JavaBridge::registerStaticMethod(
            kAndroidJni, "SaveImageAndroidJNI", kStringArg, [](const std::vector<engine::JValue>&) {
                // The callback runs inside the handler, before the handler returns its own answer.
                // It is called directly from C++, so there is no Java environment or class to
                // pass.
                Java_com_olvenmarsh_tessaly_jni_AndroidJNI_saveShareCallback(nullptr, nullptr);
                return engine::JValue();
            });
    }

    registerMethod(kAnalytics, "setTrackerWithTrackingId", kStringArg);
    registerMethod(kAnalytics, "sendScreen", kStringArg);
    registerMethod(kAnalytics, "sendEvent",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    registerMethod(kAnalytics, "setCustomDimension", "(ILjava/lang/String;)V");
    registerMethod(kAnalytics, "setTrackUncaughtExceptions", "(Z)V");
    registerMethod(kAnalytics, "setDispatchInterval", "(I)V");

    // Answers true for every URL and only notes it, keeping the order and any repeats.
    engine::Application::setUrlOpener([this](const std::string& url) {
        openedUrls_.push_back(url);
        return true;
    });
}

// Nothing takes a name out of the set again, so the class stays away for the life of this
// activity.
void StandInActivity::removeClass(const std::string& classPath) {
    removedClasses_.insert(classPath);
    engine::JavaBridge::unregisterClass(classPath);
}

// Reads the bridge's log afresh on each call, so the result covers whatever the log holds at that
// moment.
std::vector<std::string> StandInActivity::analyticsScreens() const {
    std::vector<std::string> screens;
    for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
        if (call.found && call.classPath == kAnalytics && call.method == "sendScreen" &&
            !call.args.empty()) {
            // get_if gives null for an argument that is not a string, so such a call is passed
            // over and does not throw.
            if (const auto* name = std::get_if<std::string>(&call.args.front())) {
                screens.push_back(*name);
            }
        }
    }
    return screens;
}

}  // namespace host
