/*
 * Narrows the action's unsigned value to the int that the target's z-order takes.
 */
#include "toolkit/LocalZOrderAction.h"

void LocalZOrderAction::apply(engine::Node& target, unsigned value) {
    target.setLocalZOrder(static_cast<int>(value));
}
