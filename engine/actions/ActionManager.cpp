#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

// One running action. A removed entry keeps its slot (action and target null) until the manager
// is not stepping, so indices stay valid while actions add and remove actions.
struct ActionManager::Entry {
    RefPtr<Action> action;
    RefPtr<Node> target;
    bool paused = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Targets released here may call back into this manager from their destructors.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "addAction needs an action and a target");
        return;
    }
    bool targetKnown = false;
    for (const Entry& entry : entries_) {
        if (entry.action == action) {
            ENGINE_ASSERT(false, "action is already running");
            return;
        }
        if (!targetKnown && entry.action && entry.target == target) {
            // A target is paused or not as a whole.
            paused = entry.paused;
            targetKnown = true;
        }
    }
    entries_.push_back(Entry{action, target, paused});
    action->startWithTarget(target);
}

template <class Match>
void ActionManager::removeWhere(Match match, bool firstOnly) {
    // Stopped only once the bookkeeping is done, as a stop may add or remove actions.
    std::vector<Entry> removed;
    for (Entry& entry : entries_) {
        if (!entry.action || !match(entry)) {
            continue;
        }
        // Moving out leaves the slot empty.
        removed.push_back(std::move(entry));
        if (firstOnly) {
            break;
        }
    }
    if (removed.empty()) {
        return;
    }
    compact();
    for (Entry& entry : removed) {
        entry.action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    removeWhere([action](const Entry& e) { return e.action == action; }, true);
}

void ActionManager::removeAllActions() {
    removeWhere([](const Entry&) { return true; }, false);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) {
        return;
    }
    removeWhere([target](const Entry& e) { return e.target == target; }, false);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeWhere([&](const Entry& e) { return e.target == target && e.action->getTag() == tag; },
                true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeWhere([&](const Entry& e) { return e.target == target && e.action->getTag() == tag; },
                false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& entry : entries_) {
        if (entry.action && entry.target.get() == target && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [target](const Entry& e) { return e.action && e.target.get() == target; });
}

size_t ActionManager::getNumberOfRunningActions() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Entry& e) { return static_cast<bool>(e.action); });
}

void ActionManager::setTargetPaused(const Node* target, bool paused) {
    for (Entry& entry : entries_) {
        if (entry.action && entry.target.get() == target) {
            entry.paused = paused;
        }
    }
}

void ActionManager::pauseTarget(Node* target) {
    setTargetPaused(target, true);
}

void ActionManager::resumeTarget(Node* target) {
    setTargetPaused(target, false);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    return std::any_of(entries_.begin(), entries_.end(), [target](const Entry& e) {
        return e.action && e.target.get() == target && e.paused;
    });
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions run during this frame take their first step in the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].action || entries_[i].paused) {
            continue;
        }
        // Both stay alive through the step even if the action removes its node or itself.
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target = entries_[i].target;
        action->step(dt);
        Entry& entry = entries_[i];
        if (entry.action == action.get() && action->isDone()) {
            entry.action.reset();
            entry.target.reset();
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.action; });
}

}  // namespace engine
