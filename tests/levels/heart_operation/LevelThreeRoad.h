#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/IntroductionScreen.h"
#include "app/Level_screen.h"
#include "app/LoadingScene.h"
#include "app/welldone.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "levels/heart_operation/Heart_Operation_Start_View.h"
#include "levels/heart_operation/Heart_Operation_View.h"
#include "levels/surgery_common/Bandage_Common_View.h"
#include "levels/surgery_common/Cutting_common.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"

// Level 3 played with real touches where a child would put them. Each step waits for the gate
// of the step before it, so a run is the same at every seed.
namespace levelthree {

using engine::Vec2;
using harness::GameHarness;

// The examination's layer points (its layer is squeezed: onScreen maps them).
inline constexpr Vec2 kStethoscope{128, 229};
inline constexpr Vec2 kStethoscopeDrop{560, 620};
inline constexpr Vec2 kScanner{335, 253};
inline constexpr Vec2 kScannerDrop{485, 522};
inline constexpr Vec2 kEcg{604, 79};
inline constexpr Vec2 kEcgDrop{540, 330};
inline constexpr Vec2 kSaline{717, 40};
inline constexpr Vec2 kSalineDrop{585, 330};
inline constexpr Vec2 kLampPick{700, 850};
inline constexpr Vec2 kLampDrop{650, 650};

// The vessel layer's points are screen points.
inline constexpr Vec2 kClamp1{74, 221};
inline constexpr Vec2 kClamp1Drop{450, 473};
inline constexpr Vec2 kClamp2{166, 223};
inline constexpr Vec2 kClamp2Drop{464, 659};
inline constexpr Vec2 kScissors{326, 222};
inline constexpr Vec2 kFirstPlacement{471, 611};
inline constexpr Vec2 kFirstCut{538, 648};
inline constexpr Vec2 kSecondPlacement{457, 508};
inline constexpr Vec2 kSecondCut{530, 554};
inline constexpr Vec2 kNewTube{476, 221};
inline constexpr Vec2 kNewTubeDrop{482, 563};
inline constexpr Vec2 kOintment{619, 232};
inline constexpr Vec2 kFirstPass{537, 560};
inline constexpr Vec2 kSecondPass{553, 664};

// The bandaging layer, played as level 1's tests play it: the needle tip rides 120 left of and
// 20 below the finger.
inline constexpr Vec2 kStitchPoints[Bandage_Common_View::kStitches] = {
    {373, 816}, {372, 768}, {371, 734}, {371, 704}, {372, 663}, {373, 617},
    {370, 583}, {374, 545}, {373, 501}, {371, 459}, {369, 416}};
inline constexpr Vec2 kNeedleOffset{120, 20};
inline constexpr Vec2 kNeedleSlot{174, 243};
inline constexpr Vec2 kBandageSlot{592, 260};
inline constexpr Vec2 kBandageDrop{370, 760};

// The voice lines a full run speaks that come every time, in the order of their first time.
inline const std::vector<std::string>& voiceLines() {
    static const std::vector<std::string> lines = {
        "the patient really unwell lets check him up.mp3",
        "check the heartbeat with the stethoscope.mp3",
        "Cat_Surgery_Sad.mp3",
        "heart beat.mp3",
        "scaning time.mp3",
        "Cat_Surgery_Tired.mp3",
        "x-ray.mp3",
        "lets check on the ecg.mp3",
        "Cat_Surgery_Pain.mp3",
        "ECG.mp3",
        "its time for saline.mp3",
        "saline.mp3",
        "use a light.mp3",
        "light on.mp3",
        "light put.mp3",
        "use some cotton.mp3",
        "be careful.mp3",
        "scissor pick.mp3",
        "be careful when you make a cut.mp3",
        "Scissor cut.mp3",
        "plier put.mp3",
        "apply some ointment.mp3",
        "cream put.mp3",
        "stitch it up properly.mp3",
        "bandage.mp3",
        "PhaseCompleted.mp3",
        "Congratulations! You saved the patient's life by performing fantastic surgery.mp3",
    };
    return lines;
}

inline std::vector<std::string> firstVoiceLines(const GameHarness& game) {
    std::vector<std::string> heard;
    const auto& known = voiceLines();
    for (const std::string& sound : game.soundsPlayed()) {
        if (std::find(known.begin(), known.end(), sound) != known.end() &&
            std::find(heard.begin(), heard.end(), sound) == heard.end()) {
            heard.push_back(sound);
        }
    }
    return heard;
}

inline bool heard(const GameHarness& game, const std::string& file) {
    return harness::countOf(game.soundsPlayed(), file) > 0;
}

inline bool waitForSound(GameHarness& game, const std::string& file, double maxSeconds) {
    return game.waitUntil([&] { return heard(game, file); }, maxSeconds);
}

inline bool waitForTouches(GameHarness& game, double maxSeconds = 4) {
    return game.waitUntil([] { return !TouchManage; }, maxSeconds);
}

// The classes of the scenes the run shows, in order, as each one's transition has finished.
class SceneSequence {
public:
    explicit SceneSequence(GameHarness& game) {
        game.runtime().setFrameHook([this] { record(); });
    }
    const std::vector<std::string>& scenes() const { return scenes_; }

private:
    void record() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || dynamic_cast<engine::TransitionScene*>(scene) ||
            scene->getChildren().empty()) {
            return;
        }
        const std::string name = nameOf(scene->getChildren().front());
        if (scenes_.empty() || scenes_.back() != name) {
            scenes_.push_back(name);
        }
    }
    static std::string nameOf(engine::Node* layer) {
        if (dynamic_cast<Level_screen*>(layer))
            return "Level_screen";
        if (dynamic_cast<LoadingScene*>(layer))
            return "LoadingScene";
        if (dynamic_cast<IntroductionScreen*>(layer))
            return "IntroductionScreen";
        if (dynamic_cast<Heart_Operation_View*>(layer))
            return "Heart_Operation_View";
        if (dynamic_cast<Cutting_common*>(layer))
            return "Cutting_common";
        return "other";
    }
    std::vector<std::string> scenes_;
};

