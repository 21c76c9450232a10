#pragma once

#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/TargetedList.h"

namespace engine {

class Action;
class Node;

// Steps every running action once per frame, in the order they were added. Actions of a paused
// target (a node that is not running) wait. The manager holds each action and its target until
// the action finishes or is removed; removing an action stops it.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    // One running action. A target's actions are all paused or all running.
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool paused = false;
        explicit operator bool() const { return static_cast<bool>(action); }
    };
    using Id = TargetedList<Entry>::Id;
    using IdList = TargetedList<Entry>::IdList;

    // Takes out the target's actions with the tag (the first of them, or all).
    void removeByTag(int tag, const Node* target, bool firstOnly);
    // Forgets the taken entries, then stops them: a stop may add or remove actions.
    void stopTaken(std::vector<Entry> taken);
    void setTargetPaused(const Node* target, bool paused);
    // Asks memory for the entries a few steps ahead of `index` (see Action::prefetch).
    void prefetchAhead(size_t index, size_t count) const;

    TargetedList<Entry> entries_;
    // Kept apart from the actions, like the list's own lookup.
    std::pmr::unsynchronized_pool_resource idMemory_;
    std::pmr::unordered_map<const Action*, Id> ids_{&idMemory_};
    bool updating_ = false;
};

}  // namespace engine
