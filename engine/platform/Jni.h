#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

// Just enough of JNI for the native functions the activity calls into, so the game can define
// them under their exported names and the host can call them as the activity would.

#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL

using jint = int32_t;
using jlong = int64_t;
using jfloat = float;
using jdouble = double;
using jboolean = uint8_t;

inline constexpr jboolean JNI_FALSE = 0;
inline constexpr jboolean JNI_TRUE = 1;

class JniObject {};
class JniClass : public JniObject {};
class JniString : public JniObject {
public:
    explicit JniString(std::string chars) : chars_(std::move(chars)) {}
    const std::string& chars() const { return chars_; }

private:
    std::string chars_;
};

using jobject = JniObject*;
using jclass = JniClass*;
using jstring = JniString*;

// The env owns every string it makes; they live as long as the env.
class JNIEnv {
public:
    JNIEnv() = default;
    JNIEnv(const JNIEnv&) = delete;
    JNIEnv& operator=(const JNIEnv&) = delete;

    jstring NewStringUTF(const char* chars) {
        return &strings_.emplace_back(std::string(chars ? chars : ""));
    }
    const char* GetStringUTFChars(jstring string, jboolean* isCopy) {
        if (isCopy) {
            *isCopy = JNI_FALSE;
        }
        return string ? string->chars().c_str() : nullptr;
    }
    void ReleaseStringUTFChars(jstring, const char*) {}
    jint GetStringUTFLength(jstring string) {
        return string ? static_cast<jint>(string->chars().size()) : 0;
    }
    void DeleteLocalRef(jobject) {}

private:
    std::deque<JniString> strings_;
};
