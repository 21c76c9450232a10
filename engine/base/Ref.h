#pragma once

namespace engine {

// Intrusive reference count. A new object starts at 1; `create()` factories hand it to the
// autorelease pool, which drops that reference at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline, since every handle copy in a frame's step takes and drops a reference; only the
    // last release leaves the header.
    void retain() { ++referenceCount_; }
    void release() {
        if (referenceCount_ > 1) {
            --referenceCount_;
        } else {
            releaseLast();
        }
    }
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

    // Live engine objects, for leak checks in tests.
    static long liveObjectCount();

protected:
    Ref();

private:
    void releaseLast();

    unsigned int referenceCount_ = 1;
};

}  // namespace engine
