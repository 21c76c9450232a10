#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/platform/JavaBridge.h"

// One call out to the Java side: the method is looked up first and the call is skipped when
// the activity does not offer it.
class JavaBridgeCall {
public:
    // True when the method was found and called.
    template <class... Args>
    static bool staticVoid(const char* classPath, const char* method, const char* signature,
                           Args&&... args) {
        if (!found(classPath, method, signature)) {
            return false;
        }
        engine::JavaBridge::callStaticVoidMethod(classPath, method, signature,
                                                 std::forward<Args>(args)...);
        return true;
    }

    // The result, or nothing when the method was not found.
    template <class... Args>
    static std::optional<int> staticInt(const char* classPath, const char* method,
                                        const char* signature, Args&&... args) {
        if (!found(classPath, method, signature)) {
            return std::nullopt;
        }
        return engine::JavaBridge::callStaticIntMethod(classPath, method, signature,
                                                       std::forward<Args>(args)...);
    }

    static bool found(const char* classPath, const char* method, const char* signature) {
        engine::JavaBridge::MethodInfo info;
        return engine::JavaBridge::getStaticMethodInfo(info, classPath, method, signature);
    }
};
