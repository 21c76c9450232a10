#pragma once

#include "engine/platform/Jni.h"

// The native side's entry points: the platform's start hook and the functions the Java side
// calls, under their exported names.
extern "C" {

// Start hook: logs one line and creates the one application object.
void native_app_init(JNIEnv* env);

// The expansion file is mounted at `path`: its "Ulm" folder becomes the only search path.
JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_getMountFilePath(JNIEnv* env,
                                                                                   jobject thiz,
                                                                                   jstring path);
// The access string of the secrets settings (empty when it is not configured).
JNIEXPORT jstring JNICALL
Java_com_olvenmarsh_tessaly_jni_AndroidJNI_GetAccessModifier(JNIEnv* env, jobject thiz);
// The extractor key of the secrets settings (empty when it is not configured).
JNIEXPORT jstring JNICALL Java_org_tessaly_lib_AsyncExtractor_getKeyValue(JNIEnv* env,
                                                                          jobject thiz);
JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_saveShareCallback(JNIEnv* env,
                                                                                    jobject thiz);
JNIEXPORT void JNICALL Java_com_olvenmarsh_tessaly_jni_AndroidJNI_ScaleMyView(JNIEnv* env,
                                                                              jobject thiz,
                                                                              jfloat scale);
}
