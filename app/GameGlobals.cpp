#include "app/GameGlobals.h"

int RunningLevel = 0;
bool lvl_next[5] = {};
UICounter uiCounter = {};
int music = 1;
int effects = 1;

bool isIphone5 = false;
int I5_Height = 0;
int I5_Width = 0;
float BTN_ScaleY = 0.0f;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;
bool isIphone = false;

int whichlevel = 0;
bool TouchManage = false;
int rndmObject = 0;
int coin_set = 1;
bool check_scale_stomach = false;
int level_liver_comp = 0;
