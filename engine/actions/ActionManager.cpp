#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A pass over many nodes would wait on memory for each action, node and link in turn. The entry
// furthest ahead has its action and node asked for; each nearer one, a link deeper in its action.
// A couple of thousand actions and their nodes stay in the core's own cache, where asking ahead
// only costs.
constexpr size_t kPrefetchSpacing = 8;
constexpr int kPrefetchDepth = 3;
constexpr size_t kPrefetchFrom = 2048;

}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    // Targets released here may call back into this manager from their destructors.
    ids_.clear();
    std::vector<Entry> entries = entries_.takeAll();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "addAction needs an action and a target");
        return;
    }
    if (ids_.contains(action)) {
        ENGINE_ASSERT(false, "action is already running");
        return;
    }
    if (const IdList* ids = entries_.idsOf(target)) {
        // A target is paused or not as a whole.
        paused = entries_.at(ids->front()).paused;
    }
    ids_.emplace(action, entries_.add(target, Entry{action, target, paused}));
    action->startWithTarget(target);
}

void ActionManager::stopTaken(std::vector<Entry> taken) {
    for (const Entry& entry : taken) {
        ids_.erase(entry.action.get());
    }
    if (!updating_) {
        entries_.compact();
    }
    for (const Entry& entry : taken) {
        entry.action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    auto it = ids_.find(action);
    if (it == ids_.end()) {
        return;
    }
    std::vector<Entry> taken;
    taken.push_back(entries_.take(it->second));
    stopTaken(std::move(taken));
}

void ActionManager::removeAllActions() {
    stopTaken(entries_.takeAll());
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    stopTaken(entries_.takeTarget(target));
}

void ActionManager::removeByTag(int tag, const Node* target, bool firstOnly) {
    std::vector<Id> matching;
    if (const IdList* ids = entries_.idsOf(target)) {
        for (Id id : *ids) {
            if (entries_.at(id).action->getTag() == tag) {
                matching.push_back(id);
                if (firstOnly) {
                    break;
                }
            }
        }
    }
    std::vector<Entry> taken;
    for (Id id : matching) {
        taken.push_back(entries_.take(id));
    }
    stopTaken(std::move(taken));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeByTag(tag, target, true);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    removeByTag(tag, target, false);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const IdList* ids = entries_.idsOf(target)) {
        for (Id id : *ids) {
            Action* action = entries_.at(id).action.get();
            if (action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const IdList* ids = entries_.idsOf(target);
    return ids ? ids->size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return ids_.size();
}

void ActionManager::setTargetPaused(const Node* target, bool paused) {
    if (const IdList* ids = entries_.idsOf(target)) {
        for (Id id : *ids) {
            entries_.at(id).paused = paused;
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
    const IdList* ids = entries_.idsOf(target);
    return ids && entries_.at(ids->front()).paused;
}

void ActionManager::prefetchAhead(size_t index, size_t count) const {
    const size_t furthest = index + kPrefetchSpacing * (kPrefetchDepth + 1);
    if (furthest < count && entries_[furthest].entry) {
        Action::prefetchObject(entries_[furthest].entry.action.get());
        prefetchMemory(entries_[furthest].entry.target.get(), sizeof(Node));
    }
    for (int depth = 0; depth < kPrefetchDepth; ++depth) {
        const size_t ahead = index + kPrefetchSpacing * static_cast<size_t>(kPrefetchDepth - depth);
        if (ahead < count && entries_[ahead].entry) {
            entries_[ahead].entry.action->prefetch(depth);
        }
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions run during this frame take their first step in the next one.
    const size_t count = entries_.size();
    const bool prefetching = count >= kPrefetchFrom;
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].entry || entries_[i].entry.paused) {
            continue;
        }
        if (prefetching) {
            prefetchAhead(i, count);
        }
        // Both stay alive through the step even if the action removes its node or itself.
        const Id id = entries_[i].id;
        RefPtr<Action> action = entries_[i].entry.action;
        RefPtr<Node> target = entries_[i].entry.target;
        action->step(dt);
        if (entries_[i].entry.action == action.get() && action->isDone()) {
            ids_.erase(action.get());
            entries_.take(id);
            action->stop();
        }
    }
    updating_ = false;
    entries_.compact();
}

}  // namespace engine
