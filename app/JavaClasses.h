#pragma once

// The Java classes the game calls, and the signatures several of their methods share. The host's
// stand-in activity registers its methods under the same names.
namespace JavaClasses {

inline constexpr const char* kAppActivity = "org/tessaly/cpp/AppActivity";
inline constexpr const char* kTessalyActivity = "org/tessaly/lib/TessalyActivity";
inline constexpr const char* kSurfaceView = "org/tessaly/lib/TessalyGLSurfaceView";
inline constexpr const char* kAndroidJni = "com/olvenmarsh/tessaly/jni/AndroidJNI";
inline constexpr const char* kAnalytics = "org/tessaly/lib/TessalyGoogleAnalytics";

inline constexpr const char* kReturnsActivity = "()Lorg/tessaly/cpp/AppActivity;";
inline constexpr const char* kVoid = "()V";
inline constexpr const char* kStringArg = "(Ljava/lang/String;)V";

}  // namespace JavaClasses
