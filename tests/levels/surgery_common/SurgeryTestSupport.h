#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/MainScreen.h"
#include "app/welldone.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/LevelRoad.h"
#include "tests/harness/Timeline.h"
#include "tests/harness/TopRow.h"

// Shared by the surgery scene tests: a launched game whose running scene is replaced by the
// scene under test, lookups of sprites by their picture, and the surgery steps the levels share.
namespace surgerytest {

inline engine::Texture2D* picture(const std::string& file) {
    return engine::Director::getInstance()->getTextureCache()->addImage(file);
}

// The first sprite of the running scene showing `file` that also passes `accept`.
inline engine::Sprite* spriteWith(
    const harness::GameHarness& game, const std::string& file,
    const std::function<bool(engine::Sprite*)>& accept = [](engine::Sprite*) { return true; }) {
    engine::Texture2D* texture = picture(file);
    engine::Sprite* hit = nullptr;
    game.visitNodes([&](engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        if (!hit && sprite && sprite->getTexture() == texture && accept(sprite))
            hit = sprite;
    });
    return hit;
}

using harness::countOf;

// Runs the game on to `seconds` after the last time `file` was heard on `timeline`: a step's
// moments are counted from its sound.
inline void advanceAfter(harness::GameHarness& game, const harness::Timeline& timeline,
                         const std::string& file, double seconds) {
    std::optional<double> heard;
    for (const harness::TimedEvent& event : timeline.events()) {
        if (event.what == harness::sound(file)) {
            heard = event.time;
        }
    }
    if (!heard) {
        ADD_FAILURE() << file << " was not heard";
        return;
    }
    game.advance(*heard + seconds - game.now());
}

// The local z-order of every node under `node`, in the order they were added: a pick or a drag
// raises its tool, which the node states of the top-row test leave out.
inline std::string zOrdersUnder(const engine::Node* node) {
    std::vector<const engine::Node*> children(node->getChildren().begin(),
                                              node->getChildren().end());
    std::stable_sort(children.begin(), children.end(),
                     [](const engine::Node* a, const engine::Node* b) {
                         return a->getOrderOfArrival() < b->getOrderOfArrival();
                     });
    std::string orders;
    for (const engine::Node* child : children) {
        orders += " " + std::to_string(child->getLocalZOrder()) + zOrdersUnder(child);
    }
    return orders;
}

// The globals the surgery scenes read, as the levels leave them before these scenes open.
inline void setSurgeryGlobals(int level, int organ) {
    RunningLevel = level;
    whichlevel = organ;
    TouchManage = false;
    BTN_ScaleY = 1.0f;
    rndmObject = 0;
    coin_set = 1;
    check_scale_stomach = false;
    level_liver_comp = 0;
}

// A launched game: once the home scene runs (nothing else asks for a scene change then), it is
// replaced at once by `scene`.
inline void runScene(harness::GameHarness& game, engine::Scene* scene) {
    engine::RefPtr<engine::Scene> keep(scene);
    ASSERT_TRUE(game.waitUntil([&] { return game.find<MainScreen>() != nullptr; }, 10));
    engine::Director::getInstance()->replaceScene(scene);
    game.step();
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
}

// The bandaging layer's stitch points; the needle tip rides 120 left of and 20 below the finger.
inline constexpr engine::Vec2 kStitchPoints[Bandage_Common_View::kStitches] = {
    {373, 816}, {372, 768}, {371, 734}, {371, 704}, {372, 663}, {373, 617},
    {370, 583}, {374, 545}, {373, 501}, {371, 459}, {369, 416}};
inline constexpr engine::Vec2 kNeedleOffset{120, 20};
inline constexpr engine::Vec2 kNeedleSlot{174, 243};
inline constexpr engine::Vec2 kBandageSlot{592, 260};
inline constexpr engine::Vec2 kBandageDrop{370, 760};

// Holds the scan's knob and steers the lens towards each target in turn (in the scan layer's
// coordinates) until `done` holds; false when the time ran out first.
inline bool steerLens(harness::GameHarness& game, engine::Node* scan, engine::Vec2 knobCentre,
                      float radius, const std::vector<engine::Vec2>& targets,
                      const std::function<bool()>& done, double maxSeconds = 20) {
    engine::Sprite* lens = spriteWith(game, "Blood_Round.png");
    game.touchDown(scan->convertToWorldSpace(knobCentre));
    engine::Vec2 offset;
    size_t next = 0;
    const int limit = static_cast<int>(maxSeconds * 60);
    for (int frame = 0; frame < limit && !done() && next < targets.size(); ++frame) {
        const engine::Vec2 d = targets[next] - lens->getPosition();
        const float sx = std::abs(d.x) < 5 ? 0.0f : std::copysign(1.0f, d.x);
        const float sy = std::abs(d.y) < 5 ? 0.0f : std::copysign(1.0f, d.y);
        if (sx == 0 && sy == 0) {
            ++next;
            continue;
        }
        const engine::Vec2 wanted =
            engine::Vec2(sx, sy) * ((sx != 0 && sy != 0) ? 0.45f : 0.6f) * radius;
        if (wanted != offset) {
            offset = wanted;
            game.touchMove(scan->convertToWorldSpace(knobCentre + offset));
        } else {
            game.step();
        }
    }
    const bool reached = done();
    game.touchUp(scan->convertToWorldSpace(knobCentre + offset));
    return reached;
}

// The incision scene's cotton and where it meets the top of the line.
inline constexpr engine::Vec2 kCotton{124, 228};
inline constexpr engine::Vec2 kCottonOnTheLine{354, 765};

// The incision scene's cotton, knife, cut and both scissors halves; the hand-over to the organ
// layer has begun when it returns. False when the scene never took touches.
inline bool cutOpen(harness::GameHarness& game) {
    if (!harness::waitForTouches(game)) {
        return false;
    }
    game.drag(kCotton, kCottonOnTheLine, 0.5);
    game.advance(3.2);
    game.drag({316, 238}, {480, 790}, 0.5);
    game.touchDown({450, 805});
    for (int i = 0; i < 40; ++i) {
        game.touchMove({450, 800.0f - 10 * i});
    }
    game.touchUp({450, 410});
    game.advance(0.6);
    game.drag({478, 229}, {295, 620}, 0.5);
    game.advance(0.6);
    game.drag({594, 229}, {355, 620}, 0.5);
    return true;
}

// The same, up to the organ layer T.
template <class T>
T* cutToOrganLayer(harness::GameHarness& game) {
    if (!cutOpen(game)) {
        return nullptr;
    }
    T* organ = shellroad::waitFor<T>(game, 3);
    // Touches come at 2.0 s, but the layer's own dispatch switch is pending until 3.0 s: a step
    // before then would hold every touch until it fires.
    game.advance(3.1);
    return organ;
}

// The first `count` stitches, with one finger.
inline void stitch(harness::GameHarness& game, int count) {
    engine::Vec2 at = kNeedleSlot;
    game.touchDown(at);
    for (int point = 0; point < count; ++point) {
        const engine::Vec2 from = at;
        const engine::Vec2 to = kStitchPoints[point] + kNeedleOffset;
        for (int i = 1; i <= 6; ++i) {
            game.touchMove(from.lerp(to, i / 6.0f));
        }
        at = to;
    }
    game.touchUp(at);
}

// Eleven stitches, then the bandage; returns the completion popup once it is up.
inline welldone* stitchAndBandage(harness::GameHarness& game) {
    stitch(game, Bandage_Common_View::kStitches);
    game.advance(2.5);
    game.drag(kBandageSlot, kBandageDrop, 0.5);
    return shellroad::waitFor<welldone>(game, 8);
}

// True while `file` plays on a loop.
inline bool looping(const std::string& file) {
    const auto effects = engine::AudioEngine::getInstance()->recorder().playingEffects();
    return std::any_of(effects.begin(), effects.end(),
                       [&file](const auto& effect) { return effect.loop && effect.file == file; });
}

// A drag from `from` to `to` over 30 moves that lets go on the move that first makes `file`
// heard; false when no move did.
inline bool dragUntilHeard(harness::GameHarness& game, engine::Vec2 from, engine::Vec2 to,
                           const std::string& file) {
    const int before = countOf(game.soundsPlayed(), file);
    engine::Vec2 at = from;
    game.touchDown(at);
    for (int i = 1; i <= 30 && countOf(game.soundsPlayed(), file) == before; ++i) {
        at = from.lerp(to, i / 30.0f);
        game.touchMove(at);
    }
    game.touchUp(at);
    return countOf(game.soundsPlayed(), file) > before;
}

// Moments of the incision scene, from the scene taking touches: the cotton held high by a
// second finger, the cotton rubbing the line with its step's end to come, and the hand-over to
// the organ layer under way. False when the moment did not come.
enum class IncisionMoment { kCottonOffered, kCottonHeldHigh, kCottonRubbing, kHandingOver };

inline bool reachIncisionMoment(harness::GameHarness& game, IncisionMoment moment) {
    if (!harness::waitForTouches(game)) {
        return false;
    }
    switch (moment) {
        case IncisionMoment::kCottonOffered:
            return true;
        case IncisionMoment::kCottonHeldHigh: {
            // Up the left edge, clear of the line, until the cotton in hand is under the level
            // button at (60, 969).
            game.touchDown(kCotton, 1);
            for (const engine::Vec2 to : {engine::Vec2(60, 500), engine::Vec2(60, 900)}) {
                game.touchMove(to, 1);
            }
            const engine::Sprite* cotton = spriteWith(game, "heartsurgery_startView_usetool1.png");
            return cotton && cotton->getBoundingBox().containsPoint({60, 969}) &&
                   countOf(game.soundsPlayed(), "cotton rub.mp3") == 0;
        }
        case IncisionMoment::kCottonRubbing:
            game.drag(kCotton, kCottonOnTheLine, 0.5);
            game.advance(1.0);
            return looping("cotton rub.mp3");
        case IncisionMoment::kHandingOver:
            // The organ layer comes 1.8 s after the second half lands.
            return cutOpen(game) && countOf(game.soundsPlayed(), "put sound.mp3") == 2;
    }
    return false;
}

// Moments of the bandaging layer, from the layer zoomed in: a stitch just made with its sound
// to come, the eleventh stitch made with the step's end to come, the bandage laid with its end
// to come, and the closing voice with the popup to come. False when the moment did not come.
enum class BandagingMoment {
    kNeedleOffered,
    kStitchSoundDue,
    kStitched,
    kBandageLaid,
    kClosingVoice
};

inline bool reachBandagingMoment(harness::GameHarness& game, BandagingMoment moment) {
    const auto heard = [&game](const char* file) { return countOf(game.soundsPlayed(), file); };
    switch (moment) {
        case BandagingMoment::kNeedleOffered:
            return true;
        case BandagingMoment::kStitchSoundDue:
            // The sound comes 0.2 s after the stitch; the next ring is up after a frame or two.
            stitch(game, 1);
            game.advance(0.05);
            return spriteWith(game, "Sewing-Frames (2).png") && heard("stitches.mp3") == 0;
        case BandagingMoment::kStitched:
            // The step ends 0.7 s after the eleventh stitch.
            stitch(game, Bandage_Common_View::kStitches);
            game.advance(0.4);
            return spriteWith(game, "Sewing-Frames (12).png") && heard("PhaseCompleted.mp3") == 0;
        case BandagingMoment::kBandageLaid:
        case BandagingMoment::kClosingVoice: {
            stitch(game, Bandage_Common_View::kStitches);
            game.advance(2.5);
            // The bandage's step ends 0.8 s after it is laid.
            if (!dragUntilHeard(game, kBandageSlot, kBandageDrop, "bandage.mp3")) {
                return false;
            }
            if (moment == BandagingMoment::kBandageLaid) {
                game.advance(0.3);
                return heard("PhaseCompleted.mp3") == 0;
            }
            // The popup opens as the voice of 4.51 s ends.
            const char* voice = "wow you did the surgery well great work.mp3";
            if (!harness::waitForSound(game, voice, 3)) {
                return false;
            }
            game.advance(3.5);
            return !game.find<welldone>();
        }
    }
    return false;
}

using SceneReach = std::function<engine::Node*(harness::GameHarness&)>;

// A scene of a level at each of the named moments, for the level's top-row test: `reach` plays
// from launch to the scene, `reachMoment` on to the moment.
template <class Moment>
std::vector<harness::LevelScene> scenesAt(
    const SceneReach& reach, bool (*reachMoment)(harness::GameHarness&, Moment),
    std::initializer_list<std::pair<const char*, Moment>> moments) {
    std::vector<harness::LevelScene> scenes;
    for (const auto& [name, moment] : moments) {
        scenes.push_back({name,
                          [reach, reachMoment, moment](harness::GameHarness& game) {
                              engine::Node* scene = reach(game);
                              return scene && reachMoment(game, moment) ? scene : nullptr;
                          },
                          harness::topRowAt(969)});
    }
    return scenes;
}

// The incision scene; `reach` ends with the scene opened.
inline std::vector<harness::LevelScene> incisionScenes(const SceneReach& reach) {
    return scenesAt(reach, reachIncisionMoment,
                    {{"Incision", IncisionMoment::kCottonOffered},
                     {"IncisionCottonHeldHigh", IncisionMoment::kCottonHeldHigh},
                     {"IncisionCottonRubbing", IncisionMoment::kCottonRubbing},
                     {"IncisionHandingOver", IncisionMoment::kHandingOver}});
}

// The bandaging layer; `reach` ends with the layer zoomed in. A stitch's sound and the closing
// voice with the popup it opens are the layer's own actions, which a press must end.
inline std::vector<harness::LevelScene> bandagingScenes(const SceneReach& reach) {
    return scenesAt(reach, reachBandagingMoment,
                    {{"Bandaging", BandagingMoment::kNeedleOffered},
                     {"BandagingStitchSoundDue", BandagingMoment::kStitchSoundDue},
                     {"BandagingStitched", BandagingMoment::kStitched},
                     {"BandagingBandageLaid", BandagingMoment::kBandageLaid},
                     {"BandagingClosingVoice", BandagingMoment::kClosingVoice}});
}

}  // namespace surgerytest
