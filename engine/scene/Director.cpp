/*
 * Owns the single Director and drives everything that happens in a frame. Scene requests are only
 * recorded, in a pending change and a next scene, and the frame loop applies them after actions
 * and timers have run; the first scene is the exception and enters at once. Applying a change runs
 * the exit, cleanup and enter hooks and keeps the stack and the running scene in step. Teardown
 * walks the same state in a fixed order, so that scenes leave while the scheduler, action manager
 * and dispatcher still exist.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FrameClock.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"
#include "engine/sprites/TextureCache.h"

namespace engine {
namespace {

// A program may end without destroyInstance. The slot then tears the director down in order, as
// destroyInstance does: scenes, actions, timers and listeners go while the services they
// unregister from still exist, which the members' own destruction order cannot promise.
struct DirectorSlot {
    // What a teardown uses is made first, so that at exit it goes after the slot.
    DirectorSlot() {
        AutoreleasePool::getInstance();
        Log::lines();
    }
    // The destructor body runs before the member is destroyed, so destroyInstance still finds the
    // director through slot().
    ~DirectorSlot() { Director::destroyInstance(); }
    DirectorSlot(const DirectorSlot&) = delete;
    DirectorSlot& operator=(const DirectorSlot&) = delete;

    std::unique_ptr<Director> director;
};

DirectorSlot& slot() {
    static DirectorSlot s;
    return s;
}

}  // namespace

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()),
      textureCache_(std::make_unique<TextureCache>()) {}

// Defined here because the header only forward-declares the services, and unique_ptr needs their
// complete types to delete them.
Director::~Director() = default;

// Creates the director on first use, and a fresh one if called after destroyInstance. The slot
// keeps ownership; callers must not delete the pointer.
Director* Director::getInstance() {
    std::unique_ptr<Director>& director = slot().director;
    if (!director) {
        director.reset(new Director());
    }
    return director.get();
}

bool Director::hasInstance() {
    return slot().director != nullptr;
}

// Teardown runs while the slot still holds the director, so exit hooks that call getInstance reach
// this one and do not create a second. Only then is the slot emptied and the object destroyed.
// Does nothing without an instance.
void Director::destroyInstance() {
    std::unique_ptr<Director>& director = slot().director;
    if (!director) {
        return;
    }
    director->teardown();
    // Nodes that outlive the director find no instance and skip unregistering.
    std::unique_ptr<Director> dying = std::move(director);
    dying.reset();
    AutoreleasePool::getInstance().clear();
}

void Director::teardown() {
    pendingChange_ = Change::NONE;
    RefPtr<Scene> next = std::move(nextScene_);
    // A scene that is already running, such as the incoming one of a finishing transition, is not
    // cleaned up at this point.
    if (next && !next->isRunning()) {
        next->cleanup();
    }
    next.reset();
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
    }
    // Top to bottom, so the running scene, which has just exited, is cleaned up before the ones it
    // covered.
    for (auto it = sceneStack_.rbegin(); it != sceneStack_.rend(); ++it) {
        (*it)->cleanup();
    }
    runningScene_.reset();
    sceneStack_.clear();
    // Scenes go while the services they unregister from still exist.
    AutoreleasePool::getInstance().clear();
    scheduler_->unscheduleAll();
    actionManager_->removeAllActions();
    eventDispatcher_->removeAllEventListeners();
    textureCache_->removeAllTextures();
    view_.reset();
    AutoreleasePool::getInstance().clear();
}

// ---- Scene requests ----

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (!sceneStack_.empty()) {
        Log::writeTagged(Log::WARN, "engine", "runWithScene while a scene runs: replacing it");
        replaceScene(scene);
        return;
    }
    // This path bypasses request(), so the observer has to be told here. There is no outgoing
    // scene.
    if (sceneChangeObserver_) {
        sceneChangeObserver_(nullptr, scene);
    }
    pendingChange_ = Change::REPLACE;
    nextScene_ = scene;
    // Applied now instead of at the end of a frame: with an empty stack no running scene can be in
    // the middle of an update.
    applyPendingScene();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    request(Change::REPLACE, scene);
}

void Director::replaceAllScenes(Scene* scene) {
    if (!scene) {
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    request(Change::REPLACE_ALL, scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        return;
    }
    if (sceneStack_.empty()) {
        runWithScene(scene);
        return;
    }
    request(Change::PUSH, scene);
}

// The stack does not change until the request is applied, so two calls in one frame pop one scene:
// with A, B, C both ask for B and only C leaves.
void Director::popScene() {
    if (sceneStack_.size() < 2) {
        Log::writeTagged(Log::WARN, "engine", "popScene with no scene below the running one");
        return;
    }
    request(Change::POP, sceneStack_[sceneStack_.size() - 2].get());
}

void Director::popToRootScene() {
    if (sceneStack_.size() < 2) {
        return;
    }
    request(Change::POP_TO_ROOT, sceneStack_.front().get());
}

void Director::endTransition(TransitionScene* transition) {
    request(Change::END_TRANSITION, transition->getInScene());
}

// Records a change for applyPendingScene and tells the observer straight away, so the observer
// also hears of requests that are later superseded.
void Director::request(Change change, Scene* incoming) {
    // The observer or the cleanup below may drop other references to the incoming scene before
    // nextScene_ takes its own.
    RefPtr<Scene> keepAlive(incoming);
    if (sceneChangeObserver_) {
        sceneChangeObserver_(runningScene_.get(), incoming);
    }
    // A later request supersedes a pending one; a superseded scene that never ran is cleaned
    // up so its waiting timers and actions go with it.
    Scene* superseded = nextScene_.get();
    // A scene still on the stack must keep its timers and actions. With A, B and a pending pop,
    // the next scene is A; a replaceScene(C) then supersedes the pop, but A stays below and is not
    // cleaned up.
    if (superseded && superseded != incoming && !superseded->isRunning() &&
        std::none_of(sceneStack_.begin(), sceneStack_.end(),
                     [superseded](const RefPtr<Scene>& s) { return s.get() == superseded; })) {
        nextScene_->cleanup();
    }
    pendingChange_ = change;
    nextScene_ = incoming;
}

Scene* Director::getRunningScene() const {
    return runningScene_.get();
}

size_t Director::getSceneStackSize() const {
    return sceneStack_.size();
}

bool Director::isSceneChangePending() const {
    return pendingChange_ != Change::NONE;
}

void Director::setSceneChangeObserver(SceneChangeObserver observer) {
    sceneChangeObserver_ = std::move(observer);
}

void Director::setSceneRunObserver(SceneRunObserver observer) {
    sceneRunObserver_ = std::move(observer);
}

// ---- Applying a change ----

void Director::enterNewTop(Scene* scene) {
    // Set before the hooks, so getRunningScene() called from onEnter already returns the new
    // scene.
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    if (sceneRunObserver_) {
        sceneRunObserver_(scene);
    }
}

// Carries out the recorded change, if there is one. The exit hooks of the old scene come before
// the enter hooks of the new one, except under a transition, where the old scene is still running.
void Director::applyPendingScene() {
    if (pendingChange_ == Change::NONE) {
        return;
    }
    const Change change = pendingChange_;
    // The request is taken out before any hook runs, so a change asked for in onEnter or onExit is
    // stored as a new one and waits for the next call.
    pendingChange_ = Change::NONE;
    RefPtr<Scene> incoming = std::move(nextScene_);
    // Kept until the end, so the replaced scene is released only after its exit.
    RefPtr<Scene> outgoing = runningScene_;

    switch (change) {
        case Change::NONE:
            return;
        case Change::REPLACE:
        case Change::REPLACE_ALL:
        case Change::PUSH: {
            // Replacing the running scene with itself would exit and clean up a scene that is
            // about to enter.
            if (incoming == outgoing.get()) {
                return;
            }
            if (change == Change::REPLACE_ALL) {
                // The covered scenes are held (exited on push); they leave for good.
                while (sceneStack_.size() > 1) {
                    // Taken from the bottom: with A, B, C first A and then B go, and C stays to be
                    // replaced below. A covered scene that is itself the incoming one is not
                    // cleaned up, since it is about to run.
                    RefPtr<Scene> dropped = sceneStack_.front();
                    sceneStack_.erase(sceneStack_.begin());
                    if (dropped != incoming.get())
                        dropped->cleanup();
                }
            }
            const bool replace = change != Change::PUSH;
            if (auto* transition = dynamic_cast<TransitionScene*>(incoming.get())) {
                // The outgoing scene keeps running under the transition until its finish.
                transition->takeOutgoing(outgoing.get(), replace);
            } else if (outgoing) {
                outgoing->onExitTransitionDidStart();
                outgoing->onExit();
                // A pushed-over scene only exits; it keeps its timers and actions for its return.
                // Cleanup is for scenes that do not come back.
                if (replace) {
                    outgoing->cleanup();
                }
            }
            // From A, B a replace with C gives A, C and a push gives A, B, C. The first scene
            // arrives as a replace on an empty stack and is appended. The stack is updated before
            // the scene enters, so requests made in onEnter see it as non-empty and are queued.
            if (replace && !sceneStack_.empty()) {
                sceneStack_.back() = incoming;
            } else {
                sceneStack_.push_back(incoming);
            }
            enterNewTop(incoming.get());
            return;
        }
        case Change::POP:
        case Change::POP_TO_ROOT: {
            if (sceneStack_.size() < 2) {
                return;
            }
            outgoing->onExitTransitionDidStart();
            outgoing->onExit();
            // With four scenes a pop keeps three and a pop to root keeps one. The covered scenes
            // dropped on the way exited when they were pushed over, so they need only cleanup.
            const size_t keep = change == Change::POP ? sceneStack_.size() - 1 : 1;
            while (sceneStack_.size() > keep) {
                RefPtr<Scene> dropped = sceneStack_.back();
                sceneStack_.pop_back();
                dropped->cleanup();
            }
            enterNewTop(sceneStack_.back().get());
            return;
        }
        case Change::END_TRANSITION: {
            auto* transition = dynamic_cast<TransitionScene*>(outgoing.get());
            // The request is ignored when the running scene is no longer the transition that leads
            // to this incoming scene.
            if (!transition || transition->getInScene() != incoming.get()) {
                return;
            }
            // The incoming scene entered when the transition started; it is not entered again.
            sceneStack_.back() = incoming;
            // From here only the local outgoing reference is sure to keep the transition alive
            // through its exit and cleanup.
            runningScene_ = incoming;
            transition->handOver();
            transition->onExitTransitionDidStart();
            transition->onExit();
            transition->cleanup();
            // enterNewTop is not used on this path, so the observer is told here.
            if (sceneRunObserver_) {
                sceneRunObserver_(incoming.get());
            }
            return;
        }
    }
}

// ---- Frame ----

void Director::dispatchInput() {
    if (!view_) {
        return;
    }
    // Holds the view for the whole loop, since an event handler may call setOpenGLView.
    RefPtr<GLView> view = view_;
    for (const InputEvent& event : view->takeQueuedInput()) {
        const Vec2 point = view->frameToDesign(event.x, event.y);
        switch (event.kind) {
            case InputEvent::Kind::TOUCH_BEGAN:
                eventDispatcher_->dispatchTouchBegan(event.id, point.x, point.y);
                break;
            case InputEvent::Kind::TOUCH_MOVED:
                eventDispatcher_->dispatchTouchMoved(event.id, point.x, point.y);
                break;
            case InputEvent::Kind::TOUCH_ENDED:
                eventDispatcher_->dispatchTouchEnded(event.id, point.x, point.y);
                break;
            case InputEvent::Kind::TOUCH_CANCELLED:
                eventDispatcher_->dispatchTouchCancelled(event.id, point.x, point.y);
                break;
            case InputEvent::Kind::KEY_PRESSED:
            case InputEvent::Kind::KEY_RELEASED:
                eventDispatcher_->dispatchKey(event.key,
                                              event.kind == InputEvent::Kind::KEY_PRESSED);
                break;
        }
    }
}

void Director::mainLoop(float dt) {
    FrameClock::advance(dt);
    ++totalFrames_;
    dispatchInput();
    // Pausing stops actions and timers only; input, scene changes and drawing go on, and the frame
    // clock and frame count still advance.
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    // Done once the updates have returned, so no scene is swapped out from under its own running
    // callback.
    applyPendingScene();
    if (drawingEnabled_)
        drawScene();
    // Last, so objects autoreleased during the frame stay valid until it has been drawn.
    AutoreleasePool::getInstance().clear();
}

void Director::drawScene() {
    if (!view_ || !runningScene_)
        return;
    const Size frame = view_->getFrameSize();
    const Size design = getWinSize();
    // The renderer is told about sizes only when the frame or the design size differs from the
    // last one drawn.
    if (frame != renderedFrameSize_ || design != renderedDesignSize_) {
        renderer_->setFrameSize(frame, design);
        renderedFrameSize_ = frame;
        renderedDesignSize_ = design;
    }
    renderer_->renderFrame(runningScene_.get());
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

// ---- Window ----

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& uiPoint) const {
    // Flips y within the design height: at height 640, y 100 becomes 540. The flip is its own
    // inverse, so convertToUI uses the same formula. Without a view the height is zero and y only
    // changes sign.
    return {uiPoint.x, getWinSize().height - uiPoint.y};
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    return {glPoint.x, getWinSize().height - glPoint.y};
}

TextureCache* Director::getTextureCache() const {
    return textureCache_.get();
}

}  // namespace engine
