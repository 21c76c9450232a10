#pragma once

#include <cstddef>
#include <vector>

namespace engine::skeleton {

// The key times of one timeline, in order, and whether each key holds its value until the next
// ("stepped") instead of blending linearly towards it.
class Keyframes {
public:
    // Where a time falls: between key `index` and the next, `fraction` of the way.
    struct Span {
        size_t index = 0;
        float fraction = 0;
    };

    void add(float time, bool stepped);
    size_t size() const { return times_.size(); }
    float lastTime() const { return times_.empty() ? 0.0f : times_.back(); }
    size_t countAtOrBefore(double time) const;
    // Before the first key: the first key; from the last key on: the last key. Needs a key.
    Span locate(double time) const;

    static float lerp(const std::vector<float>& values, Span span);

private:
    std::vector<float> times_;
    std::vector<bool> stepped_;
};

}  // namespace engine::skeleton
