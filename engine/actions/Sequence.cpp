#include "engine/actions/Sequence.h"

#include "engine/actions/ActionCreate.h"

namespace engine {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAction<Sequence>([&](Sequence& a) { return a.initWithActions(actions); });
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    starts_.clear();
    total_ = 0.0;
    for (FiniteTimeAction* action : actions) {
        // As in the variadic form, a null ends the list.
        if (!action) {
            break;
        }
        members_.emplace_back(action);
        starts_.push_back(total_);
        total_ += members_.back().duration();
    }
    return ActionInterval::initWithDuration(static_cast<float>(total_));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const ChildAction& member : members_) {
        FiniteTimeAction* copy = member.get()->clone();
        if (!copy) {
            return nullptr;
        }
        copies.push_back(copy);
    }
    return Sequence::create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        FiniteTimeAction* back = it->get()->reverse();
        if (!back) {
            return nullptr;
        }
        reversed.push_back(back);
    }
    return Sequence::create(reversed);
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

void Sequence::update(float t) {
    seek(static_cast<double>(t) * total_);
}

void Sequence::seek(double time) {
    if (members_.empty() || !target_) {
        return;
    }
    // The last member that has begun by `time`; zero-length members share their start with the
    // next one, so all of them are passed (each with its one update) on the way.
    size_t reached = 0;
    while (reached + 1 < members_.size() && starts_[reached + 1] <= time + kTimeEpsilon) {
        ++reached;
    }

    // A member's callback may stop this sequence; then nothing more happens.
    while (current_ == kNone || current_ < reached) {
        if (current_ != kNone) {
            members_[current_].finish();
            if (!target_) {
                return;
            }
        }
        current_ = current_ == kNone ? 0 : current_ + 1;
        members_[current_].start(target_);
        if (!target_) {
            return;
        }
    }
    // Going back (an easing swinging below a member's start) keeps the running member.
    members_[current_].seek(time - starts_[current_]);
}

}  // namespace engine
