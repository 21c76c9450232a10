#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Entries in the order they were added, each belonging to a target, with each target's entries
// found without a search of the whole list. Taking an entry out leaves an empty slot, so a pass
// over the slots by index survives entries being added and taken out from inside it; compact()
// drops the empty slots once they are half the list, so adding and taking out stay cheap however
// many entries there are. `Entry` is movable and tests false once moved from.
template <class Entry>
class TargetedList {
public:
    using Id = uint64_t;
    using IdList = std::pmr::vector<Id>;

    struct Slot {
        Id id;
        const void* target;
        Entry entry;
    };

    Id add(const void* target, Entry entry) {
        const Id id = nextId_++;
        slots_.push_back(Slot{id, target, std::move(entry)});
        byTarget_[target].push_back(id);
        return id;
    }

    size_t size() const { return slots_.size(); }
    Slot& operator[](size_t index) { return slots_[index]; }
    const Slot& operator[](size_t index) const { return slots_[index]; }

    // The target's entries, in the order they were added; null when it has none.
    const IdList* idsOf(const void* target) const {
        auto it = byTarget_.find(target);
        return it == byTarget_.end() ? nullptr : &it->second;
    }
    // The entry of a live id.
    Entry& at(Id id) { return slots_[indexOf(id)].entry; }
    const Entry& at(Id id) const { return slots_[indexOf(id)].entry; }

    Entry take(Id id) {
        Slot& slot = slots_[indexOf(id)];
        auto it = byTarget_.find(slot.target);
        std::erase(it->second, id);
        if (it->second.empty()) {
            byTarget_.erase(it);
        }
        return release(slot);
    }
    // Takes out all the target's entries, in the order they were added.
    std::vector<Entry> takeTarget(const void* target) {
        std::vector<Entry> taken;
        auto it = byTarget_.find(target);
        if (it == byTarget_.end()) {
            return taken;
        }
        const IdList ids = std::move(it->second);
        byTarget_.erase(it);
        for (Id id : ids) {
            taken.push_back(release(slots_[indexOf(id)]));
        }
        return taken;
    }
    std::vector<Entry> takeAll() {
        std::vector<Entry> taken;
        for (Slot& slot : slots_) {
            if (slot.entry) {
                taken.push_back(release(slot));
            }
        }
        byTarget_.clear();
        return taken;
    }

    // Not while a pass over the slots is under way.
    void compact() {
        if (holes_ * 2 < slots_.size() || holes_ == 0) {
            return;
        }
        std::erase_if(slots_, [](const Slot& slot) { return !slot.entry; });
        holes_ = 0;
    }

private:
    // Ids grow along the list and compact() keeps the order, so a live id is found by halving.
    size_t indexOf(Id id) const {
        auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                                   [](const Slot& slot, Id wanted) { return slot.id < wanted; });
        return static_cast<size_t>(it - slots_.begin());
    }
    Entry release(Slot& slot) {
        ++holes_;
        return std::move(slot.entry);
    }

    std::vector<Slot> slots_;
    // The lookup lives in memory of its own: among the entries' actions and nodes, which a pass
    // reads every frame, it would be swept through the cache with them.
    std::pmr::unsynchronized_pool_resource lookupMemory_;
    std::pmr::unordered_map<const void*, IdList> byTarget_{&lookupMemory_};
    size_t holes_ = 0;
    Id nextId_ = 0;
};

}  // namespace engine
