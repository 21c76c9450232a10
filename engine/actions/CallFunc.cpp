#include "engine/actions/CallFunc.h"

#include <utility>

#include "engine/actions/ActionCreate.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAction<CallFunc>(
        [&](CallFunc& a) { return a.initWithFunction(std::move(function)); });
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return createAction<CallFunc>([&](CallFunc& a) { return a.initWithTarget(target, selector); });
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

bool CallFunc::initWithTarget(Ref* target, SEL_CallFunc selector) {
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

CallFunc* CallFunc::clone() const {
    return selector_ ? CallFunc::create(selectorTarget_.get(), selector_)
                     : CallFunc::create(function_);
}

CallFunc* CallFunc::reverse() const {
    return clone();
}

void CallFunc::update(float) {
    if (selector_ && selectorTarget_) {
        // The object stays alive through the call even if it drops this action.
        RefPtr<Ref> object = selectorTarget_;
        (object.get()->*selector_)();
    } else if (function_) {
        function_();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAction<CallFuncN>(
        [&](CallFuncN& a) { return a.initWithFunction(std::move(function)); });
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    return createAction<CallFuncN>(
        [&](CallFuncN& a) { return a.initWithTarget(target, selector); });
}

bool CallFuncN::initWithFunction(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

bool CallFuncN::initWithTarget(Ref* target, SEL_CallFuncN selector) {
    selectorTarget_ = target;
    selector_ = selector;
    return true;
}

CallFuncN* CallFuncN::clone() const {
    return selector_ ? CallFuncN::create(selectorTarget_.get(), selector_)
                     : CallFuncN::create(function_);
}

CallFuncN* CallFuncN::reverse() const {
    return clone();
}

void CallFuncN::update(float) {
    Node* node = target_;
    if (selector_ && selectorTarget_) {
        RefPtr<Ref> object = selectorTarget_;
        (object.get()->*selector_)(node);
    } else if (function_) {
        function_(node);
    }
}

}  // namespace engine
