/*
 * Supplies the skeleton used by the skeleton tests as JSON text, with helpers that parse it and
 * build a node from it. The tests rely on its exact numbers: slot order gives the indexes seen in
 * the log, last key times give the durations, and the arm's offset gives its world position. A
 * change here therefore has to be carried over to their expectations.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"

namespace toolkit_test {

// A small cat: the "arm" bone walks 100 points right in "Idle" (1 s) and turns 90 degrees
// counter-clockwise in "Tap_Happy" (0.5 s); slots carry names that share parts.
inline constexpr const char* kCatJson = R"({
  "skeleton": {"width": 200, "height": 200},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 20}
  ],
  "slots": [
    {"name": "Body", "bone": "root", "color": "FFFFFF80"},
    {"name": "Fever_Face", "bone": "arm"},
    {"name": "fever_hand", "bone": "arm"},
    {"name": "T_Injury", "bone": "root"}
  ],
  "animations": {
    "Idle": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0},
                                             {"time": 1, "x": 100, "y": 0}]}}},
    "Tap_Happy": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0},
                                               {"time": 0.5, "angle": 90}]}}},
    "Lookaround": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0},
                                                {"time": 0.75, "angle": 10}]}}},
    "sleepyTAP": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0},
                                               {"time": 0.25, "angle": 5}]}}}
  }
})";

inline engine::SkeletonAnimation::Data catData(const char* json = kCatJson) {
    engine::skeleton::SkeletonJson reader;
    auto data = reader.readSkeletonData(json, nullptr);
    // ASSERT_TRUE needs a function returning void, so a parse error is recorded here with the
    // reader's message and the empty result is still returned.
    EXPECT_TRUE(data) << reader.getError();
    return data;
}

// Each call parses the text again, so a test can pass its own JSON, such as a skeleton with a
// single animation.
inline engine::SkeletonAnimation* makeCat(const char* json = kCatJson) {
    return engine::SkeletonAnimation::createWithData(catData(json));
}

}  // namespace toolkit_test
