#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;
class TransitionScene;

// Runs the frame loop and the scene stack. A scene change asked for during a frame is applied
// after that frame's actions and timers; a later request supersedes a pending one.
class Director {
public:
    static Director* getInstance();
    // Drops every scene, timer, action, listener and cached texture (tests, host shutdown).
    static void destroyInstance();
    // False before the first getInstance() and after destroyInstance().
    static bool hasInstance();

    // Runs the scene at once when nothing runs yet; otherwise it is a replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Replaces the running scene and drops every scene below it, so the stack ends holding only
    // the new scene; the running scene is the outgoing one of a transition.
    void replaceAllScenes(Scene* scene);
    Scene* getRunningScene() const;
    size_t getSceneStackSize() const;
    bool isSceneChangePending() const;

    // Called with the outgoing and the incoming scene around every replace, push and pop.
    using SceneChangeObserver = std::function<void(Scene* outgoing, Scene* incoming)>;
    void setSceneChangeObserver(SceneChangeObserver observer);
    // Told once the change is applied and the new scene runs (for the host's trace).
    using SceneRunObserver = std::function<void(Scene* running)>;
    void setSceneRunObserver(SceneRunObserver observer);

    // One frame: input, then (unless paused) actions, updates and timers, then the pending
    // scene change, then drawing (when enabled), then the autorelease pool.
    void mainLoop(float dt);
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void setAnimationInterval(float interval) { animationInterval_ = interval; }
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Window (top-left origin) to drawing coordinates (bottom-left origin), in design points.
    Vec2 convertToGL(const Vec2& uiPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;

    // Draws the running scene into the frame now (mainLoop does it each frame when drawing is on).
    void drawScene();
    void setDrawingEnabled(bool enabled) { drawingEnabled_ = enabled; }
    bool isDrawingEnabled() const { return drawingEnabled_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    Renderer* getRenderer() const { return renderer_.get(); }
    TextureCache* getTextureCache() const;

private:
    friend class TransitionScene;
    friend std::default_delete<Director>;

    enum class Change { NONE, REPLACE, REPLACE_ALL, PUSH, POP, POP_TO_ROOT, END_TRANSITION };

    Director();
    ~Director();

    void request(Change change, Scene* incoming);
    // Called by a transition's finish: the incoming scene, already running, takes its place.
    void endTransition(TransitionScene* transition);
    void applyPendingScene();
    void enterNewTop(Scene* scene);
    void dispatchInput();
    void teardown();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextureCache> textureCache_;
    RefPtr<GLView> view_;
    // Bottom to top; the top is the running scene once a change is applied.
    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    Change pendingChange_ = Change::NONE;
    RefPtr<Scene> nextScene_;
    SceneChangeObserver sceneChangeObserver_;
    SceneRunObserver sceneRunObserver_;
    Size renderedFrameSize_;
    Size renderedDesignSize_;
    bool paused_ = false;
    bool displayStats_ = false;
    bool drawingEnabled_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    uint64_t totalFrames_ = 0;
};

}  // namespace engine
