#pragma once

#include <vector>

// What the introduction tells of a level: the story text and the narration files that read it.
struct LevelStory {
    struct Narration {
        const char* file;
        float seconds;
    };
    const char* text;
    std::vector<Narration> narration;
    float length;  // the narration's total, the wait before the OK button pulses

    // The story of running level 1..13, or null for any other number.
    static const LevelStory* forLevel(int level);
};
