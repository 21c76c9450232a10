/*
 * Carries calls from the platform's Java side into the native program. The mount call sets where
 * files are searched for and records that it has run; two getters pass out strings from
 * AppSecrets. The exported names spell the Java package, class and method, so renaming on one side
 * alone breaks the link.
 */
#include "app/NativeExports.h"

#include <string>

#include "app/AppDelegate.h"
#include "app/AppSecrets.h"
#include "app/StoredSettings.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

extern "C" {

void native_app_init(JNIEnv*) {
    engine::Log::writeTagged(engine::Log::DEBUG, "main", "native_app_init");
    // The platform keeps the application object for the whole process.
    new AppDelegate();
}

JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_getMountFilePath(JNIEnv* env,
                                                                                   jobject,
                                                                                   jstring path) {
    const char* chars = env->GetStringUTFChars(path, nullptr);
    // Copied before the release below, after which `chars` must not be read. A path of "/mnt/x"
    // gives "/mnt/x/Ulm".
    const std::string assets = std::string(chars ? chars : "") + "/Ulm";
    env->ReleaseStringUTFChars(path, chars);
    engine::FileUtils::getInstance()->setSearchPaths({assets});
    engine::log("getMountFilePath  1: %s", assets.c_str());
    // Set after the search paths, so this call does not raise the flag before they are in place.
    StoredSettings::setBool("isObbLoaded", true);
    engine::log("getMountFilePath : %s", assets.c_str());
}

JNIEXPORT jstring JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_GetAccessModifier(JNIEnv* env,
                                                                                       jobject) {
    return env->NewStringUTF(AppSecrets::accessString().c_str());
}

JNIEXPORT jstring JNICALL Java_org_tessaly_lib_AsyncExtractor_getKeyValue(JNIEnv* env, jobject) {
    return env->NewStringUTF(AppSecrets::extractorKey().c_str());
}

JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_saveShareCallback(JNIEnv*,
                                                                                    jobject) {
    engine::log("Sharing Done");
}

// Ignores the scale. Without the export, a Java call to it would end in an UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_ScaleMyView(JNIEnv*, jobject,
                                                                              jfloat) {}
}
