#include "libutil/pool.hpp"

#include <gtest/gtest.h>

namespace kox {

struct TestResource {
    TestResource() {
        static int counter = 0;
        num = counter++;
    }

    int dummyValue = 1;
    bool good = true;
    int num;  ///< Tells one resource from another.
};

namespace {

const auto createResource = [] { return make_ref<TestResource>(); };
const auto isGood = [](const ref<TestResource>& r) { return r->good; };
const auto acceptAll = [](const ref<TestResource>&) { return true; };
const auto rejectAll = [](const ref<TestResource>&) { return false; };

}  // namespace

TEST(Pool, freshPoolHasZeroCountAndSpecifiedCapacity) {
    Pool<TestResource> pool(1, createResource, isGood);
    ASSERT_EQ(pool.count(), 0);
    ASSERT_EQ(pool.capacity(), 1);
}

TEST(Pool, freshPoolCanGetAResource) {
    Pool<TestResource> pool(1, createResource, isGood);
    ASSERT_EQ(pool.count(), 0);

    const TestResource r = *pool.get();
    ASSERT_EQ(pool.count(), 1);
    ASSERT_EQ(pool.capacity(), 1);
    ASSERT_EQ(r.dummyValue, 1);
    ASSERT_EQ(r.good, true);
}

TEST(Pool, capacityCanBeIncremented) {
    Pool<TestResource> pool(1, createResource, isGood);
    ASSERT_EQ(pool.capacity(), 1);
    pool.incCapacity();
    ASSERT_EQ(pool.capacity(), 2);
}

TEST(Pool, capacityCanBeDecremented) {
    Pool<TestResource> pool(1, createResource, isGood);
    ASSERT_EQ(pool.capacity(), 1);
    pool.decCapacity();
    ASSERT_EQ(pool.capacity(), 0);
}

TEST(Pool, flushBadDropsOutOfScopeResources) {
    Pool<TestResource> pool(1, createResource, rejectAll);
    {
        const auto h = pool.get();
        ASSERT_EQ(pool.count(), 1);
    }
    pool.flushBad();
    ASSERT_EQ(pool.count(), 0);
}

TEST(Pool, reuseResource) {
    Pool<TestResource> pool(1, createResource, acceptAll);
    const int counter = pool.get()->num;
    auto h = pool.get();
    ASSERT_EQ(h->num, counter);
}

TEST(Pool, badResourceIsNotReused) {
    Pool<TestResource> pool(1, createResource, rejectAll);
    const int counter = pool.get()->num;
    auto h = pool.get();
    ASSERT_NE(h->num, counter);
}

}  // namespace kox
