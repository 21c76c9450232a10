#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over by `autorelease()`; each loses one reference when the pool is drained at the
// end of a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
