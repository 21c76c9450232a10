#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A value passed to or returned from a Java static method; monostate is a void result.
using JValue = std::variant<std::monostate, bool, int, float, double, std::string>;

struct JavaCall {
    double time = 0.0;  // FrameClock::now()
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JValue> args;
    bool found = false;  // false when no such method was registered
};

// Stands in for the activity's static Java methods. The host registers the methods it offers;
// looking up or calling any other one fails the way a missing Java method does, so the game's
// "not found" paths run. Class paths ("org/example/app/Activity") are plain strings and
// methods are matched by class path, name and signature together.
class JavaBridge {
public:
    using Method = std::function<JValue(const std::vector<JValue>&)>;

    struct MethodInfo {
        std::string classPath;
        std::string methodName;
        std::string signature;
    };

    // Registering the same method again replaces it.
    static void registerStaticMethod(const std::string& classPath, const std::string& methodName,
                                     const std::string& signature, Method method);
    // Drops every method of one class, as if the class were absent on the Java side.
    static void unregisterClass(const std::string& classPath);
    static void unregisterAll();

    static bool getStaticMethodInfo(MethodInfo& info, const std::string& classPath,
                                    const std::string& methodName, const std::string& signature);

    // Each call is logged, found or not. A call of a missing method, or one whose result has
    // another type, gives false, 0, 0.0f or "" (numbers and bools convert to each other).
    template <class... Args>
    static void callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, Args&&... args) {
        invoke(classPath, method, signature, {toJValue(std::forward<Args>(args))...});
    }
    template <class... Args>
    static bool callStaticBooleanMethod(const std::string& classPath, const std::string& method,
                                        const std::string& signature, Args&&... args) {
        return asBool(
            invoke(classPath, method, signature, {toJValue(std::forward<Args>(args))...}));
    }
    template <class... Args>
    static int callStaticIntMethod(const std::string& classPath, const std::string& method,
                                   const std::string& signature, Args&&... args) {
        return asInt(invoke(classPath, method, signature, {toJValue(std::forward<Args>(args))...}));
    }
    template <class... Args>
    static float callStaticFloatMethod(const std::string& classPath, const std::string& method,
                                       const std::string& signature, Args&&... args) {
        return asFloat(
            invoke(classPath, method, signature, {toJValue(std::forward<Args>(args))...}));
    }
    template <class... Args>
    static std::string callStaticStringMethod(const std::string& classPath,
                                              const std::string& method,
                                              const std::string& signature, Args&&... args) {
        return asString(
            invoke(classPath, method, signature, {toJValue(std::forward<Args>(args))...}));
    }

    static const std::vector<JavaCall>& calls();
    static void clearCalls();
    static int addObserver(std::function<void(const JavaCall&)> observer);
    static void removeObserver(int id);

private:
    static JValue invoke(const std::string& classPath, const std::string& method,
                         const std::string& signature, std::vector<JValue> args);

    static bool asBool(const JValue& v);
    static int asInt(const JValue& v);
    static float asFloat(const JValue& v);
    static std::string asString(const JValue& v);

    // Strings stay strings (a char pointer must not turn into a bool); other integers become int.
    template <class T>
    static JValue toJValue(T&& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, float> ||
                      std::is_same_v<D, double>) {
            return JValue(v);
        } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
            return JValue(static_cast<int>(v));
        } else if constexpr (!std::is_array_v<std::remove_reference_t<T>> &&
                             (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)) {
            return JValue(std::string(v ? v : ""));
        } else {
            return JValue(std::string(std::forward<T>(v)));
        }
    }
};

}  // namespace engine
