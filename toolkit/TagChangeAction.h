#pragma once

#include "toolkit/ValueChangeAction.h"

// Sets its target's tag.
class TagChangeAction : public ValueChangeAction<TagChangeAction> {
protected:
    void apply(engine::Node& target, unsigned value) override;
};
