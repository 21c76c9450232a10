#pragma once

#include <string>

namespace engine {
class Node;
}

// The game's recurring interface sounds, so that scenes never spell the file names. Every effect
// plays once, with pitch 1, pan 0 and gain 1.

void TapSound();
void TapButtonSound();
void ToolEntry();
void ToolExit();
void PopUpEntry();
void PopUpExit();
void PopupOpenSound();
void PopupCloseSound();
void PutSound();
void ToolEntrySound();
void ToolBackSound();
// Plays the file and returns its effect id.
unsigned playSFX(const std::string& file);
void PlaySparkle();

// Voice lock: above 0 while a voice started by playVocal is younger than 2 s.
extern int appmanage;
extern unsigned sndVocal;
// Rub lock: true while a rub sound started by playRubSFX is younger than 0.5 s.
extern bool isRubbed;
extern unsigned rubSFX;

// A voice is refused while the previous one is younger than 2 s; a new one cuts the old one.
// The lock is released by an action on `node`.
void playVocal(engine::Node* node, const std::string& file);
void Appriciation_Manage();
void Appriciation(engine::Node* node);
// A rub sound at most every 0.5 s.
void playRubSFX(engine::Node* node, const std::string& file);
void reSetIsRub();

// Slides a tool in from beyond the right or left window edge (or out beyond it and hides it),
// with an entry sound at most once every 2 s, armed by the stored "Sound_Entry".
void enterTool(engine::Node* node, bool rightSide, float delay, float duration);
void exitTool(engine::Node* node, bool rightSide, float delay, float duration);
