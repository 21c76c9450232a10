#include "engine/actions/ActionManager.h"

#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// A pass over many nodes would otherwise wait on memory for each action and node in turn: the
// entries this far ahead are asked for early. Most actions fit in two cache lines.
constexpr size_t kFetchAhead = 8;
constexpr size_t kActionBytes = 128;
constexpr size_t kCacheLine = 64;

void fetchAhead(const void* object, size_t bytes) {
    const char* start = static_cast<const char*>(object);
    for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
        __builtin_prefetch(start + offset);
    }
}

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
    if (const std::vector<Id>* ids = entries_.idsOf(target)) {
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
    if (const std::vector<Id>* ids = entries_.idsOf(target)) {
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
    if (const std::vector<Id>* ids = entries_.idsOf(target)) {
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
    const std::vector<Id>* ids = entries_.idsOf(target);
    return ids ? ids->size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    return ids_.size();
}

void ActionManager::setTargetPaused(const Node* target, bool paused) {
    if (const std::vector<Id>* ids = entries_.idsOf(target)) {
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
    const std::vector<Id>* ids = entries_.idsOf(target);
    return ids && entries_.at(ids->front()).paused;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions run during this frame take their first step in the next one.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].entry || entries_[i].entry.paused) {
            continue;
        }
        if (i + kFetchAhead < count) {
            const Entry& ahead = entries_[i + kFetchAhead].entry;
            fetchAhead(ahead.action.get(), kActionBytes);
            fetchAhead(ahead.target.get(), sizeof(Node));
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
