#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// A scene that shows the change from the outgoing to the incoming scene. The incoming scene
// enters when the transition starts; dispatch is off from the start to the finish.
class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    virtual bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }

    // Hides the outgoing scene and shows the incoming one.
    void hideOutShowIn();
    // Ends the transition: the incoming scene becomes the running scene.
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

protected:
    template <class T, class Init>
    friend T* createAutoreleasedWith(Init&& init);

    TransitionScene() = default;
    // Draw order of the two scenes; the incoming one on top by default.
    virtual bool isInSceneOnTop() const { return true; }

    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0.0f;
    bool finished_ = false;

private:
    friend class Director;

    // The director hands over the running scene when the transition starts; a replaced one is
    // cleaned up at the end, a pushed one is only held.
    void takeOutgoing(Scene* outgoing, bool cleanupOutgoing);
    // The director has made the incoming scene the running one; the exit that follows ends
    // the transition instead of abandoning it.
    void handOver() { handedOver_ = true; }

    bool cleanupOutgoing_ = true;
    bool handedOver_ = false;
};

}  // namespace engine
