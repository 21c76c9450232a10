#pragma once

#include <cstddef>
#include <vector>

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
    struct Entry;

    // Takes the matching actions out, then stops them.
    template <class Match>
    void removeWhere(Match match, bool firstOnly);
    void setTargetPaused(const Node* target, bool paused);
    // Drops removed entries, unless a frame is being stepped.
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
};

}  // namespace engine
