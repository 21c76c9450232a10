#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/LevelGlobals.h"
#include "engine/sprites/Texture2D.h"
#include "tests/harness/TopRow.h"
#include "tests/levels/head_surgery/LevelEightInnerRoad.h"

namespace {

using namespace leveleight;
using engine::Node;

// The outer scene's row is raised by 2.5 x 44, the inner layer's by 2 x 44 in its own space.
constexpr float kOuterTop = 969 + 2.5f * 44;
constexpr float kInnerTop = 969 + 2.0f * 44;
// Just under each row: a tool lifted this high and let go lies under the bar while it goes home.
constexpr Vec2 kOuterHigh{110, 1020};
constexpr Vec2 kInnerHigh{110, 1000};

// The counters of both head scenes and, under the inner layer, the outer scene's nodes: a press
// in the inner layer must leave the outer scene as it was too.
std::string levelState(Node* layer) {
    std::string text;
    if (auto* inner = dynamic_cast<headSurgery*>(layer)) {
        text = inner->stepState() + "\n";
        layer = inner->getParent();
        for (const std::string& line : harness::nodeStates(layer)) {
            text += line + "\n";
        }
    }
    auto* outer = dynamic_cast<headSurgery2*>(layer);
    return text + (outer ? outer->stepState() : "no outer scene");
}

// The spray mist, parked out of sight, turns its picture every 0.1 s all level long. Just after a
// turn the next two frames, those of a press, are free of it.
void afterTheMistTurns(GameHarness& game) {
    Sprite* mist = nullptr;
    for (const char* file : {"2_Spray_1.png", "2_Spray_2.png", "2_Spray_3.png"}) {
        mist = mist ? mist : spriteWith(game, file);
    }
    ASSERT_NE(mist, nullptr);
    const engine::Texture2D* picture = mist->getTexture();
    for (int frame = 0; frame < 10 && mist->getTexture() == picture; ++frame) {
        game.step();
    }
    EXPECT_NE(mist->getTexture(), picture) << "the mist has stopped";
}

// A state: the way to a layer, then what the player does there.
template <class Reach, class Step>
auto then(Reach reach, Step step) {
    return [reach, step](GameHarness& game) {
        auto* layer = reach(game);
        if (layer) {
            step(game, layer);
        }
        return layer;
    };
}

auto waitFor(double seconds) {
    return [seconds](GameHarness& game, Node*) { game.advance(seconds); };
}

// Takes the tool at `icon`, carries it to `to`, lets it go there and waits 0.2 s.
auto lift(Vec2 icon, Vec2 to) {
    return [icon, to](GameHarness& game, Node* layer) {
        down(game, layer, icon);
        move(game, layer, to);
        up(game, layer, to);
        game.advance(0.2);
    };
}

// Takes the tool at `icon` onto `target`, waits 0.6 s for it to take what lies there, carries it
// up to the bar and lets it go.
auto carryHigh(Vec2 icon, Vec2 target) {
    return [icon, target](GameHarness& game, headSurgery* inner) {
        down(game, inner, icon);
        move(game, inner, target);
        game.advance(0.6);
        move(game, inner, kInnerHigh);
        up(game, inner, kInnerHigh);
        game.advance(0.2);
    };
}

// ---- The outer scene ----

const auto toOintmentStep = then(toInjectionStep, [](GameHarness& game, headSurgery2* outer) {
    injectAllPustules(game, outer);
    game.advance(1.0);
});

const auto toCottonStep = then(toOintmentStep, [](GameHarness& game, headSurgery2* outer) {
    ointmentSide(game, outer, Vec2(509, 896));
    game.advance(3.2);
    ointmentSide(game, outer, Vec2(377, 896));
    game.advance(2.2);
});

const auto toMagnifierStep = then(toOuterScene, outerStepsToMagnifier);

// The magnifier on the head: the inner layer opens 1.5 s later and grows for 0.3 s.
headSurgery* toZoomingIn(GameHarness& game) {
    headSurgery2* outer = toMagnifierStep(game);
    if (!outer) {
        return nullptr;
    }
    lift(kZoomPanel, kMagnifierDrop)(game, outer);
    game.advance(1.4);
    headSurgery* inner = game.find<headSurgery>();
    EXPECT_TRUE(inner && inner->getScaleX() > 0 && inner->getScaleX() < 1) << "not zooming in";
    return inner;
}

// ---- The inner layer ----

// Phase 0 with its panel in.
const auto toSyringe = then(toInnerView, waitFor(1.1));

// Phase `phase` from 1 to 6, its first tool ready to be taken.
auto inPhase(int phase) {
    return [phase](GameHarness& game) -> headSurgery* {
        headSurgery* inner = toInnerView(game);
        if (!inner) {
            return nullptr;
        }
        prepareScalp(game, inner);
        game.advance(1.8);
        for (int played = 1; played < phase; ++played) {
            playPhase(game, inner, played);
        }
        EXPECT_EQ(inner->getPhase(), phase);
        return inner;
    };
}

void gripScalp(GameHarness& game, headSurgery* inner) {
    markRing(game, inner);
    game.advance(1.1);
    cutRing(game, inner, kBladeIcon);
    game.advance(1.1);
    gripEdge(game, inner, kGrabberIcon);
}

void gripBrainSkin(GameHarness& game, headSurgery* inner) {
    cutRing(game, inner, kBlade2Icon);
    game.advance(1.1);
    gripEdge(game, inner, kGrabber2Icon);
}

// What lies on the plate back on the head, its phase's next step still to come.
void plateSkinJustLaid(GameHarness& game, headSurgery* inner) {
    carryPlateSkin(game, inner);
    game.advance(0.5);
}

void layLayerBack(GameHarness& game, headSurgery* inner) {
    carryPlateSkin(game, inner);
    game.advance(4.1);
}

void laySkinBack(GameHarness& game, headSurgery* inner) {
    carryPlateSkin(game, inner);
    game.advance(2.1);
}

// ---- The outer scene after the inner layer ----

headSurgery2* toResumed(GameHarness& game) {
    headSurgery* inner = inPhase(6)(game);
    if (!inner) {
        return nullptr;
    }
    auto* outer = dynamic_cast<headSurgery2*>(inner->getParent());
    closeTheScalp(game, inner);
    EXPECT_EQ(game.find<headSurgery>(), nullptr) << "the inner layer is still there";
    EXPECT_FALSE(isOpenZoomView);
    return outer;
}

const auto toPlasterStep = then(toResumed, waitFor(2.0));

harness::LevelScene headScene(const char* name, std::function<Node*(GameHarness&)> reach,
                              float top) {
    return {name,
            [reach = std::move(reach)](GameHarness& game) {
                Node* layer = reach(game);
                if (layer) {
                    afterTheMistTurns(game);
                }
                return layer;
            },
            harness::topRowAt(top), harness::kPlainNeighbours, levelState};
}

harness::LevelScene outerScene(const char* name, std::function<Node*(GameHarness&)> reach) {
    return headScene(name, std::move(reach), kOuterTop);
}

harness::LevelScene innerScene(const char* name, std::function<Node*(GameHarness&)> reach) {
    return headScene(name, std::move(reach), kInnerTop);
}

// Every state of both head scenes where a press could do more than leave: tools lifted high and
// let go under the bar, tools laid on their targets waiting for a tap, peels under way that any
// touch would take up again, steps whose next lines, bursts and popup are still to come.
const harness::LevelScene kScenes[] = {
    outerScene("OuterStart", toOuterScene),
    outerScene("TissueLiftedHigh", then(toOuterScene, lift(kTissueBox, kOuterHigh))),
    outerScene("InjectionLiftedHigh", then(toInjectionStep, lift(kInjectionPanel, kOuterHigh))),
    outerScene("InjectionOnAPustule",
               then(toInjectionStep, lift(kInjectionPanel, Vec2(323, 841) + Vec2(-10, -80)))),
    outerScene("OintmentSpreading", then(toOintmentStep,
                                         [](GameHarness& g, headSurgery2* outer) {
                                             ointmentSide(g, outer, Vec2(509, 896));
                                             g.advance(0.5);
                                         })),
    outerScene("PluckerLiftedHigh", then(toCottonStep, lift(kCottonPanel, kOuterHigh))),
    outerScene("MagnifierLiftedHigh", then(toMagnifierStep, lift(kZoomPanel, kOuterHigh))),
    innerScene("ZoomingIn", toZoomingIn),
    innerScene("InnerOpened", toInnerView),
    innerScene("SyringeLiftedHigh", then(toSyringe, lift(kSyringeIcon, kInnerHigh))),
    innerScene("SyringeOnTheMark", then(toSyringe, lift(kSyringeIcon, kSyringeDrop))),
    innerScene("ScalpInjected", then(toSyringe,
                                     [](GameHarness& g, headSurgery* inner) {
                                         dragTo(g, inner, kSyringeIcon, kSyringeDrop);
                                         g.tap(shellroad::onScreen(inner, kSyringeTap));
                                         g.advance(0.3);
                                     })),
    innerScene("PencilLiftedHigh", then(inPhase(1), lift(kPencilIcon, kInnerHigh))),
    innerScene("ScalpGripped", then(inPhase(1), gripScalp)),
    innerScene("ScalpFlapPulled", then(inPhase(1),
                                       [](GameHarness& g, headSurgery* inner) {
                                           gripScalp(g, inner);
                                           pullFlap(g, inner);
                                       })),
    innerScene("BrainSkinGripped", then(inPhase(2), gripBrainSkin)),
    innerScene("BrainSkinFlapPulled", then(inPhase(2),
                                           [](GameHarness& g, headSurgery* inner) {
                                               gripBrainSkin(g, inner);
                                               pullFlap(g, inner);
                                           })),
    innerScene("LaserLiftedHigh", then(inPhase(3), lift(kLaserIcon, kInnerHigh))),
    innerScene(
        "TweezersWithAThornLiftedHigh",
        then(inPhase(4), carryHigh(kTweezersIcon, headSurgery::thornPosition(1) - kTweezersTip))),
    innerScene("InjectionOnABubble", then(inPhase(4),
                                          [](GameHarness& g, headSurgery* inner) {
                                              pullThorns(g, inner);
                                              lift(kInjectionIcon, headSurgery::bubblePosition(1) -
                                                                       kInjectionTip)(g, inner);
                                          })),
    innerScene("BudWithDirtLiftedHigh", then(inPhase(4),
                                             [](GameHarness& g, headSurgery* inner) {
                                                 pullThorns(g, inner);
                                                 burstBubbles(g, inner);
                                                 carryHigh(kBudIcon, headSurgery::dirtPosition(1) -
                                                                         kBudTip)(g, inner);
                                             })),
    innerScene("LayerLaidBack", then(inPhase(5), plateSkinJustLaid)),
    innerScene("ScrewLiftedHigh", then(inPhase(5),
                                       [](GameHarness& g, headSurgery* inner) {
                                           layLayerBack(g, inner);
                                           lift(screwIcon(1), kInnerHigh)(g, inner);
                                       })),
    innerScene("ScrewDriverTurning", then(inPhase(5),
                                          [](GameHarness& g, headSurgery* inner) {
                                              layLayerBack(g, inner);
                                              placeScrews(g, inner);
                                              dragTo(g, inner, kScrewDriver,
                                                     headSurgery::screwRestPoint(1) - kDriverTip);
                                              g.advance(1.0);
                                          })),
    innerScene("SkinLaidBack", then(inPhase(6), plateSkinJustLaid)),
    innerScene("NeedleLiftedHigh", then(inPhase(6),
                                        [](GameHarness& g, headSurgery* inner) {
                                            laySkinBack(g, inner);
                                            lift(kNeedleIcon, kInnerHigh)(g, inner);
                                        })),
    innerScene("PlasterLaid", then(inPhase(6),
                                   [](GameHarness& g, headSurgery* inner) {
                                       laySkinBack(g, inner);
                                       stitchAndPlaster(g, inner);
                                       g.advance(1.0);
                                   })),
    outerScene("Resumed", toResumed),
    outerScene("PlasterScissorsLiftedHigh",
               then(toPlasterStep, lift(kPlasterScissorsPanel, kOuterHigh))),
    outerScene("PlastersCut", then(toPlasterStep,
                                   [](GameHarness& g, headSurgery2* outer) {
                                       EXPECT_TRUE(cutPlasters(g, outer));
                                       g.advance(0.5);
                                   })),
};

class LevelEightTopRow : public harness::TopRowTest {};

// Each way out of each state: one scene change at its time, nothing else done by the touch in
// either scene, and the flag the outer scene waits on down whichever layer was left.
TEST_P(LevelEightTopRow, LeavesAsThePlayerAsked) {
    expectEveryWayOut(8);
    EXPECT_FALSE(isOpenZoomView);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelEightTopRow, harness::topRowCases(kScenes),
                         harness::topRowCaseName);

}  // namespace
