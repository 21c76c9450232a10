#pragma once

#include <string>

// State owned by single levels (included only by the scenes of those levels, since some of
// the names are one letter long).

// Pet hospital (level 6).
extern std::string CurrentState;
extern int Which_Hospital_Popup;
extern bool Is_Hospital_View_Done[10];
extern bool IsHospitalView;
extern bool IstreeViewOpened;
extern int Which_Level;  // left by levels 11 and 12 for the hospital cat

// Heart surgery (level 5).
extern bool wire_pop;

// Injury care (level 7).
extern int select_finger;
extern int var_common;
extern int whichLevel;
extern int var_CB_injection;
extern int var_CB_spray;
extern int var_CB_drayer;
extern int var_CB_germspinch;
extern int var_CB_pusremover;
extern int var_CB_cutton;
extern int var_CB_ice;
extern int var_CB_cream;
extern int var_CB_fingerspray;
extern int var_CB_bandage;
extern int var_CB_plaster;
extern int var_CB_xray;
extern int var_appdelegate;
extern int sound_On_Off;
extern int Bandaid_Color_Tag;
extern bool bandaidSelectionCheck;
extern bool bandage_flag;
extern bool bandageDone;
extern int LevelNo1;
extern int var_i;

// Head surgery (level 8).
extern int Which_Character;
extern bool isOpenZoomView;
extern int n;

// Eyelid and eye surgery (levels 9 and 10).
extern int CharacterNo;
extern bool Eye_Finish_Tool[10];
extern bool EyeBallFinish[25];

// Kitten birth (level 12).
extern int m;

// Read only by the pan-and-zoom controller.
extern int Check_Touch;
