/*
 * Hands the value to the target as its global z-order, a float.
 */
#include "toolkit/GlobalZOrderAction.h"

void GlobalZOrderAction::apply(engine::Node& target, unsigned value) {
    target.setGlobalZOrder(static_cast<float>(value));
}
