/*
 * Drives the level through the harness as a finger would: each helper finds its target from a
 * sprite, a button or a per-case table, sends touch down, moves and up, then mostly reads a level
 * global or sprite state to report success. Coordinates are turned into world points first where
 * the target hangs under the leg, a menu or the second scene's layer. The case number in
 * var_common selects table rows and numbered pictures, so the tool helpers need a case of 1 to 4.
 * Order matters: washing and wiping bring the kit, the kit steps lead to the picker, and closing
 * the picker opens the second scene.
 */
#include "tests/levels/injury_care/LevelSevenRoad.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "levels/injury_care/InjuryArt.h"

namespace levelseven {

namespace {

// Each case's targets (cases 1..4), in scene points unless said.
constexpr Vec2 kMarker[5] = {{}, {473, 516}, {450, 569}, {314, 524}, {396, 506}};
// Where the finger takes hold for the push, not where the needle goes in: roughly 153 left of and
// 270 to 277 above the same case's marker. Moving one table without the other separates the two
// halves of the injection.
constexpr Vec2 kInjectionTarget[5] = {{}, {321, 786}, {296, 845}, {160, 798}, {243, 783}};
// Row 0 is an unused filler in these tables, so that var_common can index them directly.
constexpr Vec2 kPusTarget[5] = {{}, {587, 605}, {471, 705}, {436, 749}, {319, 647}};
// Shared by the antiseptic, which adds an offset for the finger, and the band-aid, which is
// dropped exactly here.
constexpr Vec2 kAntisepticTarget[5] = {{}, {535, 439}, {379, 507}, {448, 503}, {387, 458}};
constexpr Vec2 kXrayCorner[5] = {{}, {567, 587}, {440, 720}, {392, 704}, {305, 613}};

// Tells a sprite placed directly on the scene from one with the same picture under another parent,
// whose position would be in other coordinates.
bool isSceneChild(const Sprite* sprite, const engine::Node* scene) {
    return sprite->getParent() == scene;
}

// Keeps a held tool over its target while still sending moves. Even steps go left and odd ones
// right, so with the default amplitude the finger swings between 2 left and 2 right, 4 points a
// move.
void wiggle(GameHarness& game, Vec2 at, int moves, float amplitude = 2) {
    for (int i = 0; i < moves; ++i) {
        game.touchMove(at + Vec2(i % 2 ? amplitude : -amplitude, 0));
    }
}

}  // namespace

// There is no range check: the caller must pass 1 to 4. Case 3, for example, gives seed 1.
int seedForCase(int caseNumber) {
    static constexpr int kSeeds[5] = {0, 5, 3, 1, 7};
    return kSeeds[caseNumber];
}

// The global is set before the road starts, so it is in place by the time the scene is built. A
// null result means either that the scene did not come or that touches did not become available.
Playarea1* toFirstScene(GameHarness& game) {
    var_appdelegate = 0;
    Playarea1* scene = shellroad::roadTo<Playarea1>(game, 7);
    if (scene && !harness::waitForTouches(game)) {
        return nullptr;
    }
    return scene;
}

// Matches by texture pointer, not by name, so sprites that are hidden, transparent or parked off
// screen are included. The result can be empty, and callers that use front() rely on at least one
// match. The pointers are not owned and last only as long as their nodes.
std::vector<Sprite*> spritesWith(const GameHarness& game, const std::string& file) {
    engine::Texture2D* texture = surgerytest::picture(file);
    std::vector<Sprite*> found;
    game.visitNodes([&](engine::Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite && sprite->getTexture() == texture) {
            found.push_back(sprite);
        }
    });
    return found;
}

// Uses the leg's transform at the moment of the call, so a point worked out before the leg moves
// or zooms must be computed again.
Vec2 onLeg(Playarea1* scene, Vec2 legPoint) {
    return scene->leg()->convertToWorldSpace(legPoint);
}

// The number of strokes is set in advance; success is judged only at the end, by the clay's
// opacity. The clay sprite must therefore still be in the scene once it has faded.
bool wash(GameHarness& game) {
    // The shower drops in 0.7 s after the scene opens and lands 0.5 s later.
    game.advance(1.3);
    // One touch is held through the whole wash; the moves sweep 40 points from side to side, 80
    // below where it began.
    game.touchDown(Vec2(374, 900));
    for (int move = 0; move < 260; ++move) {
        game.touchMove(Vec2(move % 2 ? 394.0f : 354.0f, 820));
    }
    game.touchUp(Vec2(374, 820));
    // The towel slides in over 0.5 + 1.0 s.
    game.advance(1.6);
    return spritesWith(game, "view1_leg_clay.png").front()->getOpacity() == 0;
}

