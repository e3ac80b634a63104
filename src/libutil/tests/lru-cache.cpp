#include "libutil/lru-cache.hpp"

#include <string>

#include <gtest/gtest.h>

namespace kox {

using Cache = LRUCache<std::string, std::string>;

TEST(LRUCache, sizeOfEmptyCacheIsZero) {
    Cache c(10);
    ASSERT_EQ(c.size(), 0);
}

TEST(LRUCache, sizeOfSingleElementCacheIsOne) {
    Cache c(10);
    c.upsert("foo", "bar");
    ASSERT_EQ(c.size(), 1);
}

TEST(LRUCache, getFromEmptyCache) {
    Cache c(10);
    const auto val = c.get("x");
    ASSERT_EQ(val.has_value(), false);
}

TEST(LRUCache, getExistingValue) {
    Cache c(10);
    c.upsert("foo", "bar");
    const auto val = c.get("foo");
    ASSERT_EQ(val, "bar");
}

TEST(LRUCache, getNonExistingValueFromNonEmptyCache) {
    Cache c(10);
    c.upsert("foo", "bar");
    const auto val = c.get("another");
    ASSERT_EQ(val.has_value(), false);
}

TEST(LRUCache, upsertOnZeroCapacityCache) {
    Cache c(0);
    c.upsert("foo", "bar");
    const auto val = c.get("foo");
    ASSERT_EQ(val.has_value(), false);
}

TEST(LRUCache, updateExistingValue) {
    Cache c(1);
    c.upsert("foo", "bar");
    auto val = c.get("foo");
    ASSERT_EQ(val.value_or("error"), "bar");
    ASSERT_EQ(c.size(), 1);

    c.upsert("foo", "changed");
    val = c.get("foo");
    ASSERT_EQ(val.value_or("error"), "changed");
    ASSERT_EQ(c.size(), 1);
}

TEST(LRUCache, overwriteOldestWhenCapacityIsReached) {
    Cache c(3);
    c.upsert("one", "eins");
    c.upsert("two", "zwei");
    c.upsert("three", "drei");
    ASSERT_EQ(c.size(), 3);
    // Reading "one" leaves "two" as the least recently used.
    ASSERT_EQ(c.get("one").value_or("error"), "eins");

    c.upsert("another", "whatever");
    ASSERT_EQ(c.size(), 3);
    ASSERT_EQ(c.get("two").has_value(), false);
    ASSERT_EQ(c.get("another").value(), "whatever");
}

TEST(LRUCache, clearEmptyCache) {
    Cache c(10);
    c.clear();
    ASSERT_EQ(c.size(), 0);
}

TEST(LRUCache, clearNonEmptyCache) {
    Cache c(10);
    c.upsert("one", "eins");
    c.upsert("two", "zwei");
    c.upsert("three", "drei");
    ASSERT_EQ(c.size(), 3);
    c.clear();
    ASSERT_EQ(c.size(), 0);
}

TEST(LRUCache, eraseFromEmptyCache) {
    Cache c(10);
    ASSERT_EQ(c.erase("foo"), false);
    ASSERT_EQ(c.size(), 0);
}

TEST(LRUCache, eraseMissingFromNonEmptyCache) {
    Cache c(10);
    c.upsert("one", "eins");
    ASSERT_EQ(c.erase("foo"), false);
    ASSERT_EQ(c.size(), 1);
    ASSERT_EQ(c.get("one").value_or("error"), "eins");
}

TEST(LRUCache, eraseFromNonEmptyCache) {
    Cache c(10);
    c.upsert("one", "eins");
    ASSERT_EQ(c.erase("one"), true);
    ASSERT_EQ(c.size(), 0);
    ASSERT_EQ(c.get("one").value_or("empty"), "empty");
}

}  // namespace kox
