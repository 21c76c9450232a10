#include "app/GoogleAnalyticsJni.h"

#include <string>

#include "app/JavaBridgeCall.h"
#include "app/JavaClasses.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kAnalyticsClass = JavaClasses::kAnalytics;
constexpr const char* kTag = "GoogleAnalyticsJni";

// Looks the method up; logs the miss the way the tracker's bridge always has.
bool lookUp(const char* method, const char* signature) {
    if (JavaBridgeCall::found(kAnalyticsClass, method, signature)) {
        return true;
    }
    engine::Log::writeTagged(engine::Log::DEBUG, kTag, "Failed to find static method of %s",
                             method);
    return false;
}

}  // namespace

extern "C" {

void Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackerWithTrackingIdJni(
    const char* trackingId) {
    constexpr const char* kSignature = JavaClasses::kStringArg;
    if (lookUp("setTrackerWithTrackingId", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "setTrackerWithTrackingId",
                                                 kSignature, std::string(trackingId));
    }
}

void Java_org_tessaly_lib_TessalyGoogleAnalytics_sendScreenJni(const char* screenName) {
    constexpr const char* kSignature = JavaClasses::kStringArg;
    engine::Log::writeTagged(engine::Log::DEBUG, kTag, "called");
    if (lookUp("sendScreen", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "sendScreen", kSignature,
                                                 std::string(screenName));
    }
}

void Java_org_tessaly_lib_TessalyGoogleAnalytics_sendEventJni(const char* category,
                                                              const char* action, const char* label,
                                                              long value) {
    constexpr const char* kSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
    if (lookUp("sendEvent", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "sendEvent", kSignature,
                                                 std::string(category), std::string(action),
                                                 std::string(label), static_cast<int>(value));
    }
}

void Java_org_tessaly_lib_TessalyGoogleAnalytics_setCustomDimensionJni(int index,
                                                                       const char* value) {
    constexpr const char* kSignature = "(ILjava/lang/String;)V";
    if (lookUp("setCustomDimension", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "setCustomDimension", kSignature,
                                                 index, std::string(value));
    }
}

void Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackUncaughtExceptionsJni(bool enabled) {
    constexpr const char* kSignature = "(Z)V";
    if (lookUp("setTrackUncaughtExceptions", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "setTrackUncaughtExceptions",
                                                 kSignature, enabled);
    }
}

void Java_org_tessaly_lib_TessalyGoogleAnalytics_setDispatchIntervalJni(int seconds) {
    constexpr const char* kSignature = "(I)V";
    if (lookUp("setDispatchInterval", kSignature)) {
        engine::JavaBridge::callStaticVoidMethod(kAnalyticsClass, "setDispatchInterval", kSignature,
                                                 seconds);
    }
}
}
