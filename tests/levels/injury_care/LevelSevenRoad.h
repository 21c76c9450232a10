#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/sprites/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "levels/injury_care/CastDecoratingBoard.h"
#include "levels/injury_care/Playarea1.h"
#include "levels/injury_care/Playarea2.h"
#include "levels/injury_care/bandage_class.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/levels/surgery_common/SurgeryTestSupport.h"

// Level 7 played with real touches where a child would put them.
namespace levelseven {

using engine::Sprite;
using engine::Vec2;
using harness::GameHarness;
using Tool = Playarea1::Tool;

// A quiet spot where a tap reaches no tool, case art or button of the first scene.
inline constexpr Vec2 kQuiet{740, 640};

// Seeds whose first random draw in the first scene gives each case on a later visit.
int seedForCase(int caseNumber);

// From launch to the first scene, as a later visit of the level (so the case is drawn 1 to 4).
Playarea1* toFirstScene(GameHarness& game);

// All sprites of the running scene showing the picture.
std::vector<Sprite*> spritesWith(const GameHarness& game, const std::string& file);

// A point of the leg layer where a finger must land on it.
Vec2 onLeg(Playarea1* scene, Vec2 legPoint);

// The shower over the leg until the clay is gone, then the towel over every drop; true once
// the view has zoomed and the first kit page is in.
bool washAndWipe(GameHarness& game, Playarea1* scene);
// Its two halves: the shower until the clay is gone and the towel is in; the towel over every
// drop, true on the frame the zoom starts.
bool wash(GameHarness& game);
bool wipeDrops(GameHarness& game);

// The kit button's place on screen once its page is shown.
Vec2 kitButtonAt(Playarea1* scene, Tool tool);
// An arrow press, then the wait until the new page is in and the kit lock is over.
void turnPage(GameHarness& game, bool next);
// Waits out the kit lock after the last press.
void waitKitLock(GameHarness& game);

// Each tool of the kit, picked and used to its end on the case's spot (the finger is lifted
// at the end); waits until the step is counted.
bool injection(GameHarness& game, Playarea1* scene);
bool waterSpray(GameHarness& game, Playarea1* scene);
bool dryer(GameHarness& game, Playarea1* scene);
// Bursts `germs` of the four germs, one a pick; true when the step is then counted.
bool germPincher(GameHarness& game, Playarea1* scene, int germs = 4);
// One pick that locks the pincher on a live germ; the next tap anywhere bursts it.
bool lockGermPincher(GameHarness& game, Playarea1* scene);
bool pusRemover(GameHarness& game, Playarea1* scene);
bool cotton(GameHarness& game, Playarea1* scene);
bool ice(GameHarness& game, Playarea1* scene);
bool xray(GameHarness& game, Playarea1* scene);
// The frame dragged onto the fracture, where it snaps and waits for a tap anywhere.
void snapXray(GameHarness& game, Playarea1* scene);
bool antiseptic(GameHarness& game, Playarea1* scene);
// Lays the band-aid on the wound; the picker is then open.
bool layBandAid(GameHarness& game, Playarea1* scene);
bool pullShards(GameHarness& game, Playarea1* scene);
bool binBlueGerms(GameHarness& game, Playarea1* scene);

// Page 1 tools, page 2 tools, page 3 up to the open picker.
bool treatUpToPicker(GameHarness& game, Playarea1* scene);

// From launch through the whole first stage (the picker closed without a choice) to the
// second scene, on the frame it runs.
Playarea2* toSecondScene(GameHarness& game);

// The second scene's points: the scene layer is squeezed by the tall layout.
Vec2 onSecond(Playarea2* scene, Vec2 layerPoint);
Vec2 onSecondLeg(Playarea2* scene, Vec2 legPoint);
bool creamAndCotton(GameHarness& game, Playarea2* scene);
// The cream's parts: the tube onto the injury, where it snaps; the tap that squeezes it.
bool snapCreamTube(GameHarness& game, Playarea2* scene);
void squeezeCream(GameHarness& game, Playarea2* scene);
bool placeCast(GameHarness& game, Playarea2* scene);
bool openBoard(GameHarness& game, Playarea2* scene);
// A bottle press, then a stroke across the cast.
void paintStroke(GameHarness& game, Playarea2* scene, int bottle, Vec2 from, Vec2 to);
void pressBoardButton(GameHarness& game, engine::MenuItemImage* button);
// A tap on the confirm button; the time its touch came down.
double tapConfirm(GameHarness& game, Playarea2* scene);
// The scissor pressed and dragged over the cast until it is cut away.
bool cutCast(GameHarness& game, Playarea2* scene);

}  // namespace levelseven
