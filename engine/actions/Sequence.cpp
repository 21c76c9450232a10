#include "engine/actions/Sequence.h"

#include <algorithm>
#include <limits>

#include "engine/actions/ActionCreate.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>([&](Sequence& a) { return a.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    setMembers(actions);
    // Summed in the order seek() walks the members, so their starts come out the same there.
    double total = 0.0;
    for (const ChildAction& member : members_) {
        total += member.duration();
    }
    return initWithTotal(total);
}

Sequence* Sequence::clone() const {
    auto copies = mapMembers(members_.begin(), members_.end(),
                             [](const ChildAction& member) { return member.get()->clone(); });
    return copies ? Sequence::create(*copies) : nullptr;
}

Sequence* Sequence::reverse() const {
    auto reversed = mapMembers(members_.rbegin(), members_.rend(),
                               [](const ChildAction& member) { return member.get()->reverse(); });
    return reversed ? Sequence::create(*reversed) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = kNone;
}

void Sequence::stop() {
    if (current_ != kNone) {
        members_[current_].stop();
    }
    ActionInterval::stop();
}

void Sequence::prefetch(int depth) const {
    const size_t running = current_ == kNone ? 0 : current_;
    prefetchMembers(depth, running, std::min(running + 1, members_.size()));
}

void Sequence::seek(double time) {
    if (members_.empty() || !target_) {
        return;
    }
    // On to the last member that has begun by `time`; zero-length members share their start with
    // the next one, so all of them are passed (each with its one update) on the way. A member's
    // callback may stop this sequence; then nothing more happens.
    while (current_ == kNone ||
           (current_ + 1 < members_.size() && nextStart_ <= time + kTimeEpsilon)) {
        if (current_ != kNone) {
            members_[current_].finish();
            if (!target_) {
                return;
            }
        }
        currentStart_ = current_ == kNone ? 0.0 : nextStart_;
        current_ = current_ == kNone ? 0 : current_ + 1;
        nextStart_ = current_ + 1 < members_.size() ? currentStart_ + members_[current_].duration()
                                                    : std::numeric_limits<double>::infinity();
        members_[current_].start(target_);
        if (!target_) {
            return;
        }
    }
    // Going back (an easing swinging below a member's start) keeps the running member.
    members_[current_].seek(time - currentStart_);
}

}  // namespace engine
