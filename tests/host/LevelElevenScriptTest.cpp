/*
 * Plays a whole level in a separate host process and then judges it only by the trace: scene
 * names, voice lines and sounds must turn up in the order of play. Other trace lines may stand
 * between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/host/HostScriptRun.h"

namespace {

// host/scripts/level11.txt plays the checkup in the headless host, from the eleventh tile to the
// completion popup.
TEST(LevelElevenScript, HeadlessHostPlaysLevelElevenToTheCompletionPopup) {
    // The seed is fixed so that each run of the test asks the host for the same game.
    const std::string trace = traceOfScript("level11.txt", 1);
    // A failed host gives an empty trace; stopping here keeps that from being reported as a
    // missing first mark.
    ASSERT_FALSE(trace.empty());
    // The search returns the first absent mark, so comparing it with "" makes a failure print the
    // very step where play stopped matching.
    EXPECT_EQ(
        firstMarkMissing(trace, {"(\"Talvorin : CheckupView\")",
                                 "\"IT'S CHECK UP TIME LET'S HELP HER.mp3\"",
                                 "scene Scene [CheckupView]",
                                 "\"pills put.mp3\"",
                                 "\"PUT AN OXYGEN MASK .mp3\"",
                                 "\"oxygen mask.mp3\"",
                                 "\"GIVE HER A MEDICINE .mp3\"",
                                 "\"Face_Idle_Eating.mp3\"",
                                 "\"LET'S CHECK A BLOOD PRESSURE .mp3\"",
                                 "\"blood pressure check.mp3\"",
                                 "\"APPLY SOME GEL .mp3\"",
                                 "\"cream put.mp3\"",
                                 "\"sonography check up.mp3\"",
                                 "\"CONGRATULATIONS IT'S A GIRL .mp3\"",
                                 "\"CHECK THE HEART BEAT .mp3\"",
                                 "\"heart beat.mp3\"",
                                 "\"USE A NEPKIN .mp3\"",
                                 "\"towel RUB.mp3\"",
                                 "(\"sarnevo : welldone\")",
                                 "\"THAT WAS GREAT THANKS FOR YOUR HELP YOU WERE AWESOME .mp3\""}),
        "");
}

}  // namespace
