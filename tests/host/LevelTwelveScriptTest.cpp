/*
 * Plays a whole level in the headless host and passes the trace straight to an ordered search for
 * its scene, sounds and voice lines. No separate check for an empty trace is needed, because the
 * search reports one as a failure itself.
 */
#include <gtest/gtest.h>

#include "tests/host/LevelScript.h"

namespace {

// host/scripts/level12.txt plays the kitten's birth in the headless host, from the twelfth tile
// to the completion popup.
TEST(LevelTwelveScript, HeadlessHostPlaysLevelTwelveToTheCompletionPopup) {
    // Some marks are listed twice because the step comes back later. The second "NOW CAREFULLY
    // MAKE A CUT" is searched from the first "PUT THE  CLIP" on, so the earlier cut cannot satisfy
    // it; the second clip likewise has to follow the blood cleaning. The marks must match the
    // trace to the letter, including the double space in "PUT THE  CLIP" and the spaces before
    // ".mp3".
    EXPECT_TRUE(levelscript::inOrder(levelscript::traceOf("level12.txt", 1),
                                     {"(\"Talvorin : BirthBaby\")",
                                      "scene Scene [BirthBaby]",
                                      "\"cotton rub.mp3\"",
                                      "\"IT'S TIME TO GIVE AN injection.mp3\"",
                                      "\"injection suck.mp3\"",
                                      "\"injection.mp3\"",
                                      "\"Marker pen.mp3\"",
                                      "\"NOW CAREFULLY MAKE A CUT .mp3\"",
                                      "\"ear bud clean.mp3\"",
                                      "\"PUT THE  CLIP .mp3\"",
                                      "\"NOW CAREFULLY MAKE A CUT .mp3\"",
                                      "\"cutting.mp3\"",
                                      "\"CLEAN THE BLOOD WITH THE COTTON .mp3\"",
                                      "\"PUT THE  CLIP .mp3\"",
                                      "\"USE THE HAND GLOVES TO TAKE THE BABY OUT .mp3\"",
                                      "\"Baby Cry.mp3\"",
                                      "\"Clip Use.mp3\"",
                                      "\"CONGRATULATIONS IT'S A GIRL .mp3\"",
                                      "\"STITCHING TIME .mp3\"",
                                      "\"stitches.mp3\"",
                                      "\"WELL DONE YOU DID A PERFECT JOB .mp3\"",
                                      "(\"sarnevo : welldone\")"}));
}

}  // namespace
