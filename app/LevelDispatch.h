#pragma once

namespace engine {
class Scene;
}

// The way into a level: sets the level-select page flags for the level's page and builds the
// level's first scene (the rate-us prompt for 13).
class LevelDispatch {
public:
    static engine::Scene* firstScene(int level);
    // Replaces the running scene with the first scene through the 1.0 s round fade.
    static void start(int level);
};
