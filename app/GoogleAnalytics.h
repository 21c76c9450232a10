#pragma once

#include <string>

// Analytics through the activity's tracker. Each operation hands its arguments to its native
// forwarding function (GoogleAnalyticsJni.h).
class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& trackingId);
    static void sendScreen(const std::string& screenName);

    // Offered by the tracker; the game does not use them.
    static void sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, long value);
    static void setCustomDimension(int index, const std::string& value);
    static void setTrackUncaughtExceptions(bool enabled);
    static void setDispatchInterval(int seconds);
};
