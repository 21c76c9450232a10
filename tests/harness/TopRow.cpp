/*
 * Builds a test case for each way out of each level scene and checks what one press does. A case
 * reaches its scene in a fresh game, takes a snapshot of the nodes, presses, and compares the
 * snapshot at once; then it lets the transition run and reads the timeline, the audio recorder and
 * the level globals. The snapshot has to be compared before the game advances, while the old layer
 * is still there.
 */
#include "tests/harness/TopRow.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "app/Level_screen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextureCache.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"

namespace harness {

namespace {

// Indexed by the value of `TopInput`, so the order must be that of the enum.
constexpr const char* kNames[] = {"Level", "Prev", "Next", "Hub", "Back"};

// Names the dynamic type of the node, which must not be null. The demangler allocates its result
// with malloc, hence the deleter, and the mangled name stands in when it fails.
std::string className(const engine::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 ? readable.get() : mangled;
}

// A button is known by its texture alone, so its place, tag and class beyond `Sprite` play no
// part, and any other sprite with one of these pictures is left out too.
bool isTopButton(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) {
        return false;
    }
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    for (const char* picture :
         {"Setting_Level.png", "Setting_Prev.png", "Setting_Next.png", "level_back.png"}) {
        if (sprite->getTexture() == cache->addImage(picture)) {
            return true;
        }
    }
    return false;
}

// Walks the tree depth first and names each node by its indices: "/0/2" is the third child of the
// first child. Buttons leave out only their own line; they keep their index and their children are
// still visited.
void collectStates(const engine::Node* node, const std::string& path,
                   std::vector<std::string>& states) {
    // In drawing order, which a visit may write back into the list.
    std::vector<const engine::Node*> children(node->getChildren().begin(),
                                              node->getChildren().end());
    // The copy is sorted so that the order of the list itself cannot make two equal trees differ.
    std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) {
            return a->getLocalZOrder() < b->getLocalZOrder();
        }
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    for (size_t i = 0; i < children.size(); ++i) {
        const engine::Node* child = children[i];
        const std::string childPath = path + "/" + std::to_string(i);
        if (!isTopButton(child)) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            char line[160];
            // The texture's address stands for the picture, so lines can be compared only within
            // one run. A node that is not a sprite gets a null picture.
            std::snprintf(line, sizeof line, " visible %d, tag %d, picture %p, %zu actions",
                          child->isVisible() ? 1 : 0, child->getTag(),
                          sprite ? static_cast<const void*>(sprite->getTexture()) : nullptr,
                          child->getNumberOfRunningActions());
            states.push_back(childPath + " " + className(child) + line);
        }
        collectStates(child, childPath, states);
    }
}

// No point means either that the row lacks the button or that the input is the back key, which has
// no place on the screen.
std::optional<engine::Vec2> pointOf(const TopRow& row, TopInput input) {
    switch (input) {
        case TopInput::kLevel:
            return row.hasLevel ? std::optional(row.level) : std::nullopt;
        case TopInput::kPrev:
            return row.prev;
        case TopInput::kNext:
            return row.next;
        case TopInput::kHub:
            return row.hub;
        case TopInput::kBack:
            break;
    }
    return std::nullopt;
}

}  // namespace

void PrintTo(TopInput input, std::ostream* os) {
    *os << caseName(input);
}

std::string caseName(TopInput input) {
    return kNames[static_cast<int>(input)];
}

void PrintTo(const LevelScene& scene, std::ostream* os) {
    *os << scene.name;
}

std::vector<std::string> nodeStates(engine::Node* layer) {
    std::vector<std::string> states;
    collectStates(layer, "", states);
    return states;
}

// Each frame is compared with the one before it, not with the first, and the frame that brought
// the change has already been stepped when this returns.
bool stepPastANodeChange(GameHarness& game, engine::Node* root, int maxFrames) {
    std::vector<std::string> before = nodeStates(root);
    for (int frame = 0; frame < maxFrames; ++frame) {
        game.step();
        std::vector<std::string> now = nodeStates(root);
        if (now != before) {
            return true;
        }
        before = std::move(now);
    }
    return false;
}

