/*
 * Holds one small skeleton as JSON text and a matching texture atlas as text, with a loader that
 * turns the JSON into SkeletonData. The order of entries is part of the contract, since tests
 * address bones and slots by index: hand is bone 2 and slot 1, hat is slot 2. Animation keys are
 * relative to the setup pose for bones, so an angle of 90 on the arm, which already stands at 90,
 * poses it at 180. Changing a number here changes the expected values worked out in the tests that
 * load it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton::test {

// root -> arm (x 10, turned 90) -> hand (x 20, scale x 2); three slots, two skins.
inline const char* const kFixtureJson = R"({
  "skeleton": {"width": 200, "height": 300},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "length": 20},
    {"name": "hand", "parent": "arm", "x": 20, "scaleX": 2}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body"},
    {"name": "hand", "bone": "hand", "color": "FF000080", "attachment": "fist"},
    {"name": "hat", "bone": "root"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"width": 40, "height": 60}},
      "hand": {"fist": {"width": 8, "height": 6},
               "open": {"path": "hand_open", "width": 10, "height": 6},
               "ghost": {"type": "boundingbox"}}
    },
    "party": {
      "hand": {"fist": {"path": "party_fist", "width": 9, "height": 9}},
      "hat": {"cone": {"y": 30, "width": 20, "height": 20}}
    }
  },
  "animations": {
    "wave": {"bones": {
      "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]},
      "hand": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 2, "x": 10, "y": 0}]}}},
    "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}]}}},
    "steps": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"},
                                           {"time": 1, "angle": 90}]}}},
    "grow": {"bones": {"hand": {"scale": [{"time": 0}, {"time": 1, "x": 1.5, "y": 2}]}}},
    "fade": {"slots": {"hand": {"color": [{"time": 0, "color": "FFFFFFFF"},
                                          {"time": 1, "color": "00000000"}]}}},
    "blink": {"slots": {"hand": {"attachment": [{"time": 0, "name": "open"},
                                                {"time": 0.5, "name": null},
                                                {"time": 1, "name": "fist"}]}}},
    "empty": {},
    "late": {"bones": {"arm": {"rotate": [{"time": 3.5, "angle": 10}]}},
             "slots": {"body": {"color": [{"time": 0.25, "color": "00FF00FF"}]}}}
  }
})";

// Regions for every attachment of the fixture: "fist" is stored turned, "cone" had its blank
// border stripped.
inline const char* const kFixtureAtlas = R"(fixture.png
size: 128, 128
format: RGBA8888
body
  xy: 2, 4
  size: 40, 60
fist
  rotate: true
  xy: 50, 4
  size: 8, 6
hand_open
  xy: 60, 4
  size: 10, 6
party_fist
  xy: 80, 4
  size: 9, 9

party.png
size: 64, 64
cone
  xy: 1, 1
  size: 10, 10
  orig: 20, 20
  offset: 5, 5
)";

// A failed read is reported with the reader's own message, but EXPECT_TRUE does not stop the test,
// so null still reaches the caller, which has to check before using the result. Without an atlas
// the attachments are read but get no region; with one, an attachment whose region is missing
// makes the read fail.
inline std::shared_ptr<SkeletonData> loadFixture(const Atlas* atlas = nullptr, float scale = 1.0f) {
    SkeletonJson reader;
    std::shared_ptr<SkeletonData> data = reader.readSkeletonData(kFixtureJson, atlas, scale);
    EXPECT_TRUE(data) << reader.getError();
    return data;
}

}  // namespace engine::skeleton::test
