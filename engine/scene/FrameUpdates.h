#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

class Node;

// The per-frame updates, at most one per node: by priority (< 0, 0, > 0), equal priorities in the
// order they were scheduled. A removed update leaves an empty place until no pass is under way,
// and one scheduled during a pass waits for its end, so a pass survives updates that schedule and
// remove updates.
class FrameUpdates {
public:
    // Nothing changes when the target already has an update of this priority; otherwise its
    // update moves to the end of the priority. `deferred`: a pass is under way.
    void schedule(Node* target, int priority, bool deferred);
    void remove(const void* target);
    void removeAll();
    // Calls update(dt) on every target that is not paused.
    void run(float dt, const std::unordered_set<const void*>& paused);
    // After a pass: adds the updates scheduled during it and drops the empty places.
    void joinPending();

private:
    struct Bucket {
        std::vector<Node*> targets;
        size_t holes = 0;
    };
    struct Place {
        int priority;
        size_t index;
        bool pending;
    };

    void append(int priority, Node* target);
    // Drops a bucket's empty places once they are half of it.
    void compactIfSparse(Bucket& bucket);

    std::map<int, Bucket> buckets_;
    // Scheduled during a pass, in order; a removed one is null.
    std::vector<std::pair<int, Node*>> pending_;
    std::unordered_map<const void*, Place> places_;
};

}  // namespace engine
