#include "libutil/suggestions.hpp"

#include <string>

#include <gtest/gtest.h>

namespace kox {

struct LevenshteinDistanceParam {
    std::string s1;
    std::string s2;
    int distance;
};

/// Without it googletest would list each row as the bytes of its strings, addresses included.
void PrintTo(const LevenshteinDistanceParam& row, std::ostream* os) {
    *os << '"' << row.s1 << "\", \"" << row.s2 << "\", " << row.distance;
}

class LevenshteinDistanceTest : public testing::TestWithParam<LevenshteinDistanceParam> {};

TEST_P(LevenshteinDistanceTest, CorrectlyComputed) {
    const auto params = GetParam();
    ASSERT_EQ(levenshteinDistance(params.s1, params.s2), params.distance);
    ASSERT_EQ(levenshteinDistance(params.s2, params.s1), params.distance);
}

INSTANTIATE_TEST_SUITE_P(LevenshteinDistance, LevenshteinDistanceTest,
                         testing::Values(LevenshteinDistanceParam{"foo", "foo", 0},
                                         LevenshteinDistanceParam{"foo", "", 3}, LevenshteinDistanceParam{"", "", 0},
                                         LevenshteinDistanceParam{"foo", "fo", 1},
                                         LevenshteinDistanceParam{"foo", "oo", 1},
                                         LevenshteinDistanceParam{"foo", "fao", 1},
                                         LevenshteinDistanceParam{"foo", "abc", 3}));

TEST(Suggestions, Trim) {
    const auto suggestions = Suggestions::bestMatches({"foooo", "bar", "fo", "gao"}, "foo");

    const auto onlyOne = suggestions.trim(1, 2);
    ASSERT_EQ(onlyOne.suggestions.size(), 1);
    ASSERT_TRUE(onlyOne.suggestions.begin()->suggestion == "fo");

    const auto closest = suggestions.trim(999, 2);
    ASSERT_EQ(closest.suggestions.size(), 3);
}

}  // namespace kox
