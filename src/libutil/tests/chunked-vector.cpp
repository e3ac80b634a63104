#include "libutil/chunked-vector.hpp"

#include <gtest/gtest.h>

namespace kox {
namespace {

void checkAddedElementsAreFound(ChunkedVector<int, 2>& v) {
    for (int i = 1; i < 20; ++i) {
        const auto [i2, idx] = v.add(i);
        const int& i3 = v[idx];
        ASSERT_EQ(i, i2);
        ASSERT_EQ(&i2, &i3);
    }
}

}  // namespace

TEST(ChunkedVector, InitEmpty) {
    const ChunkedVector<int, 2> v(100);
    ASSERT_EQ(v.size(), 0);
}

TEST(ChunkedVector, GrowsCorrectly) {
    ChunkedVector<int, 2> v(100);
    for (int i = 1; i < 20; ++i) {
        v.add(i);
        ASSERT_EQ(v.size(), i);
    }
}

TEST(ChunkedVector, AddAndGet) {
    ChunkedVector<int, 2> v(100);
    checkAddedElementsAreFound(v);
}

TEST(ChunkedVector, ForEach) {
    ChunkedVector<int, 2> v(100);
    for (int i = 1; i < 20; ++i)
        v.add(i);

    int count = 0;
    v.forEach([&count](int) { ++count; });
    ASSERT_EQ(count, v.size());
}

TEST(ChunkedVector, OverflowOK) {
    // The elements need ten chunks.
    ChunkedVector<int, 2> v(2);
    checkAddedElementsAreFound(v);
}

}  // namespace kox
