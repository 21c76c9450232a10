/*
 * Checks that strings made through a JNIEnv stay readable while it makes many more, and that a
 * native function can be called directly with it.
 */
#include "engine/platform/Jni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Declared the way the game declares the natives the activity calls.
extern "C" JNIEXPORT jstring JNICALL Java_org_test_Native_echo(JNIEnv* env, jobject, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // The text is copied before the characters are released, since the pointer may not be used
    // afterwards.
    const std::string copy = std::string(chars) + "!";
    env->ReleaseStringUTFChars(text, chars);
    return env->NewStringUTF(copy.c_str());
}

namespace {

TEST(JniTest, TheEnvOwnsItsStringsAndKeepsThemStable) {
    JNIEnv env;
    const jstring first = env.NewStringUTF("mount: /sdcard/Android/obb/main.1.obb");
    std::vector<jstring> more;
    // A thousand further strings make the storage grow, which must not move or change the first
    // one.
    for (int i = 0; i < 1000; ++i) {
        more.push_back(env.NewStringUTF(std::to_string(i).c_str()));
    }
    jboolean isCopy = JNI_TRUE;
    EXPECT_STREQ(env.GetStringUTFChars(first, &isCopy), "mount: /sdcard/Android/obb/main.1.obb");
    EXPECT_EQ(isCopy, JNI_FALSE);
    EXPECT_STREQ(env.GetStringUTFChars(more[999], nullptr), "999");
    EXPECT_EQ(env.GetStringUTFLength(more[999]), 3);
    // A null pointer gives an empty string here.
    EXPECT_STREQ(env.GetStringUTFChars(env.NewStringUTF(nullptr), nullptr), "");

    const jstring echoed = Java_org_test_Native_echo(&env, nullptr, env.NewStringUTF("en's"));
    EXPECT_STREQ(env.GetStringUTFChars(echoed, nullptr), "en's!");
}

}  // namespace
