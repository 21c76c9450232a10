#pragma once

#include <functional>
#include <utility>

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Calls a closure, or a member function of a retained object, once with `Args`. `Self` is the
// concrete class (CallFunc, CallFuncN).
template <class Self, class... Args>
class CallbackAction : public ActionInstant {
public:
    using Function = std::function<void(Args...)>;
    using Selector = void (Ref::*)(Args...);

    static Self* create(Function function) {
        return createAction<Self>([&](Self& a) { return a.initWithFunction(std::move(function)); });
    }
    static Self* create(Ref* target, Selector selector) {
        return createAction<Self>([&](Self& a) { return a.initWithTarget(target, selector); });
    }
    bool initWithFunction(Function function) {
        function_ = std::move(function);
        return true;
    }
    bool initWithTarget(Ref* target, Selector selector) {
        selectorTarget_ = target;
        selector_ = selector;
        return true;
    }

protected:
    void call(Args... args) {
        if (selector_ && selectorTarget_) {
            // The object stays alive through the call even if it drops this action.
            RefPtr<Ref> object = selectorTarget_;
            (object.get()->*selector_)(args...);
        } else if (function_) {
            function_(args...);
        }
    }
    Self* copy() const {
        return selector_ ? Self::create(selectorTarget_.get(), selector_) : Self::create(function_);
    }

private:
    Function function_;
    RefPtr<Ref> selectorTarget_;
    Selector selector_ = nullptr;
};

// Calls a closure, or a member function of a retained object, once.
class CallFunc : public CallbackAction<CallFunc> {
public:
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;
};

// Calls a closure, or a member function of a retained object, once with the action's node.
class CallFuncN : public CallbackAction<CallFuncN, Node*> {
public:
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;
};

}  // namespace engine
