#include "libutil/canon-path.hpp"

#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace kox {
namespace {

using Components = std::vector<std::string_view>;

Components componentsOf(const CanonPath& p) {
    Components components;
    for (const auto component : p)
        components.push_back(component);
    return components;
}

}  // namespace

TEST(CanonPath, basic) {
    {
        const CanonPath p("/");
        ASSERT_EQ(p.abs(), "/");
        ASSERT_EQ(p.rel(), "");
        ASSERT_EQ(p.baseName(), std::nullopt);
        ASSERT_EQ(p.dirOf(), std::nullopt);
        ASSERT_FALSE(p.parent());
    }
    {
        const CanonPath p("/foo//");
        ASSERT_EQ(p.abs(), "/foo");
        ASSERT_EQ(p.rel(), "foo");
        ASSERT_EQ(p.baseName().value(), "foo");
        ASSERT_EQ(p.dirOf().value(), "");
        ASSERT_EQ(p.parent().value().abs(), "/");
    }
    {
        const CanonPath p("foo/bar");
        ASSERT_EQ(p.abs(), "/foo/bar");
        ASSERT_EQ(p.rel(), "foo/bar");
        ASSERT_EQ(p.baseName().value(), "bar");
        ASSERT_EQ(p.dirOf().value(), "/foo");
        ASSERT_EQ(p.parent().value().abs(), "/foo");
    }
    {
        const CanonPath p("foo//bar/");
        ASSERT_EQ(p.abs(), "/foo/bar");
        ASSERT_EQ(p.rel(), "foo/bar");
        ASSERT_EQ(p.baseName().value(), "bar");
        ASSERT_EQ(p.dirOf().value(), "/foo");
    }
}

TEST(CanonPath, pop) {
    CanonPath p("foo/bar/x");
    ASSERT_EQ(p.abs(), "/foo/bar/x");
    p.pop();
    ASSERT_EQ(p.abs(), "/foo/bar");
    p.pop();
    ASSERT_EQ(p.abs(), "/foo");
    p.pop();
    ASSERT_EQ(p.abs(), "/");
}

TEST(CanonPath, removePrefix) {
    const CanonPath p1("foo/bar");
    const CanonPath p2("foo/bar/a/b/c");
    ASSERT_EQ(p2.removePrefix(p1).abs(), "/a/b/c");
    ASSERT_EQ(p1.removePrefix(p1).abs(), "/");
    ASSERT_EQ(p1.removePrefix(CanonPath("/")).abs(), "/foo/bar");
}

TEST(CanonPath, iter) {
    ASSERT_EQ(componentsOf(CanonPath("a//foo/bar//")), Components({"a", "foo", "bar"}));
    ASSERT_EQ(componentsOf(CanonPath("/")), Components());
}

TEST(CanonPath, concat) {
    ASSERT_EQ((CanonPath("a//foo/bar//") + CanonPath("xyzzy/bla")).abs(), "/a/foo/bar/xyzzy/bla");
    ASSERT_EQ((CanonPath("/") + CanonPath("/a/b")).abs(), "/a/b");
    ASSERT_EQ((CanonPath("/a/b") + CanonPath("/")).abs(), "/a/b");
    ASSERT_EQ((CanonPath("/foo/bar") + "x").abs(), "/foo/bar/x");
    ASSERT_EQ((CanonPath("/") + "foo" + "bar").abs(), "/foo/bar");
}

TEST(CanonPath, within) {
    ASSERT_TRUE(CanonPath("foo").isWithin(CanonPath("foo")));
    ASSERT_FALSE(CanonPath("foo").isWithin(CanonPath("bar")));
    ASSERT_FALSE(CanonPath("foo").isWithin(CanonPath("fo")));
    ASSERT_TRUE(CanonPath("foo/bar").isWithin(CanonPath("foo")));
    ASSERT_FALSE(CanonPath("foo").isWithin(CanonPath("foo/bar")));
    ASSERT_TRUE(CanonPath("/foo/bar/default.kox").isWithin(CanonPath("/")));
    ASSERT_TRUE(CanonPath("/").isWithin(CanonPath("/")));
}

TEST(CanonPath, sort) {
    ASSERT_FALSE(CanonPath("foo") < CanonPath("foo"));
    ASSERT_TRUE(CanonPath("foo") < CanonPath("foo/bar"));
    ASSERT_TRUE(CanonPath("foo/bar") < CanonPath("foo!"));
    ASSERT_FALSE(CanonPath("foo!") < CanonPath("foo"));
    ASSERT_TRUE(CanonPath("foo") < CanonPath("foo!"));
}

TEST(CanonPath, allowed) {
    const std::set<CanonPath> allowed = {CanonPath("foo/bar"), CanonPath("foo!"), CanonPath("xyzzy"),
                                         CanonPath("a/b/c")};

    ASSERT_TRUE(CanonPath("foo/bar").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("foo/bar/bla").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("foo").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("bar").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("bar/a").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("a").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("a/b").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("a/b/c").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("a/b/c/d").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("a/b/c/d/e").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("a/b/a").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("a/b/d").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("aaa").isAllowed(allowed));
    ASSERT_FALSE(CanonPath("zzz").isAllowed(allowed));
    ASSERT_TRUE(CanonPath("/").isAllowed(allowed));
}

}  // namespace kox
