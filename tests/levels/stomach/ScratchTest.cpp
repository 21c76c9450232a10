/*
 * Plays one run with a fixed seed from the home screen through the examination, scan, incision,
 * operation and bandage to the closing popup, printing the game time at several screens and the
 * on-screen points of buttons and tools. No expectation is made here; the result is the printed
 * lines. The steps must keep their order, because a step often needs the screen pointer that an
 * earlier one returned.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/levels/stomach/LevelOneRoad.h"
using namespace levelone;
using namespace shellroad;
void P(const char* n, engine::Node* l, Vec2 p) {
    // The conversion goes through l, so l must be the layer that p belongs to and must still be
    // alive.
    Vec2 w = onScreen(l, p);
    printf("%s %.1f %.1f\n", n, w.x, w.y);
}
TEST(Scratch, Run) {
    GameHarness::Options options;
    options.seed = 7;
    GameHarness game(options);
    MainScreen* home = toHome(game);
    printf("home at %.3f\n", game.now());
    P("play", home, kPlayButton);
    game.advance(1.0);
    tapIn(game, home, kPlayButton);
    auto* levels = waitFor<Level_screen>(game, 5);
    printf("levels at %.3f\n", game.now());
    P("tile1", levels, tilePosition(1));
    tapIn(game, levels, tilePosition(1));
    auto* intro = waitFor<IntroductionScreen>(game, 12);
    printf("intro at %.3f\n", game.now());
    P("ok", intro, kOkButton);
    auto* exam = okToLevel<Stomach_Operation_View>(game, intro);
    printf("exam at %.3f\n", game.now());
    // The first element spells out std::pair so that the list's type can be deduced; the braced
    // pairs after it convert to that type.
    for (auto [n, p] : {std::pair{"syringe", kSyringe},
                        {"syrdrop", kSyringeDrop},
                        {"placed", kPlacedSyringe},
                        {"cuff", kCuff},
                        {"cuffdrop", kCuffDrop},
                        {"pump", kPump},
                        {"saline", kSaline},
                        {"salinedrop", kSalineDrop},
                        {"mouth", kMouthTool},
                        {"mouthdrop", kMouthDrop},
                        {"lightpick", kLightPick},
                        {"lightdrop", kLightDrop},
                        {"knob", kKnob},
                        {"lens", Vec2(384, 512)}})
        P(n, exam, p);
    examineToMouthTool(game, exam);
    findObject(game);
    printf("object %d\n", rndmObject);
    lightToIncision(game);
    incisionToStomach(game);
    operateStomach(game);
    auto* popup = bandage(game);
    P("pnext", popup, kPopupNext);
    P("preplay", popup, kPopupReplay);
    P("plevel", popup, kPopupLevel);
}
