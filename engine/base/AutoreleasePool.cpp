/*
 * Collects object pointers and later releases each once per time it was added; an object added
 * twice is released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    // A release may destroy objects that autorelease more; drain until empty.
    while (!objects_.empty()) {
        // Releasing may call addObject(), which could reallocate objects_ during the loop.
        // Swapping leaves new arrivals for the next round; contains() and size() do not see the
        // batch being released.
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* object : batch) {
            object->release();
        }
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
