#pragma once

#include "toolkit/ValueChangeAction.h"

// Sets its target's local z-order, e.g. to put a tool that slid home back in its place.
class LocalZOrderAction : public ValueChangeAction<LocalZOrderAction> {
protected:
    void apply(engine::Node& target, unsigned value) override;
};
