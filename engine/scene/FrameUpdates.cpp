/*
 * Keeps the per-node updates in priority buckets and calls them in ascending order. A side table
 * maps each target to its bucket or pending slot, so removal is a lookup that nulls the slot
 * without shifting others. Updates scheduled during a pass wait in a pending list, and joinPending
 * must follow the pass to move them into the buckets.
 */
#include "engine/scene/FrameUpdates.h"

#include <algorithm>
#include <iterator>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

void FrameUpdates::schedule(Node* target, int priority, bool deferred) {
    if (auto it = places_.find(target); it != places_.end()) {
        if (it->second.priority == priority) {
            return;
        }
        remove(target);
    }
    if (deferred) {
        places_[target] = Place{priority, pending_.size(), true};
        pending_.emplace_back(priority, target);
    } else {
        append(priority, target);
    }
}

void FrameUpdates::append(int priority, Node* target) {
    Bucket& bucket = buckets_[priority];
    // Compaction renumbers the bucket, so it has to come before the new index is taken from its
    // size.
    compactIfSparse(bucket);
    places_[target] = Place{priority, bucket.targets.size(), false};
    bucket.targets.push_back(target);
}

void FrameUpdates::remove(const void* target) {
    auto it = places_.find(target);
    if (it == places_.end()) {
        return;
    }
    const Place place = it->second;
    places_.erase(it);
    if (place.pending) {
        // Nulled, not erased, so the indices of later pending entries stay right.
        pending_[place.index].second = nullptr;
        return;
    }
    Bucket& bucket = buckets_.at(place.priority);
    bucket.targets[place.index] = nullptr;
    ++bucket.holes;
}

void FrameUpdates::removeAll() {
    for (auto& [priority, bucket] : buckets_) {
        std::fill(bucket.targets.begin(), bucket.targets.end(), nullptr);
        bucket.holes = bucket.targets.size();
    }
    pending_.clear();
    places_.clear();
}

void FrameUpdates::run(float dt, const std::unordered_set<const void*>& paused) {
    // Nothing is added to the buckets during the pass, so the indices hold.
    for (auto& [priority, bucket] : buckets_) {
        for (size_t i = 0; i < bucket.targets.size(); ++i) {
            Node* target = bucket.targets[i];
            if (target == nullptr || paused.contains(target)) {
                continue;
            }
            // An update may release the last reference to its own node.
            RefPtr<Node> keepAlive(target);
            target->update(dt);
        }
    }
}

void FrameUpdates::joinPending() {
    std::vector<std::pair<int, Node*>> pending;
    pending.swap(pending_);
    for (const auto& [priority, target] : pending) {
        if (target != nullptr) {
            append(priority, target);
        }
    }
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        compactIfSparse(it->second);
        it = it->second.targets.empty() ? buckets_.erase(it) : std::next(it);
    }
}

void FrameUpdates::compactIfSparse(Bucket& bucket) {
    // One hole in three stays (2 < 3); two holes in four trigger compaction (4 is not below 4).
    if (bucket.holes == 0 || bucket.holes * 2 < bucket.targets.size()) {
        return;
    }
    std::erase(bucket.targets, nullptr);
    bucket.holes = 0;
    for (size_t i = 0; i < bucket.targets.size(); ++i) {
        places_[bucket.targets[i]].index = i;
    }
}

}  // namespace engine
