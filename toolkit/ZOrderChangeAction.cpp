#include "toolkit/ZOrderChangeAction.h"

void ZOrderChangeAction::apply(engine::Node& target, unsigned value) {
    target.setLocalZOrder(static_cast<int>(value));
}
