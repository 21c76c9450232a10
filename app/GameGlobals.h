#pragma once

// Process-wide state the scenes leave for each other. Plain globals, never stored: they start
// with these values in every run and keep what they were last given.

// Navigation and sound.
extern int RunningLevel;  // 1..13 once a tile was tapped; 13 is the rate-us prompt
extern bool lvl_next[5];  // entries 1..3: open the level select on page 2, 3 or 4

struct UICounter {
    int counter1;
    int counter2;
    int counter3;  // loading visits since the last interstitial request
    int counter4;
    int counter5;
};
extern UICounter uiCounter;

extern int music;    // background music switch, 1 on
extern int effects;  // sound-effects switch, 1 on

// Device and layout.
extern bool isIphone5;  // tall layout
extern int I5_Height;
extern int I5_Width;
extern float BTN_ScaleY;
extern float ScalePixels;
extern bool IsScaleWithAnimation;
extern bool isIphone;

// Handshakes of the abdominal-surgery steps and level 1.
extern int whichlevel;
extern bool TouchManage;
extern int rndmObject;
extern int coin_set;
extern bool check_scale_stomach;
extern int level_liver_comp;
