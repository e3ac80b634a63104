#include "libutil/git.hpp"

#include <gtest/gtest.h>

namespace kox {

#define TEST_PARSES_LINE(name, line, expectedKind, expectedTarget, expectedReference) \
    TEST(GitLsRemote, name) {                                                         \
        const auto res = git::parseLsRemoteLine(line);                                \
        ASSERT_TRUE(res.has_value());                                                 \
        ASSERT_EQ(res->kind, git::LsRemoteRefLine::Kind::expectedKind);               \
        ASSERT_EQ(res->target, expectedTarget);                                       \
        ASSERT_EQ(res->reference, expectedReference);                                 \
    }

TEST_PARSES_LINE(parseSymrefLineWithReference, "ref: refs/head/main\tHEAD", Symbolic, "refs/head/main", "HEAD")
TEST_PARSES_LINE(parseSymrefLineWithNoReference, "ref: refs/head/main", Symbolic, "refs/head/main", std::nullopt)
TEST_PARSES_LINE(parseObjectRefLine, "abc123\trefs/head/main", Object, "abc123", "refs/head/main")

}  // namespace kox
