/*
 * Converts the action's unsigned value to the int that a node's tag takes.
 */
#include "toolkit/TagChangeAction.h"

void TagChangeAction::apply(engine::Node& target, unsigned value) {
    target.setTag(static_cast<int>(value));
}
