#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gmock/gmock.h>

#include "libutil/chunked-vector.hpp"
#include "libutil/lru-cache.hpp"
#include "libutil/ref.hpp"

namespace kox {
namespace {

using testing::ElementsAre;

TEST(Ref, refusesNull) {
    const auto refusal = testing::ThrowsMessage<std::invalid_argument>("null pointer cast to ref");
    EXPECT_THAT([] { return ref<int>(std::shared_ptr<int>()); }, refusal);
    EXPECT_THAT([] { return ref<int>(static_cast<int*>(nullptr)); }, refusal);
}

TEST(Ref, keepsItsObjectWhenMovedFrom) {
    auto source = make_ref<int>(7);
    const auto target = std::move(source);
    EXPECT_TRUE(source == target);
    EXPECT_EQ(*source, 7);
}

static_assert(!std::is_copy_constructible_v<LRUCache<int, int>> && !std::is_copy_assignable_v<LRUCache<int, int>>);

TEST(LRUCache, replacingRefreshesAnEntryAndEvictsNothing) {
    LRUCache<int, int> cache(2);
    cache.upsert(1, 10);
    cache.upsert(2, 20);
    cache.upsert(2, 21);
    EXPECT_EQ(cache.size(), 2);

    cache.upsert(1, 11);
    cache.upsert(3, 30);
    EXPECT_EQ(cache.get(1), 11);
    EXPECT_EQ(cache.get(2), std::nullopt);
}

TEST(LRUCache, forgetsItsOrderWhenCleared) {
    LRUCache<int, int> cache(2);
    cache.upsert(1, 10);
    cache.upsert(2, 20);
    cache.clear();

    // Two evictions, since a stale order can get the first right by chance.
    for (const int key : {3, 4, 5, 6})
        cache.upsert(key, key * 10);
    EXPECT_EQ(cache.size(), 2);
    EXPECT_EQ(cache.get(5), 50);
    EXPECT_EQ(cache.get(6), 60);
}

TEST(LRUCache, keepsItsOrderWhenMoved) {
    auto source = std::make_unique<LRUCache<int, int>>(2);
    source->upsert(1, 10);
    source->upsert(2, 20);
    auto cache = std::move(*source);
    source.reset();

    cache.upsert(3, 30);
    EXPECT_EQ(cache.get(1), std::nullopt);
    EXPECT_EQ(cache.get(2), 20);
}

static_assert(!std::is_copy_constructible_v<ChunkedVector<int, 2>> &&
              !std::is_copy_assignable_v<ChunkedVector<int, 2>>);

TEST(ChunkedVector, elementsStayWhereTheyAre) {
    ChunkedVector<int, 2> v(1);
    const int* first = &v.add(0).first;
    for (int i = 1; i < 100; ++i)
        v.add(i);
    EXPECT_EQ(&v[0], first);
}

TEST(ChunkedVector, keepsItsAddressesWhenMovedAwayAndBack) {
    ChunkedVector<int, 2> v(1);
    const int* first = &v.add(0).first;

    auto moved = std::move(v);
    EXPECT_EQ(moved.add(1).second, 1);
    EXPECT_EQ(&moved[0], first);

    v = std::move(moved);
    EXPECT_EQ(v.add(2).second, 2);
    EXPECT_EQ(&v[0], first);
}

TEST(ChunkedVector, aFailedAddLeavesItAsItWas) {
    struct Fragile {
        explicit Fragile(int number) : number(number) {}
        Fragile(Fragile&& other) : number(other.number) {
            if (number < 0) throw std::runtime_error("broke while moving");
        }
        int number;
    };

    // The failures fall both inside a chunk and where a new one is due.
    ChunkedVector<Fragile, 2> v(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_THROW(v.add(Fragile(-1)), std::runtime_error);
        ASSERT_EQ(v.size(), i);
        ASSERT_EQ(v.add(Fragile(i)).second, i);
        EXPECT_EQ(v[i].number, i);
    }

    std::vector<int> visited;
    v.forEach([&](const Fragile& element) { visited.push_back(element.number); });
    EXPECT_THAT(visited, ElementsAre(0, 1, 2, 3, 4));
}

}  // namespace
}  // namespace kox
