#pragma once

#include <set>
#include <string>
#include <vector>

namespace host {

// The Java activity's side of the bridge on this machine: registers every Java method the game
// calls, answers as the phone's activity would, and lets tests take classes away.
class StandInActivity {
public:
    StandInActivity() = default;
    ~StandInActivity();
    StandInActivity(const StandInActivity&) = delete;
    StandInActivity& operator=(const StandInActivity&) = delete;

    // Registers the methods with engine::JavaBridge (call after the bridge was reset).
    void install();
    // Drops one Java class, so the game's "not found" paths run. The bridge is emptied and
    // this activity's other classes are registered again.
    void removeClass(const std::string& classPath);

    // Screen names the game sent through analytics, in order.
    std::vector<std::string> analyticsScreens() const;
    // URLs handed to the platform.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    void registerMethod(const char* classPath, const char* method, const char* signature);

    std::vector<std::string> openedUrls_;
    std::set<std::string> removedClasses_;
};

}  // namespace host
