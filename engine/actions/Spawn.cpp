/*
 * Plays several actions side by side on one clock. Setup stores the members and takes the longest
 * duration as the total; start, seek and stop then walk the member list in order. Starting or
 * seeking a member can end the spawn itself, seen as a null target_, so both walks check for it
 * and leave early.
 */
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
    setMembers(actions);
    double total = 0.0;
    for (const ChildAction& member : members_) {
        total = std::max(total, member.duration());
    }
    return initWithTotal(total);
}

Spawn* Spawn::clone() const {
    auto copies = mapMembers(members_.begin(), members_.end(),
                             [](const ChildAction& member) { return member.get()->clone(); });
    return copies ? Spawn::create(*copies) : nullptr;
}

Spawn* Spawn::reverse() const {
    auto reversed = mapMembers(members_.begin(), members_.end(), [this](const ChildAction& member) {
        FiniteTimeAction* back = member.get()->reverse();
        // With members of 1 s and 3 s the leads are 2 s and 0: the short one waits 2 s, then runs
        // reversed, and both end at 3 s.
        const double lead = total_ - member.duration();
        if (back && lead > kTimeEpsilon) {
            back = Sequence::create(DelayTime::create(static_cast<float>(lead)), back, nullptr);
        }
        return back;
    });
    return reversed ? Spawn::create(*reversed) : nullptr;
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

void Spawn::seek(double time) {
    for (ChildAction& member : members_) {
        if (!target_) {
            return;
        }
        if (!member.isRunning()) {
            continue;
        }
        // A longest member is not finished here but sought even past the total, so overshoot
        // reaches it. With lengths 1 and 3, time 1.2 finishes the first and seeks the second.
        const bool shorter = member.duration() + kTimeEpsilon < total_;
        if (shorter && time + kTimeEpsilon >= member.duration()) {
            member.finish();
        } else {
            member.seek(time);
        }
    }
}

}  // namespace engine