// The towel is held in one touch and sent to the first visible drop until none is left. Success is
// read from select_finger, which must be ten times the case number: 30 for case 3.
bool wipeDrops(GameHarness& game) {
    game.touchDown(Vec2(600, 284));
    // The cap of 400 moves ends the loop even if a drop stays visible.
    for (int move = 0; move < 400 && var_CB_injection == 0; ++move) {
        // Looked up again on each pass, so a drop that has left the scene since the last move is
        // not touched through an old pointer.
        std::vector<Sprite*> drops = spritesWith(game, "view1_water_drop.png");
        auto next = std::find_if(drops.begin(), drops.end(),
                                 [](Sprite* drop) { return drop->isVisible(); });
        if (next == drops.end()) {
            break;
        }
        game.touchMove((*next)->getPosition());
    }
    game.touchUp(Vec2(600, 284));
    return select_finger == 10 * var_common;
}

bool washAndWipe(GameHarness& game, Playarea1* scene) {
    wash(game);
    wipeDrops(game);
    // The first page comes 1.0 s after the zoom and slides for up to 0.55 s.
    game.advance(1.7);
    return select_finger == 10 * var_common && scene->kitButton(Playarea1::kInjection)->isVisible();
}

// A button's position is relative to its parent, hence the parent's conversion. Call it after the
// page has stopped sliding, or the point will be out of date.
Vec2 kitButtonAt(Playarea1* scene, Tool tool) {
    engine::MenuItemImage* button = scene->kitButton(tool);
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

void turnPage(GameHarness& game, bool next) {
    game.tap(next ? Vec2(720, 332) : Vec2(41, 332));
    game.advance(2.1);
}

void waitKitLock(GameHarness& game) {
    game.advance(2.1);
}

// Two separate touches: the first carries the syringe to the marker, the second pushes it. For
// case 1 the marker (473, 516) puts the finger at (423, 606), and the push starts at (321, 786).
bool injection(GameHarness& game, Playarea1* scene) {
    const int c = var_common;
    game.touchDown(kitButtonAt(scene, Playarea1::kInjection));
    // The syringe's hit area rides 50 right of and 90 below the finger.
    game.touchMove(kMarker[c] + Vec2(-50, 90));
    game.touchMove(kMarker[c] + Vec2(-50, 92));
    game.touchUp(kMarker[c] + Vec2(-50, 92));
    // The push: on the needle, to the right and down, until the case's depth.
    Vec2 finger = kInjectionTarget[c];
    game.touchDown(finger);
    // At most 30 moves, so the finger travels no more than 90 right and 150 down. From the 18th
    // move on, each is followed by 0.1 s, giving the level time to count the push before the next
    // one.
    for (int move = 0; move < 30 && var_CB_injection == 0; ++move) {
        finger += Vec2(3, -5);
        game.touchMove(finger);
        if (move > 16) {
            game.advance(0.1);
        }
    }
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_injection == 1; }, 1.2);
}

// The finger is held 150 left of and 200 below the water picture, which must already be in the
// scene before any spraying.
bool waterSpray(GameHarness& game, Playarea1* scene) {
    Sprite* water = spritesWith(game, "water_after_spray.png").front();
    const Vec2 finger = water->getPosition() + Vec2(-150, -200);
    game.touchDown(kitButtonAt(scene, Playarea1::kWaterSpray));
    game.touchMove(finger);
    wiggle(game, finger, 70);
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_spray == 1; }, 0.5);
}

// Aims at the same water picture as the spray but from 290 left and 40 below, so the spray step
// belongs before it.
bool dryer(GameHarness& game, Playarea1* scene) {
    Sprite* water = spritesWith(game, "water_after_spray.png").front();
    const Vec2 finger = water->getPosition() + Vec2(-290, -40);
    game.touchDown(kitButtonAt(scene, Playarea1::kDryer));
    game.touchMove(finger);
    wiggle(game, finger, 60);
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_drayer == 1; }, 0.5);
}

// A germ is found through its blast picture: one still hidden and at x below 1000 marks a germ not
// yet burst. True says that such a germ was found and the drag made; the burst needs a further
// tap.
bool lockGermPincher(GameHarness& game, Playarea1* scene) {
    std::vector<Sprite*> blasts = spritesWith(game, "germs_blast_1.png");
    auto live = std::find_if(blasts.begin(), blasts.end(), [](Sprite* blast) {
        return blast->getPositionX() < 1000 && !blast->isVisible();
    });
    if (live == blasts.end()) {
        return false;
    }
    const Vec2 finger = (*live)->getPosition() + Vec2(10, 140);
    game.touchDown(kitButtonAt(scene, Playarea1::kGermPincher));
    game.touchMove(finger);
    game.touchUp(finger);
    return true;
}

