/*
 * Keeps a process-wide tally of live objects through the constructor and destructor, deletes an
 * object once its last reference goes, and hands autoreleased objects to the pool.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
long gLiveObjects = 0;
}

Ref::Ref() {
    ++gLiveObjects;
}

Ref::~Ref() {
    --gLiveObjects;
}

void Ref::releaseLast() {
    ENGINE_ASSERT(referenceCount_ > 0, "release of a dead object");
    if (--referenceCount_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

long Ref::liveObjectCount() {
    return gLiveObjects;
}

}  // namespace engine
