#pragma once

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Runs an action with its time bent by an easing curve. Curves may leave 0..1 between the ends
// (back, elastic); both ends are kept exact, so the action finishes exactly at its end values.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    ActionInterval* getInnerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void prefetch(int depth) const override { prefetchLink(inner_.get(), depth); }

protected:
    // The curve: 0 at 0 and 1 at 1.
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

// An easing with no parameter. `Self` is the concrete class; `Reversed` the one that undoes it
// (an in-curve for an out-curve), declared or defined later; `Curve` its curve.
template <class Self, class Reversed, float (*Curve)(float)>
class SimpleEase : public ActionEase {
public:
    static Self* create(ActionInterval* action) {
        return createAction<Self>([&](Self& a) { return a.initWithAction(action); });
    }

    ActionEase* clone() const override {
        ActionInterval* copy = inner_->clone();
        return copy ? Self::create(copy) : nullptr;
    }
    ActionEase* reverse() const override {
        ActionInterval* back = inner_->reverse();
        return back ? Reversed::create(back) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t); }
};

// An easing with one parameter (a rate or a period), handed to its curve; `Self::kDefaultParam`,
// where present, lets create() leave it out.
template <class Self, class Reversed, float (*Curve)(float, float)>
class ParamEase : public ActionEase {
public:
    static Self* create(ActionInterval* action, float param = Self::kDefaultParam) {
        return createAction<Self>([&](Self& a) { return a.initWithAction(action, param); });
    }
    bool initWithAction(ActionInterval* action, float param) {
        param_ = param;
        return ActionEase::initWithAction(action);
    }

    ActionEase* clone() const override {
        ActionInterval* copy = inner_->clone();
        return copy ? Self::create(copy, param_) : nullptr;
    }
    ActionEase* reverse() const override {
        ActionInterval* back = inner_->reverse();
        return back ? Reversed::create(back, param_) : nullptr;
    }

protected:
    float ease(float t) const override { return Curve(t, param_); }

    float param_ = 1.0f;
};

}  // namespace engine