// Each round waits out the kit lock itself, so the next pick is accepted and callers need no extra
// wait. It stops early with false when no unburst germ is left.
bool germPincher(GameHarness& game, Playarea1* scene, int germs) {
    for (int germ = 1; germ <= germs; ++germ) {
        if (!lockGermPincher(game, scene)) {
            return false;
        }
        game.tap(kQuiet);
        waitKitLock(game);
    }
    return var_CB_germspinch == 1;
}

// The finger stays 120 left of and 160 above the target; for case 3, (436, 749) gives (316, 909).
bool pusRemover(GameHarness& game, Playarea1* scene) {
    const Vec2 finger = kPusTarget[var_common] + Vec2(-120, 160);
    game.touchDown(kitButtonAt(scene, Playarea1::kPusRemover));
    game.touchMove(finger);
    wiggle(game, finger, 60);
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_pusremover == 1; }, 0.5);
}

// The drops are collected once, before the tool is picked, and at least two are expected. Their
// positions are in leg coordinates, so they are converted on each move.
bool cotton(GameHarness& game, Playarea1* scene) {
    std::vector<Sprite*> drops = spritesWith(game, "blood.png");
    game.touchDown(kitButtonAt(scene, Playarea1::kCotton));
    for (int move = 0; move < 600 && var_CB_cutton == 0; ++move) {
        auto wet = std::find_if(drops.begin(), drops.end(), [](Sprite* drop) {
            return drop->getOpacity() > 0 && drop->getScaleY() > 0.1f;
        });
        const Vec2 at = wet == drops.end() ? Vec2(kQuiet) : onLeg(scene, (*wet)->getPosition());
        game.touchMove(at);
        // A drop shrunk to a tenth of its height no longer draws the cotton but may still be
        // fading. The finger then waits at the quiet spot until the first two drops are fully
        // transparent or the step is counted.
        if (wet == drops.end() && drops[0]->getOpacity() == 0 && drops[1]->getOpacity() == 0) {
            break;
        }
    }
    game.touchUp(kQuiet);
    return game.waitUntil([] { return var_CB_cutton == 1; }, 0.5);
}

// Several sprites share the swelling picture; the wanted one is a direct child of the scene at x
// below 1000. Without it the step fails before any touch is sent.
bool ice(GameHarness& game, Playarea1* scene) {
    Sprite* overlay = nullptr;
    for (Sprite* swelling : spritesWith(game, "swelling.png")) {
        if (isSceneChild(swelling, scene) && swelling->getPositionX() < 1000) {
            overlay = swelling;
        }
    }
    if (!overlay) {
        return false;
    }
    const Vec2 finger = overlay->getPosition() + Vec2(0, 30);
    game.touchDown(kitButtonAt(scene, Playarea1::kIce));
    game.touchMove(finger);
    wiggle(game, finger, 100);
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_ice == 1; }, 0.5);
}

// The frame approaches from 60 left and below, then stops 35 right of and above the corner. For
// case 2 that is (415, 695), then (475, 755).
void snapXray(GameHarness& game, Playarea1* scene) {
    const Vec2 finger = kXrayCorner[var_common] + Vec2(35, 35);
    game.touchDown(kitButtonAt(scene, Playarea1::kXray));
    game.touchMove(finger - Vec2(60, 60));
    game.touchMove(finger);
    game.touchUp(finger);
}

// The tap on the quiet spot releases the snapped frame; the step is counted only after it.
bool xray(GameHarness& game, Playarea1* scene) {
    snapXray(game, scene);
    game.tap(kQuiet);
    return game.waitUntil([] { return var_CB_xray == 1; }, 1.2);
}

// This step is complete when its counter reaches 2, not 1 as for the other tools of the kit.
bool antiseptic(GameHarness& game, Playarea1* scene) {
    const Vec2 finger = kAntisepticTarget[var_common] + Vec2(-80, -93);
    game.touchDown(kitButtonAt(scene, Playarea1::kAntiseptic));
    game.touchMove(finger);
    game.touchMove(finger + Vec2(1, 0));
    game.touchUp(finger);
    return game.waitUntil([] { return var_CB_fingerspray == 2; }, 0.5);
}

