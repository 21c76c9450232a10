/*
 * Checks the two helpers that create an object, initialise it and hand it to the autorelease pool.
 * On success the pool holds the object's only reference until it is cleared; on failure the object
 * is deleted at once and the caller gets null. A test class counts its destructions, and the
 * global count of live objects confirms that nothing is left over.
 */
#include "engine/base/Create.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

namespace engine {
namespace {

// Counts its own destruction, so a test can see when the pool or a failed init lets it go.
class Counted : public Ref {
public:
    static inline int destroyed = 0;

    ~Counted() override { ++destroyed; }
    // Returns what it is told, so that a test can choose success or failure.
    bool init(bool ok) {
        initCalls_ += 1;
        return ok;
    }
    bool initNamed(int value, bool ok) {
        value_ = value;
        return ok;
    }
    int initCalls() const { return initCalls_; }
    int value() const { return value_; }

private:
    int initCalls_ = 0;
    int value_ = 0;
};

class CreateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool is cleared before the counter is reset, since clearing can itself destroy
        // counted objects.
        AutoreleasePool::getInstance().clear();
        Counted::destroyed = 0;
    }
    void TearDown() override { AutoreleasePool::getInstance().clear(); }
};

TEST_F(CreateTest, SuccessAutoreleasesOnceAndTheDrainDestroys) {
    const long live = Ref::liveObjectCount();
    Counted* byInit = createAutoreleased<Counted>(true);
    Counted* byCallable =
        createAutoreleasedWith<Counted>([](Counted& c) { return c.initNamed(42, true); });
    ASSERT_NE(byInit, nullptr);
    ASSERT_NE(byCallable, nullptr);
    EXPECT_EQ(byInit->initCalls(), 1);
    EXPECT_EQ(byCallable->value(), 42);
    for (const Counted* object : {byInit, byCallable}) {
        EXPECT_EQ(object->getReferenceCount(), 1u);
        EXPECT_TRUE(AutoreleasePool::getInstance().contains(object));
    }
    EXPECT_EQ(Ref::liveObjectCount(), live + 2);
    // Both pointers dangle after this, so their state is checked above.
    AutoreleasePool::getInstance().clear();
    EXPECT_EQ(Counted::destroyed, 2);
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

TEST_F(CreateTest, FailedInitYieldsNullAndDeletesAtOnce) {
    const long live = Ref::liveObjectCount();
    EXPECT_EQ(createAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(createAutoreleasedWith<Counted>([](Counted& c) { return c.initNamed(1, false); }),
              nullptr);
    EXPECT_EQ(Counted::destroyed, 2);
    // An empty pool shows that the failed objects were never put in it.
    EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
    EXPECT_EQ(Ref::liveObjectCount(), live);
}

}  // namespace
}  // namespace engine
