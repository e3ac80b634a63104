/*
 * Checks path handling both as pure text and against a real temporary directory with links, and
 * then the ordering and access rules of CanonPath. Failures of the system must surface as SysError
 * instead of passing for a plain "no".
 */
#include <string_view>
#include <tuple>

#include "libutil/canon-path.hpp"
#include "libutil/tests/current-directory.hpp"
#include "support.hpp"

namespace kox {
namespace {

TEST(Paths, containmentGoesByWholeComponents) {
    // A directory does not count as inside itself, and a trailing slash on either side changes
    // nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/foobar", "/foo", false}, {"/foo", "/foo", false}, {"/foo/", "/foo", false},
        {"/", "/", false},          {"/foo", "/", true},     {"/foo/bar", "/foo/", true},
    };
    for (const auto& [path, dir, inside] : cases)
        EXPECT_EQ(isInDir(path, dir), inside) << path << " in " << dir;
    EXPECT_FALSE(isDirOrInDir("/foobar", "/foo"));
}

TEST(Paths, absPathStartsFromTheGivenDirectory) {
    EXPECT_EQ(absPath("../b", "/x/y"), "/x/b");
    EXPECT_EQ(absPath("/a", "/x"), "/a");
    EXPECT_EQ(absPath("../../..", "/x"), "/");
    // A relative base is itself resolved against the current directory.
    EXPECT_EQ(absPath("b", "a"), absPath("a/b"));
}

TEST(Paths, symbolicLinksAreResolvedOnRequestOnly) {
    const TempDir dir;
    dir.write("a/b/file", "");
    std::filesystem::create_directory_symlink("a/b", dir / "link");
    std::filesystem::create_symlink("loop", dir / "loop");

    // Taken as text, `link/..` cancels out. When links are resolved, `link` becomes `a/b` and its
    // parent is `a`, which gives `a/x`.
    EXPECT_EQ(canonPath(dir / "link/../x"), dir / "x");
    EXPECT_EQ(canonPath(dir / "link/../x", true), dir / "a/x");
    EXPECT_THROW(canonPath(dir / "loop", true), SysError);
    EXPECT_THROW(pathExists(dir / "loop/x"), SysError);
    // The explicit length keeps the zero byte. Cut off there, the path would be `/`, which exists.
    EXPECT_THROW(pathExists(std::string("/\0x", 3)), SysError);
}

TEST(Paths, aLostCurrentDirectoryIsAFailureAndNoCrash) {
    const auto original = std::filesystem::current_path();
    {
        // The directory is removed at the end of this scope while it is still the current one.
        const TempDir dir;
        std::filesystem::current_path(dir / ".");
    }
    Path cwd;
    EXPECT_FALSE(readCurrentDirectory(cwd));
    EXPECT_THROW(absPath("x"), SysError);
    // The current directory belongs to the whole process, so later tests would inherit the loss.
    std::filesystem::current_path(original);
}

TEST(CanonPath, staysCanonical) {
    EXPECT_EQ(CanonPath("").abs(), "/");
    EXPECT_EQ(CanonPath("../a/./b/../c", CanonPath("/x/y")).abs(), "/x/a/c");
    for (const char* text : {"", ".", "..", "a/b"})
        EXPECT_THROW(CanonPath("/x") + text, Error) << text;
    EXPECT_THROW(CanonPath("/foobar").removePrefix(CanonPath("/foo")), Error);
}

TEST(CanonPath, theSeparatorSortsJustBeforeTheZeroByte) {
    using namespace std::string_view_literals;
    const CanonPath withZero("/a\0b"sv);
    // The order runs from \xff through the separator and the zero byte to \x01.
    EXPECT_TRUE(CanonPath("/a\xffz") < CanonPath("/a/b"));
    EXPECT_TRUE(CanonPath("/a/b") < withZero);
    EXPECT_TRUE(withZero < CanonPath("/a\x01"));

    EXPECT_FALSE(CanonPath("/a/b").isAllowed({withZero}));
    EXPECT_TRUE(CanonPath("/a").isAllowed({CanonPath("/a\0"sv), CanonPath("/a/b")}));
}

TEST(CanonPath, isAllowedSeesPastNamesThatSortBeforeTheSeparator) {
    ASSERT_TRUE(CanonPath("/aé") < CanonPath("/a/b"));
    // `/aé` sorts between `/a` and `/a/b`, so a search that looked only at the first entry after
    // `/a` would miss the one beneath it.
    EXPECT_TRUE(CanonPath("/a").isAllowed({CanonPath("/aé"), CanonPath("/a/b")}));
    EXPECT_TRUE(CanonPath("/a").isAllowed({CanonPath("/a/é")}));
    // Here `/aé` is the entry just before `/a/b`, although the one that allows it is `/a`.
    EXPECT_TRUE(CanonPath("/a/b").isAllowed({CanonPath("/a"), CanonPath("/aé")}));
    EXPECT_FALSE(CanonPath("/a").isAllowed({CanonPath("/aé")}));
    EXPECT_FALSE(CanonPath("/").isAllowed({}));
}

}  // namespace
}  // namespace kox