// Success is the picker's global being set 0.3 s after the drop; later steps use that pointer.
bool layBandAid(GameHarness& game, Playarea1* scene) {
    const Vec2 finger = kAntisepticTarget[var_common];
    game.touchDown(kitButtonAt(scene, Playarea1::kBandAid));
    game.touchMove(finger);
    game.touchUp(finger);
    game.advance(0.3);
    return bend_phase1 != nullptr;
}

// Each shard is gripped 20 above its position and drawn up along the leg in 14 steps of 6, ending
// at the 84 where the finger lifts. The result is true even if there were no shards.
bool pullShards(GameHarness& game, Playarea1* scene) {
    for (Sprite* shard : spritesWith(game, "playarea_fork.png")) {
        const Vec2 grab = shard->getPosition() + Vec2(0, 20);
        game.touchDown(onLeg(scene, grab));
        for (int step = 1; step <= 14; ++step) {
            game.touchMove(onLeg(scene, grab + Vec2(0, 6.0f * step)));
        }
        game.touchUp(onLeg(scene, grab + Vec2(0, 84)));
        game.advance(1.3);
    }
    return true;
}

// A germ may be showing either picture, so both lists are joined and rebuilt for each of the three
// rounds. Only one with global z order 0 and x below 1000 is taken, then dragged 20 steps of 9,
// 180 to the left in leg coordinates.
bool binBlueGerms(GameHarness& game, Playarea1* scene) {
    for (int germ = 0; germ < 3; ++germ) {
        std::vector<Sprite*> germs = spritesWith(game, "new_blue_germ_2.png");
        std::vector<Sprite*> resting = spritesWith(game, "new_blue_germ_1.png");
        germs.insert(germs.end(), resting.begin(), resting.end());
        auto free = std::find_if(germs.begin(), germs.end(), [](Sprite* sprite) {
            return sprite->getGlobalZOrder() == 0 && sprite->getParent() &&
                   sprite->getPositionX() < 1000;
        });
        if (free == germs.end()) {
            return false;
        }
        const Vec2 grab = (*free)->getPosition() + Vec2(0, 8);
        game.touchDown(onLeg(scene, grab));
        for (int step = 1; step <= 20; ++step) {
            game.touchMove(onLeg(scene, grab + Vec2(-9.0f * step, 0)));
        }
        game.touchUp(onLeg(scene, grab + Vec2(-180, 0)));
        game.advance(1.6);
    }
    return true;
}

// The chain stops at the first failed step, and the named ones also record a test failure. The
// comma expressions let the page turns, which return nothing, sit in the chain at the point where
// the next tool's page is needed.
bool treatUpToPicker(GameHarness& game, Playarea1* scene) {
    const auto step = [&game](bool done, const char* what) {
        EXPECT_TRUE(done) << what;
        waitKitLock(game);
        return done;
    };
    return step(injection(game, scene), "injection") && step(waterSpray(game, scene), "spray") &&
           step(dryer(game, scene), "dryer") && germPincher(game, scene) &&
           (turnPage(game, true), true) && step(pusRemover(game, scene), "pus") &&
           step(cotton(game, scene), "cotton") && step(ice(game, scene), "ice") &&
           step(xray(game, scene), "x-ray") && (turnPage(game, true), true) &&
           step(antiseptic(game, scene), "antiseptic") && layBandAid(game, scene);
}

// Shards and blue germs are handled while the picker is open, and its close button is tapped last.
// The first scene's pointer must not be used after that.
Playarea2* toSecondScene(GameHarness& game) {
    Playarea1* first = toFirstScene(game);
    if (!first || !washAndWipe(game, first) || !treatUpToPicker(game, first) ||
        !pullShards(game, first) || !binBlueGerms(game, first)) {
        return nullptr;
    }
    engine::MenuItemImage* close = bend_phase1->closeButton();
    game.tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    return shellroad::waitFor<Playarea2>(game, 1.0);
}

// Positions of the second scene's own children need this conversion before they are touched,
// unlike those in the first scene, which are used as they are.
Vec2 onSecond(Playarea2* scene, Vec2 layerPoint) {
    return scene->convertToWorldSpace(layerPoint);
}

Vec2 onSecondLeg(Playarea2* scene, Vec2 legPoint) {
    return scene->leg()->convertToWorldSpace(legPoint);
}

