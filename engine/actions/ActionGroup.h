#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ChildAction.h"

namespace engine {

// The arguments of a variadic create as a list: create(a, b, nullptr).
template <class... More>
std::vector<FiniteTimeAction*> actionList(FiniteTimeAction* first, More... more) {
    static_assert((std::is_convertible_v<More, FiniteTimeAction*> && ...),
                  "a sequence or a spawn holds finite-time actions");
    return {first, static_cast<FiniteTimeAction*>(more)...};
}

// Base of the actions made of a list of members (Sequence, Spawn). The whole length is kept in
// double precision, and update() hands the time on to seek().
class ActionGroup : public ActionInterval {
public:
    void update(float t) override;

protected:
    // Action::prefetch for the members from `first` to `last` (those that step next); depth 0 is
    // the list of members.
    void prefetchMembers(int depth, size_t first, size_t last) const;

    // Takes the members up to the first null, as the variadic create does.
    void setMembers(const std::vector<FiniteTimeAction*>& actions);
    bool initWithTotal(double total);

    // `make(member)` for each member from `begin` to `end`; nothing when one of them yields null.
    template <class Iterator, class Make>
    static std::optional<std::vector<FiniteTimeAction*>> mapMembers(Iterator begin, Iterator end,
                                                                    Make make) {
        std::vector<FiniteTimeAction*> made;
        for (Iterator it = begin; it != end; ++it) {
            FiniteTimeAction* action = make(*it);
            if (!action) {
                return std::nullopt;
            }
            made.push_back(action);
        }
        return made;
    }

    std::vector<ChildAction> members_;
    double total_ = 0.0;
};

}  // namespace engine
