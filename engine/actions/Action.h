#pragma once

#include "engine/base/Prefetch.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager calls step(dt) once per frame; the first step after
// an action is run counts no time.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    // Null where reversing makes no sense.
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    // Reads the start values from the target.
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is stopped; the target is cleared.
    virtual void stop();
    virtual void step(float dt);
    // t in 0..1 of the action's duration (easings may pass values outside it).
    virtual void update(float t);
    // Asks memory for what the next step reads `depth` links below this action (0: the actions it
    // hands its step to, 1: theirs, ...). The manager calls it on actions some entries ahead of
    // the one stepping, so a pass over many nodes does not wait for each link in turn. Only
    // composite actions have links.
    virtual void prefetch(int depth) const {}
    // The first cache lines of an action, where most actions fit.
    static void prefetchObject(const Action* action) { prefetchMemory(action, 128); }
    // prefetch() through a composite's link to `inner`: depth 0 is `inner` itself.
    static void prefetchLink(const Action* inner, int depth) {
        if (depth == 0) {
            prefetchObject(inner);
        } else {
            inner->prefetch(depth - 1);
        }
    }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setOriginalTarget(Node* target) { originalTarget_ = target; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    FiniteTimeAction() = default;
    float duration_ = 0.0f;
};

}  // namespace engine
