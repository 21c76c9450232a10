#pragma once

// Native forwarding functions of the analytics wrapper: each looks up its static method of
// org/tessaly/lib/TessalyGoogleAnalytics and calls it, or logs that it is missing.
extern "C" {
void Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackerWithTrackingIdJni(
    const char* trackingId);
void Java_org_tessaly_lib_TessalyGoogleAnalytics_sendScreenJni(const char* screenName);
void Java_org_tessaly_lib_TessalyGoogleAnalytics_sendEventJni(const char* category,
                                                              const char* action, const char* label,
                                                              long value);
void Java_org_tessaly_lib_TessalyGoogleAnalytics_setCustomDimensionJni(int index,
                                                                       const char* value);
void Java_org_tessaly_lib_TessalyGoogleAnalytics_setTrackUncaughtExceptionsJni(bool enabled);
void Java_org_tessaly_lib_TessalyGoogleAnalytics_setDispatchIntervalJni(int seconds);
}
