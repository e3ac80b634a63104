#include "libutil/hilite.hpp"

#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kox {
namespace {

/// The matches pattern by pattern, and so not in text order. They point into `text`.
std::vector<std::smatch> findAll(const std::string& text, std::initializer_list<const char*> patterns) {
    std::vector<std::smatch> matches;
    for (const char* pattern : patterns) {
        const std::regex regex(pattern);
        matches.insert(matches.end(), std::sregex_iterator(text.begin(), text.end(), regex), {});
    }
    return matches;
}

}  // namespace

TEST(hiliteMatches, noHighlight) {
    ASSERT_STREQ(hiliteMatches("Hello, world!", std::vector<std::smatch>(), "(", ")").c_str(), "Hello, world!");
}

TEST(hiliteMatches, simpleHighlight) {
    const std::string str = "Hello, world!";
    const auto matches = findAll(str, {"world"});
    ASSERT_STREQ(hiliteMatches(str, matches, "(", ")").c_str(), "Hello, (world)!");
}

TEST(hiliteMatches, multipleMatches) {
    const std::string str = "Hello, world, world, world, world, world, world, Hello!";
    const auto matches = findAll(str, {"world"});
    ASSERT_STREQ(hiliteMatches(str, matches, "(", ")").c_str(),
                 "Hello, (world), (world), (world), (world), (world), (world), Hello!");
}

TEST(hiliteMatches, overlappingMatches) {
    const std::string str = "world, Hello, world, Hello, world, Hello, world, Hello, world!";
    const auto v = findAll(str, {"Hello, world", "world, Hello"});
    ASSERT_STREQ(hiliteMatches(str, v, "(", ")").c_str(),
                 "(world, Hello, world, Hello, world, Hello, world, Hello, world)!");
}

TEST(hiliteMatches, complexOverlappingMatches) {
    const std::string str = "legacyPackages.x86_64-linux.git-crypt";
    const auto matches = findAll(str, {"t-cry", "ux\\.git-cry", "git-c", "pt"});
    ASSERT_STREQ(hiliteMatches(str, matches, "(", ")").c_str(), "legacyPackages.x86_64-lin(ux.git-crypt)");
}

}  // namespace kox
