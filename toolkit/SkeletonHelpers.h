#pragma once

#include <string>

namespace engine {
class SkeletonAnimation;
}

// Slot, timing and diagnostic helpers over a skeletal animation node.

// Slot of exactly that name to alpha 0 or 1; a name the skeleton lacks changes nothing.
void HideSlot(engine::SkeletonAnimation* skeleton, const char* slotName);
void ShowSlot(engine::SkeletonAnimation* skeleton, const char* slotName);
// Every slot whose name contains the text (case-sensitive).
void HideSlotSubStr(engine::SkeletonAnimation* skeleton, const char* text);
void ShowSlotSubStr(engine::SkeletonAnimation* skeleton, const char* text);

// Seconds of the first animation of exactly that name; 0 when there is none.
float GetAnimationDuration(engine::SkeletonAnimation* skeleton, const char* name);
// Whether track 0 plays the animation of exactly that name.
bool CompareRunningAnimation(engine::SkeletonAnimation* skeleton, const char* name);
// A random animation whose name contains "tap" in any case, or "NOTFOUND".
std::string GetRandomTapAnimation(engine::SkeletonAnimation* skeleton);

void PrintAllAnimation(engine::SkeletonAnimation* skeleton);
void PrintAllSlots(engine::SkeletonAnimation* skeleton);
void PrintAllBones(engine::SkeletonAnimation* skeleton);
void PrintAllBonesPosition(engine::SkeletonAnimation* skeleton);
