#pragma once

#include <string>

// The game's calls into the Java activity, made through the platform's Java bridge by class
// path, method name and signature. A method the activity does not offer is skipped silently.
class demoClass {
public:
    static void My_LanguageCodeIs(int code);
    static void UlmPromotion_HideMoreButton();
    static void UlmPromotion_ShowMoreButton();
    static void UlmPromotion_ShowHomeScreenPopup(bool shown);
    static void ShowFullScreenAd();
    static void Open_Share_Sheet();
    static void getInstance();
    static void Small_Ad_Succesfully_Loaded(bool loaded);
    static void LoadUlmPromotion();
    static void Initialize_AdmobBanner();

    // Kept with the bridge for the activity's other services; the scenes do not use them.
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool Is_Small_Ad_Loaded();
    static void setMultiTouchOn(bool on);
    static void tessaResumeCallback();
    static void saveToGallry(std::string path);
    static void ScaleMyView_Global();
    static bool isAdVisible();
    static bool CheckInternetConnection();
    static bool isGameAvailable(const char* packageName);
    static void StartAnimation();
    static void StopAnimation();
    static std::string addPath();

private:
    // The advertising object's instance method behind AppActivity.getAd().
    static void callOnAdObject(const char* method);
};