void expectLeavesBy(GameHarness& game, engine::Node* layer, const LevelScene& scene, TopInput input,
                    int level) {
    const Exits& exits = scene.exits;
    // These starting values are the level button's outcome; the other inputs replace what differs.
    int levelAfter = level;
    std::string opened = "Level_screen";
    double after = exits.level;
    switch (input) {
        case TopInput::kLevel:
            break;
        case TopInput::kPrev:
            levelAfter = level - 1;
            opened = "LoadingScene";
            after = exits.prev;
            break;
        case TopInput::kNext:
            levelAfter = level + 1;
            opened = "LoadingScene";
            after = exits.next;
            break;
        case TopInput::kHub:
            opened = "Hospital_MainView";
            after = exits.hubAfter;
            break;
        case TopInput::kBack:
            opened = exits.back;
            after = exits.backAfter;
            break;
    }

    // Must exist before the press, since it records only from its creation on.
    Timeline timeline(game);
    const engine::AudioRecorder& recorder = engine::AudioEngine::getInstance()->recorder();
    // Marks where the calls of this press begin, so that sounds from the way to the scene are not
    // counted.
    const size_t firstCall = recorder.calls().size();
    const std::vector<std::string> nodesBefore = nodeStates(layer);
    const std::string stateBefore = scene.state ? scene.state(layer) : "";
    // The press counts from the next frame. At game time 10 it is stamped 10.017, and a round fade
    // of 1.5 s plus one frame brings the new scene at 11.533.
    const double pressed = game.now() + kFrame;
    const std::optional<engine::Vec2> button = pointOf(scene.row, input);
    if (button) {
        shellroad::tapIn(game, layer, *button);
        EXPECT_EQ(nodeStates(layer), nodesBefore) << "the touch that pressed did more";
        if (scene.state) {
            EXPECT_EQ(scene.state(layer), stateBefore) << "the touch that pressed did more";
        }
    } else {
        game.pressBack();
    }
    EXPECT_EQ(RunningLevel, levelAfter);

    // The extra half second leaves room for a second, unwanted scene change to show up in the
    // count below.
    game.advance(after + 0.5);
    EXPECT_TRUE(followsTimeline(timeline, pressed, {{after, harness::scene(opened)}}));
    int sceneChanges = 0;
    for (const TimedEvent& event : timeline.events()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that skips the sounds.
        sceneChanges += event.what.rfind("scene ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(sceneChanges, 1) << "one press, one scene change";
    EXPECT_EQ(RunningLevel, levelAfter);
    if (opened == "Level_screen") {
        // The page of the level just played.
        const int page = Level_screen::pageOfTile(level);
        // The three flags stand for pages 2 to 4, so any other page needs all of them false.
        EXPECT_EQ(lvl_next[1], page == 2) << "the level select's page " << page;
        EXPECT_EQ(lvl_next[2], page == 3) << "the level select's page " << page;
        EXPECT_EQ(lvl_next[3], page == 4) << "the level select's page " << page;
    }

    if (button) {
        // If the scene was never recorded, every call up to now is examined.
        const double arrived = timeline.timeOf(harness::scene(opened)).value_or(game.now());
        std::vector<std::string> started;
        const auto& calls = recorder.calls();
        for (size_t i = firstCall; i < calls.size(); ++i) {
            // An empty name plays nothing.
            if (calls[i].op == "playEffect" && !calls[i].file.empty() && calls[i].time <= arrived) {
                started.push_back(calls[i].file);
            }
        }
        EXPECT_EQ(started, std::vector<std::string>{"tap button.mp3"})
            << "no sound after the press but its tap";
    }
    // This holds for the back key as well, unlike the check of started sounds above, which needs a
    // button press.
    for (const engine::AudioRecorder::EffectState& effect : recorder.playingEffects()) {
        EXPECT_FALSE(effect.loop) << effect.file << " loops on into the next scene";
    }
}

void TopRowTest::expectEveryWayOut(int level) {
    const auto& [scene, input] = GetParam();
    GameHarness game;
    engine::Node* layer = scene.reach(game);
    // Stops before the press, which needs a live layer.
    ASSERT_NE(layer, nullptr) << scene.name;
    expectLeavesBy(game, layer, scene, input, level);
}

std::vector<std::tuple<LevelScene, TopInput>> topRowCaseList(const LevelScene* scenes,
                                                             size_t count) {
    std::vector<std::tuple<LevelScene, TopInput>> cases;
    for (size_t i = 0; i < count; ++i) {
        const LevelScene& scene = scenes[i];
        for (TopInput input : {TopInput::kLevel, TopInput::kPrev, TopInput::kNext, TopInput::kHub,
                               TopInput::kBack}) {
            // The back key has no point but is a way out of every scene. A row from `topRowAt`,
            // which has no hub button, gives four cases.
            if (input == TopInput::kBack || pointOf(scene.row, input)) {
                cases.emplace_back(scene, input);
            }
        }
    }
    return cases;
}

// GoogleTest wants unique names of letters, digits and underscores, so the scene names must keep
// to that within a suite.
std::string topRowCaseName(const testing::TestParamInfo<std::tuple<LevelScene, TopInput>>& info) {
    return std::get<0>(info.param).name + caseName(std::get<1>(info.param));
}

}  // namespace harness
