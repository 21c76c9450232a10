#pragma once

namespace engine {
class Scene;
}

// The banner room of every scene change: the outgoing scene goes back to vertical scale 1 and
// the incoming one gets the stored "Scale_Ratio".
class BannerScale {
public:
    static void install();
    static void onSceneChange(engine::Scene* outgoing, engine::Scene* incoming);
};