inline void dragIn(GameHarness& game, engine::Node* layer, Vec2 from, Vec2 to,
                   double seconds = 0.5) {
    game.drag(shellroad::onScreen(layer, from), shellroad::onScreen(layer, to), seconds);
}

// From launch to the examination, through the level select's tile 3.
inline Heart_Operation_View* toExamination(GameHarness& game) {
    IntroductionScreen* intro = shellroad::roadToIntroduction(game, 3);
    return intro ? shellroad::okToLevel<Heart_Operation_View>(game, intro) : nullptr;
}

// The four examination tools, each after the voice line that asks for it.
inline void examineToLamp(GameHarness& game, Heart_Operation_View* exam) {
    ASSERT_TRUE(waitForSound(game, "check the heartbeat with the stethoscope.mp3", 6));
    dragIn(game, exam, kStethoscope, kStethoscopeDrop);
    ASSERT_TRUE(waitForSound(game, "scaning time.mp3", 4));
    dragIn(game, exam, kScanner, kScannerDrop);
    ASSERT_TRUE(waitForSound(game, "lets check on the ecg.mp3", 4));
    game.advance(0.3);
    dragIn(game, exam, kEcg, kEcgDrop);
    ASSERT_TRUE(waitForSound(game, "its time for saline.mp3", 4));
    dragIn(game, exam, kSaline, kSalineDrop);
    ASSERT_TRUE(waitForSound(game, "use a light.mp3", 4));
}

inline Cutting_common* lampToIncision(GameHarness& game, Heart_Operation_View* exam) {
    dragIn(game, exam, kLampPick, kLampDrop);
    return shellroad::waitFor<Cutting_common>(game, 4);
}

// The incision scene's cotton, knife, cut and scissors halves, as level 1's tests make them.
inline Heart_Operation_Start_View* incisionToVessel(GameHarness& game) {
    if (!waitForTouches(game)) {
        return nullptr;
    }
    game.drag({124, 228}, {354, 765}, 0.5);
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
    Heart_Operation_Start_View* vessel = shellroad::waitFor<Heart_Operation_Start_View>(game, 3);
    // Touches come at 2.0 s; the layer's own dispatch switch is pending until 3.0 s.
    game.advance(3.1);
    return vessel;
}

// Clamps, scissors, tube and ointment; picks 2.1 s apart so every gated voice line plays.
inline void repairVessel(GameHarness& game) {
    game.drag(kClamp1, kClamp1Drop, 0.5);
    game.advance(2.1);
    game.drag(kClamp2, kClamp2Drop, 0.5);
    game.advance(2.1);
    game.drag(kScissors, kFirstPlacement, 0.5);
    game.advance(0.5);
    game.tap(kFirstCut);
    game.advance(2.1);
    game.drag(kScissors, kSecondPlacement, 0.5);
    game.advance(0.3);
    game.tap(kSecondCut);
    game.advance(2.1);
    game.drag(kNewTube, kNewTubeDrop, 0.5);
    game.advance(2.1);
    game.drag(kOintment, kFirstPass, 0.5);
    game.advance(2.7);
    game.drag(kOintment, kSecondPass, 0.5);
    // The bandaging layer is in at full size 3.5 + 1.1 s after the second pass.
    game.advance(4.8);
}

// Eleven stitches, then the bandage; returns the completion popup once it is up.
inline welldone* bandage(GameHarness& game) {
    Vec2 finger = kNeedleSlot;
    game.touchDown(finger);
    for (const Vec2& point : kStitchPoints) {
        const Vec2 from = finger;
        const Vec2 to = point + kNeedleOffset;
        for (int i = 1; i <= 6; ++i) {
            game.touchMove(from.lerp(to, i / 6.0f));
        }
        finger = to;
    }
    game.touchUp(finger);
    game.advance(2.5);
    game.drag(kBandageSlot, kBandageDrop, 0.5);
    return shellroad::waitFor<welldone>(game, 8);
}

}  // namespace levelthree
