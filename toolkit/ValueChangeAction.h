#pragma once

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

// A zero-length action that writes one unsigned value into its target when a sequence reaches
// it. Each subclass says which property the value goes to.
template <class Self>
class ValueChangeAction : public engine::ActionInterval {
public:
    static Self* create(const unsigned& value) {
        return engine::createAction<Self>([&](Self& action) { return action.init(value); });
    }

    // Named as the other instant actions of the game name their kept value.
    virtual unsigned getFileName() const { return value_; }
    virtual bool init(const unsigned& value) {
        initWithDuration(0.0f);
        value_ = value;
        return true;
    }

    void startWithTarget(engine::Node* target) override {
        engine::ActionInterval::startWithTarget(target);
        apply(*target, value_);
    }

protected:
    virtual void apply(engine::Node& target, unsigned value) = 0;

private:
    unsigned value_ = 0;
};
