#include "tests/harness/TopRow.h"

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "tests/app/ShellRoad.h"
#include "tests/harness/GameHarness.h"
#include "tests/harness/Timeline.h"

namespace harness {

void PrintTo(TopInput input, std::ostream* os) {
    static const char* const kNames[] = {"level button", "previous button", "next button",
                                         "back key"};
    *os << kNames[static_cast<int>(input)];
}

std::string caseName(TopInput input) {
    static const char* const kNames[] = {"Level", "Prev", "Next", "Back"};
    return kNames[static_cast<int>(input)];
}

void expectLeavesBy(GameHarness& game, engine::Node* layer, const TopRow& row, TopInput input,
                    int level) {
    Timeline timeline(game);
    double pressed = 0;
    int levelAfter = level;
    switch (input) {
        case TopInput::kBack:
            game.pressBack();
            pressed = game.now();
            break;
        case TopInput::kLevel:
            shellroad::tapIn(game, layer, row.level);
            break;
        case TopInput::kPrev:
            shellroad::tapIn(game, layer, row.prev);
            levelAfter = level - 1;
            break;
        case TopInput::kNext:
            shellroad::tapIn(game, layer, row.next);
            levelAfter = level + 1;
            break;
    }
    EXPECT_EQ(RunningLevel, levelAfter);
    game.advance(2.0);
    const bool toLoading = input == TopInput::kPrev || input == TopInput::kNext;
    const std::string opened = scene(toLoading ? "LoadingScene" : "Level_screen");
    if (input == TopInput::kBack) {
        EXPECT_TRUE(followsTimeline(timeline, pressed, {{1.0 + kFrame, opened}}));
    } else {
        EXPECT_TRUE(followsTimeline(timeline, sound("tap button.mp3"), {{1.5 + kFrame, opened}}));
    }
    EXPECT_EQ(timeline.timeOf(opened, 2), std::nullopt);
    EXPECT_EQ(RunningLevel, levelAfter);
    if (!toLoading) {
        EXPECT_FALSE(lvl_next[1] || lvl_next[2] || lvl_next[3]);
    }
}

}  // namespace harness
