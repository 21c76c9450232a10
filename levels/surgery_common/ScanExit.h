#pragma once

namespace engine {
class Scene;
}

// A pushed scan that is left for another scene (top button, back key) must not leave the
// examination it covered on the scene stack. When the scan is the only scene, `next` (a
// transition) simply replaces it. Otherwise the covered scene is stopped for good (its timers,
// actions and listeners are dropped, so it never runs again), the stack is popped to its root,
// and `next` replaces the root as soon as the pop is applied: the stack ends holding only `next`.
void leaveScanFor(engine::Scene* covered, engine::Scene* next);
