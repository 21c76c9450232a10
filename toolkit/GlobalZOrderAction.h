#pragma once

#include "toolkit/ValueChangeAction.h"

// Sets its target's global z-order.
class GlobalZOrderAction : public ValueChangeAction<GlobalZOrderAction> {
protected:
    void apply(engine::Node& target, unsigned value) override;
};
