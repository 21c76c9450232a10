/*
 * Keeps the member list and turns progress into seconds for seek(); a subclass must override
 * seek(), because the inherited one calls update() and the two would call each other without end.
 */
#include "engine/actions/ActionGroup.h"

namespace engine {

void ActionGroup::update(float t) {
    seek(static_cast<double>(t) * total_);
}

void ActionGroup::prefetchMembers(int depth, size_t first, size_t last) const {
    if (depth == 0) {
        prefetchMemory(members_.data(), members_.size() * sizeof(ChildAction));
        return;
    }
    for (size_t i = first; i < last; ++i) {
        members_[i].prefetch(depth - 1);
    }
}

void ActionGroup::setMembers(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    members_.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        if (!action) {
            // A null ends the list: a, null, b keeps just a.
            break;
        }
        members_.emplace_back(action);
    }
}

bool ActionGroup::initWithTotal(double total) {
    total_ = total;
    return ActionInterval::initWithDuration(static_cast<float>(total_));
}

}  // namespace engine