// The finger aims 10 left of and 130 below the injury. The injury picture is chosen by case, such
// as injury_3.png for case 3, and a tube at x below 1000 afterwards counts as snapped.
bool snapCreamTube(GameHarness& game, Playarea2* scene) {
    engine::MenuItemImage* cream = scene->creamButton();
    const Vec2 button = cream->getParent()->convertToWorldSpace(cream->getPosition());
    Sprite* injury = spritesWith(game, injury::numbered("injury_%d.png", var_common)).front();
    const Vec2 nozzleOnInjury = injury->getPosition() - Vec2(10, 130);
    game.touchDown(button);
    game.touchMove(onSecondLeg(scene, nozzleOnInjury));
    game.touchMove(onSecondLeg(scene, nozzleOnInjury + Vec2(2, 0)));
    game.touchUp(onSecondLeg(scene, nozzleOnInjury));
    game.advance(0.3);
    return spritesWith(game, "cream_pest.png").front()->getPositionX() < 1000;
}

// Reads the tube's position at the time of the tap, so it must follow the snap.
void squeezeCream(GameHarness& game, Playarea2* scene) {
    Sprite* tube = spritesWith(game, "cream_pest.png").front();
    game.tap(onSecond(scene, tube->getPosition()));
}

// The snap's own result is not checked here; the counter reaching 2 after the pad is touched
// decides the outcome.
bool creamAndCotton(GameHarness& game, Playarea2* scene) {
    snapCreamTube(game, scene);
    squeezeCream(game, scene);
    // The cotton slides in over 0.8 + 1.0 s.
    game.advance(2.0);
    Sprite* pad = spritesWith(game, "cream_cutton.png").front();
    game.touchDown(onSecond(scene, pad->getPosition()));
    game.touchMove(onSecond(scene, pad->getPosition() + Vec2(2, 0)));
    game.touchUp(onSecond(scene, pad->getPosition()));
    return game.waitUntil([] { return var_CB_cream == 2; }, 0.5);
}

// The cast comes down onto the nail from 80 above, and must be counted by the time the finger
// lifts, as there is no wait.
bool placeCast(GameHarness& game, Playarea2* scene) {
    engine::MenuItemImage* cast = scene->castButton();
    const Vec2 button = cast->getParent()->convertToWorldSpace(cast->getPosition());
    Sprite* nail = spritesWith(game, injury::numbered("broken_nail_%d.png", var_common)).front();
    game.touchDown(button);
    game.touchMove(onSecondLeg(scene, nail->getPosition() + Vec2(0, 80)));
    game.touchMove(onSecondLeg(scene, nail->getPosition()));
    game.touchUp(onSecondLeg(scene, nail->getPosition()));
    return var_CB_plaster == 1;
}

// Needs the cast already placed, since the tap goes to the cast on the leg.
bool openBoard(GameHarness& game, Playarea2* scene) {
    Sprite* cast = scene->castBoard()->castOnLegSprite();
    game.tap(onSecondLeg(scene, cast->getPosition()));
    // The last bottle and the confirm button are in 1.4 s later.
    game.advance(1.5);
    return scene->castBoard()->isOpen();
}

void pressBoardButton(GameHarness& game, engine::MenuItemImage* button) {
    game.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    game.advance(2.1);
}

// Both ends are layer points of the second scene; the press waits 2.1 s before the stroke begins.
void paintStroke(GameHarness& game, Playarea2* scene, int bottle, Vec2 from, Vec2 to) {
    pressBoardButton(game, scene->castBoard()->bottle(bottle));
    game.drag(onSecond(scene, from), onSecond(scene, to), 0.3);
}

// The clock is read between down and up, so callers can time what follows from the press itself.
double tapConfirm(GameHarness& game, Playarea2* scene) {
    engine::MenuItemImage* confirm = scene->castBoard()->confirm();
    const Vec2 at = confirm->getParent()->convertToWorldSpace(confirm->getPosition());
    game.touchDown(at);
    const double pressed = game.now();
    game.touchUp(at);
    return pressed;
}

// One touch carries the scissor from its button to the cast and swings it 3 points either way, for
// up to 70 moves or until the cast is off. The swing is added after the conversion, so it is in
// screen points.
bool cutCast(GameHarness& game, Playarea2* scene) {
    engine::MenuItemImage* scissor = scene->castBoard()->scissor();
    const Vec2 start = scissor->getParent()->convertToWorldSpace(scissor->getPosition());
    game.touchDown(start);
    const Vec2 cast = onSecond(scene, Vec2(384, 350));
    game.touchMove(cast);
    for (int move = 0; move < 70 && !scene->castBoard()->cutOff(); ++move) {
        game.touchMove(cast + Vec2(move % 2 ? 3.0f : -3.0f, 0));
    }
    game.touchUp(cast);
    game.advance(2.1);
    return scene->castBoard()->cutOff();
}

}  // namespace levelseven
