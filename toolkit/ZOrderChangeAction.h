#pragma once

#include "toolkit/ValueChangeAction.h"

// Raises or lowers its target among its siblings (the older name of the local z-order).
class ZOrderChangeAction : public ValueChangeAction<ZOrderChangeAction> {
protected:
    void apply(engine::Node& target, unsigned value) override;
};
