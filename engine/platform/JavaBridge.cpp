/*
 * Routes typed calls to handlers registered under a class path, method name and signature. The
 * call templates pack their arguments into JValues and pass them to invoke, which logs the call,
 * notifies the observers and then runs the handler; the as... helpers convert its result.
 * Handlers, log and observers share one static state, and the log grows until clearCalls.
 */
#include "engine/platform/JavaBridge.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;

struct BridgeState {
    std::map<MethodKey, JavaBridge::Method> methods;
    std::vector<JavaCall> calls;
    std::map<int, std::function<void(const JavaCall&)>> observers;
    int nextObserverId = 1;
};

// Built on first use, so it is ready even for registrations made during static initialisation.
BridgeState& state() {
    static BridgeState s;
    return s;
}

// Strings and void results count as 0; a string such as "5" isn't parsed.
double asNumber(const JValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) {
        return *b ? 1.0 : 0.0;
    }
    if (const int* i = std::get_if<int>(&v)) {
        return *i;
    }
    if (const float* f = std::get_if<float>(&v)) {
        return *f;
    }
    if (const double* d = std::get_if<double>(&v)) {
        return *d;
    }
    return 0.0;
}

}  // namespace

void JavaBridge::registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                      const std::string& signature, Method method) {
    state().methods.insert_or_assign(MethodKey{classPath, methodName, signature},
                                     std::move(method));
}

void JavaBridge::unregisterClass(const std::string& classPath) {
    std::erase_if(state().methods, [&classPath](const auto& entry) {
        return std::get<0>(entry.first) == classPath;
    });
}

void JavaBridge::unregisterAll() {
    state().methods.clear();
}

// `info` is left untouched when the method isn't found.
bool JavaBridge::getStaticMethodInfo(MethodInfo& info, const std::string& classPath,
                                     const std::string& methodName, const std::string& signature) {
    if (state().methods.count(MethodKey{classPath, methodName, signature}) == 0) {
        return false;
    }
    info = MethodInfo{classPath, methodName, signature};
    return true;
}

JValue JavaBridge::invoke(const std::string& classPath, const std::string& method,
                          const std::string& signature, std::vector<JValue> args) {
    BridgeState& s = state();
    const auto it = s.methods.find(MethodKey{classPath, method, signature});
    // Copied: the method may register or unregister methods while it runs.
    const Method target = it == s.methods.end() ? Method() : it->second;
    const JavaCall call{FrameClock::now(), classPath,       method,
                        signature,         std::move(args), static_cast<bool>(target)};
    // Logging comes first, so calls made by an observer or by the handler appear after the one
    // that caused them.
    s.calls.push_back(call);
    // Iterating over a copy lets observers add or remove observers. One removed during the loop
    // still gets this call; one added gets only later calls.
    const auto observers = s.observers;
    for (const auto& [id, observer] : observers) {
        observer(call);
    }
    if (!target) {
        Log::write("JavaBridge: no method %s.%s%s", classPath.c_str(), method.c_str(),
                   signature.c_str());
        return {};
    }
    // The arguments come from the local copy, since a nested call may reallocate the log and
    // clearCalls may empty it.
    return target(call.args);
}

bool JavaBridge::asBool(const JValue& v) {
    return asNumber(v) != 0.0;
}

int JavaBridge::asInt(const JValue& v) {
    if (const int* i = std::get_if<int>(&v)) {
        return *i;
    }
    const double d = asNumber(v);
    // Casting a double outside the int range is undefined, so such values, infinities and NaN
    // become 0: 3e9 gives 0, while -2.7 is cut to -2.
    return std::isfinite(d) && std::fabs(d) < 2147483648.0 ? static_cast<int>(d) : 0;
}

float JavaBridge::asFloat(const JValue& v) {
    if (const float* f = std::get_if<float>(&v)) {
        return *f;
    }
    return static_cast<float>(asNumber(v));
}

std::string JavaBridge::asString(const JValue& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// This refers to the live log, so iterators into it may be invalidated by the next call through
// the bridge.
const std::vector<JavaCall>& JavaBridge::calls() {
    return state().calls;
}

void JavaBridge::clearCalls() {
    state().calls.clear();
}

int JavaBridge::addObserver(std::function<void(const JavaCall&)> observer) {
    // Ids count up and aren't reused after removal, so a stale id can't remove a newer observer.
    const int id = state().nextObserverId++;
    state().observers.emplace(id, std::move(observer));
    return id;
}

void JavaBridge::removeObserver(int id) {
    state().observers.erase(id);
}

}  // namespace engine
