#include "app/GoogleAnalytics.h"

#include "app/GoogleAnalyticsJni.h"

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& trackingId) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackerWithTrackingIdJni(trackingId.c_str());
}

void GoogleAnalytics::sendScreen(const std::string& screenName) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_sendScreenJni(screenName.c_str());
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, long value) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_sendEventJni(category.c_str(), action.c_str(),
                                                             label.c_str(), value);
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_setCustomDimensionJni(index, value.c_str());
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool enabled) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackUncaughtExceptionsJni(enabled);
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    Java_org_tessaly_lib_TessalyGoogleAnalytics_setDispatchIntervalJni(seconds);
}
