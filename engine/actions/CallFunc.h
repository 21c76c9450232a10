#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// Calls a closure, or a member function of a retained object, once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    bool initWithFunction(std::function<void()> function);
    bool initWithTarget(Ref* target, SEL_CallFunc selector);

    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

private:
    std::function<void()> function_;
    RefPtr<Ref> selectorTarget_;
    SEL_CallFunc selector_ = nullptr;
};

// Calls a closure, or a member function of a retained object, once with the action's node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    bool initWithFunction(std::function<void(Node*)> function);
    bool initWithTarget(Ref* target, SEL_CallFuncN selector);

    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
    RefPtr<Ref> selectorTarget_;
    SEL_CallFuncN selector_ = nullptr;
};

}  // namespace engine
