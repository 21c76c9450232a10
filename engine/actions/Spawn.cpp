#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionCreate.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Spawn>([&](Spawn& a) { return a.initWithActions(actions); });
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    total_ = 0.0;
    for (FiniteTimeAction* action : actions) {
        // As in the variadic form, a null ends the list.
        if (!action) {
            break;
        }
        members_.emplace_back(action);
        total_ = std::max(total_, members_.back().duration());
    }
    return ActionInterval::initWithDuration(static_cast<float>(total_));
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const ChildAction& member : members_) {
        FiniteTimeAction* copy = member.get()->clone();
        if (!copy) {
            return nullptr;
        }
        copies.push_back(copy);
    }
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const ChildAction& member : members_) {
        FiniteTimeAction* back = member.get()->reverse();
        if (!back) {
            return nullptr;
        }
        const double lead = total_ - member.duration();
        if (lead > kTimeEpsilon) {
            back = Sequence::create(DelayTime::create(static_cast<float>(lead)), back, nullptr);
        }
        reversed.push_back(back);
    }
    return Spawn::create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (ChildAction& member : members_) {
        member.start(target);
        if (!target_) {
            return;
        }
    }
}

void Spawn::stop() {
    for (ChildAction& member : members_) {
        member.stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    seek(static_cast<double>(t) * total_);
}

void Spawn::seek(double time) {
    for (ChildAction& member : members_) {
        if (!target_) {
            return;
        }
        if (!member.isRunning()) {
            continue;
        }
        const bool shorter = member.duration() + kTimeEpsilon < total_;
        if (shorter && time + kTimeEpsilon >= member.duration()) {
            member.finish();
        } else {
            member.seek(time);
        }
    }
}

}  // namespace engine
