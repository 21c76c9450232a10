/*
 * Defines the storage and start values of the level globals, which exist once for the whole
 * program and are set to these values only at its start, so what one visit to a scene leaves in
 * them is still there on the next unless code resets it.
 */
#include "app/LevelGlobals.h"

std::string CurrentState;
int Which_Hospital_Popup = 1;
bool Is_Hospital_View_Done[10] = {};
bool IsHospitalView = false;
bool IstreeViewOpened = false;
int Which_Level = 0;

bool wire_pop = false;

int select_finger = 0;
int var_common = 0;
int whichLevel = 0;
int var_CB_injection = 0;
int var_CB_spray = 0;
int var_CB_drayer = 0;
int var_CB_germspinch = 0;
int var_CB_pusremover = 0;
int var_CB_cutton = 0;
int var_CB_ice = 0;
int var_CB_cream = 0;
int var_CB_fingerspray = 0;
int var_CB_bandage = 0;
int var_CB_plaster = 0;
int var_CB_xray = 0;
int var_appdelegate = 1;
int sound_On_Off = 1;
int Bandaid_Color_Tag = 1;
bool bandaidSelectionCheck = false;
bool bandage_flag = false;
bool bandageDone = false;
int LevelNo1 = 0;
int var_i = 0;

int Which_Character = 0;
bool isOpenZoomView = false;
int n = 1;

int CharacterNo = 1;
bool Eye_Finish_Tool[10] = {};
bool EyeBallFinish[25] = {};

int m = 1;

int Check_Touch = 1;
