// The path and string functions of util.hpp.

#include <array>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "libutil/tests/current-directory.hpp"
#include "libutil/util.hpp"

namespace kox {

TEST(absPath, doesntChangeRoot) {
    const auto p = absPath("/");
    ASSERT_EQ(p, "/");
}

TEST(absPath, turnsEmptyPathIntoCWD) {
    const auto p = absPath("");
    Path cwd;
    ASSERT_TRUE(readCurrentDirectory(cwd));
    ASSERT_EQ(p, cwd);
}

TEST(absPath, usesOptionalBasePathWhenGiven) {
    Path cwd;
    ASSERT_TRUE(readCurrentDirectory(cwd));
    const auto p = absPath("", cwd);
    ASSERT_EQ(p, cwd);
}

TEST(absPath, isIdempotent) {
    Path cwd;
    ASSERT_TRUE(readCurrentDirectory(cwd));
    const auto p1 = absPath(cwd);
    const auto p2 = absPath(p1);
    ASSERT_EQ(p1, p2);
}

TEST(absPath, pathIsCanonicalised) {
    const auto p1 = absPath("/some/path/with/trailing/dot/.");
    const auto p2 = absPath(p1);
    ASSERT_EQ(p1, "/some/path/with/trailing/dot");
    ASSERT_EQ(p1, p2);
}

TEST(canonPath, removesTrailingSlashes) {
    const auto p = canonPath("/this/is/a/path//");
    ASSERT_EQ(p, "/this/is/a/path");
}

TEST(canonPath, removesDots) {
    const auto p = canonPath("/this/./is/a/path/./");
    ASSERT_EQ(p, "/this/is/a/path");
}

TEST(canonPath, removesDots2) {
    const auto p = canonPath("/this/a/../is/a////path/foo/..");
    ASSERT_EQ(p, "/this/is/a/path");
}

TEST(canonPath, requiresAbsolutePath) {
    ASSERT_ANY_THROW(canonPath("."));
    ASSERT_ANY_THROW(canonPath(".."));
    ASSERT_ANY_THROW(canonPath("../"));
    ASSERT_DEATH({ canonPath(""); }, "path != \"\"");
}

TEST(dirOf, returnsEmptyStringForRoot) {
    const auto p = dirOf("/");
    ASSERT_EQ(p, "/");
}

TEST(dirOf, returnsFirstPathComponent) {
    const auto p1 = dirOf("/dir/");
    ASSERT_EQ(p1, "/dir");
    const auto p2 = dirOf("/dir");
    ASSERT_EQ(p2, "/");
    const auto p3 = dirOf("/dir/..");
    ASSERT_EQ(p3, "/dir");
    const auto p4 = dirOf("/dir/../");
    ASSERT_EQ(p4, "/dir/..");
}

#define TEST_BASE_NAME(name, path, expected) \
    TEST(baseNameOf, name) {                 \
        const auto p1 = baseNameOf(path);    \
        ASSERT_EQ(p1, expected);             \
    }

TEST_BASE_NAME(emptyPath, "", "")
TEST_BASE_NAME(pathOnRoot, "/dir", "dir")
TEST_BASE_NAME(relativePath, "dir/foo", "foo")
TEST_BASE_NAME(pathWithTrailingSlashRoot, "/", "")
TEST_BASE_NAME(trailingSlash, "/dir/", "dir")

#define TEST_IS_IN_DIR(name, path, dir, expected) \
    TEST(isInDir, name) {                         \
        const bool p1 = isInDir(path, dir);       \
        ASSERT_EQ(p1, expected);                  \
    }

TEST_IS_IN_DIR(trivialCase, "/foo/bar", "/foo", true)
TEST_IS_IN_DIR(notInDir, "/zes/foo/bar", "/foo", false)
TEST_IS_IN_DIR(emptyDir, "/zes/foo/bar", "", true)

TEST(isDirOrInDir, trueForSameDirectory) {
    ASSERT_EQ(isDirOrInDir("/kox", "/kox"), true);
    ASSERT_EQ(isDirOrInDir("/", "/"), true);
}

TEST(isDirOrInDir, trueForEmptyPaths) {
    ASSERT_EQ(isDirOrInDir("", ""), true);
}

TEST(isDirOrInDir, falseForDisjunctPaths) {
    ASSERT_EQ(isDirOrInDir("/foo", "/bar"), false);
}

TEST(isDirOrInDir, relativePaths) {
    ASSERT_EQ(isDirOrInDir("/foo/..", "/foo"), true);
}

// Disabled: the function compares text, and does not resolve the ".".
TEST(isDirOrInDir, DISABLED_shouldWork) {
    ASSERT_EQ(isDirOrInDir("/foo/..", "/foo/."), true);
}

TEST(pathExists, rootExists) {
    ASSERT_TRUE(pathExists("/"));
}

TEST(pathExists, cwdExists) {
    ASSERT_TRUE(pathExists("."));
}

TEST(pathExists, bogusPathDoesNotExist) {
    ASSERT_FALSE(pathExists("/home/no-such-user/nothing/here"));
}

TEST(concatStringsSep, buildCommaSeparatedString) {
    const Strings strings = {"this", "is", "great"};
    ASSERT_EQ(concatStringsSep(",", strings), "this,is,great");
}

TEST(concatStringsSep, buildStringWithEmptySeparator) {
    const Strings strings = {"this", "is", "great"};
    ASSERT_EQ(concatStringsSep("", strings), "thisisgreat");
}

TEST(concatStringsSep, buildSingleString) {
    const Strings strings = {"this"};
    ASSERT_EQ(concatStringsSep(",", strings), "this");
}

TEST(hasPrefix, emptyStringHasNoPrefix) {
    ASSERT_FALSE(hasPrefix("", "foo"));
}

TEST(hasPrefix, emptyStringIsAlwaysPrefix) {
    ASSERT_TRUE(hasPrefix("foo", ""));
    ASSERT_TRUE(hasPrefix("jshjkfhsadf", ""));
}

TEST(hasPrefix, trivialCase) {
    ASSERT_TRUE(hasPrefix("foobar", "foo"));
}

TEST(hasSuffix, emptyStringHasNoSuffix) {
    ASSERT_FALSE(hasSuffix("", "foo"));
}

TEST(hasSuffix, trivialCase) {
    ASSERT_TRUE(hasSuffix("foo", "foo"));
    ASSERT_TRUE(hasSuffix("foobar", "bar"));
}

TEST(base64Encode, emptyString) {
    ASSERT_EQ(base64Encode(""), "");
}

TEST(base64Encode, encodesAString) {
    ASSERT_EQ(base64Encode("quod erat demonstrandum"), "cXVvZCBlcmF0IGRlbW9uc3RyYW5kdW0=");
}

TEST(base64Encode, encodeAndDecode) {
    const char* s = "quod erat demonstrandum";
    const auto decoded = base64Decode(base64Encode(s));
    ASSERT_EQ(decoded, s);
}

TEST(base64Encode, encodeAndDecodeNonPrintable) {
    // Descending, so that the zero byte ends the string.
    char s[256];
    for (int i = 0; i < 256; ++i)
        s[255 - i] = static_cast<char>(i);

    const auto decoded = base64Decode(base64Encode(s));
    EXPECT_EQ(decoded.length(), 255);
    ASSERT_EQ(decoded, s);
}

TEST(base64Decode, emptyString) {
    ASSERT_EQ(base64Decode(""), "");
}

TEST(base64Decode, decodeAString) {
    ASSERT_EQ(base64Decode("cXVvZCBlcmF0IGRlbW9uc3RyYW5kdW0="), "quod erat demonstrandum");
}

TEST(base64Decode, decodeThrowsOnInvalidChar) {
    ASSERT_THROW(base64Decode("cXVvZCBlcm_0IGRlbW9uc3RyYW5kdW0="), Error);
}

TEST(getLine, all) {
    const std::array<const char*, 3> cases[] = {
        {"foo\nbar\nxyzzy", "foo", "bar\nxyzzy"},
        {"foo\r\nbar\r\nxyzzy", "foo", "bar\r\nxyzzy"},
        {"foo\n", "foo", ""},
        {"foo", "foo", ""},
        {"", "", ""},
    };
    for (const auto& [text, expectedLine, expectedRest] : cases) {
        SCOPED_TRACE(text);
        const auto [line, rest] = getLine(text);
        ASSERT_EQ(line, expectedLine);
        ASSERT_EQ(rest, expectedRest);
    }
}

TEST(toLower, emptyString) {
    ASSERT_EQ(toLower(""), "");
}

TEST(toLower, nonLetters) {
    const char* s = "!@(*$#)(@#=\\234_";
    ASSERT_EQ(toLower(s), s);
}

TEST(toLower, umlauts) {
    const char* s = "ÄÖÜ";
    ASSERT_EQ(toLower(s), "ÄÖÜ");
}

TEST(string2Float, emptyString) {
    ASSERT_EQ(string2Float<double>(""), std::nullopt);
}

TEST(string2Float, trivialConversions) {
    ASSERT_EQ(string2Float<double>("1.0"), 1.0);
    ASSERT_EQ(string2Float<double>("0.0"), 0.0);
    ASSERT_EQ(string2Float<double>("-100.25"), -100.25);
}

TEST(string2Int, emptyString) {
    ASSERT_EQ(string2Int<int>(""), std::nullopt);
}

TEST(string2Int, trivialConversions) {
    ASSERT_EQ(string2Int<int>("1"), 1);
    ASSERT_EQ(string2Int<int>("0"), 0);
    ASSERT_EQ(string2Int<int>("-100"), -100);
}

TEST(statusOk, zeroIsOk) {
    ASSERT_EQ(statusOk(0), true);
    ASSERT_EQ(statusOk(1), false);
}

TEST(rewriteStrings, emptyString) {
    const StringMap rewrites = {{"this", "that"}};
    ASSERT_EQ(rewriteStrings("", rewrites), "");
}

TEST(rewriteStrings, emptyRewrites) {
    const StringMap rewrites;
    ASSERT_EQ(rewriteStrings("this and that", rewrites), "this and that");
}

TEST(rewriteStrings, successfulRewrite) {
    const StringMap rewrites = {{"this", "that"}};
    ASSERT_EQ(rewriteStrings("this and that", rewrites), "that and that");
}

TEST(rewriteStrings, doesntOccur) {
    const StringMap rewrites = {{"foo", "bar"}};
    ASSERT_EQ(rewriteStrings("this and that", rewrites), "this and that");
}

TEST(replaceStrings, emptyString) {
    ASSERT_EQ(replaceStrings("", "this", "that"), "");
    ASSERT_EQ(replaceStrings("this and that", "", ""), "this and that");
}

TEST(replaceStrings, successfulReplace) {
    ASSERT_EQ(replaceStrings("this and that", "this", "that"), "that and that");
}

TEST(replaceStrings, doesntOccur) {
    ASSERT_EQ(replaceStrings("this and that", "foo", "bar"), "this and that");
}

TEST(trim, emptyString) {
    ASSERT_EQ(trim(""), "");
}

TEST(trim, removesWhitespace) {
    ASSERT_EQ(trim("foo"), "foo");
    ASSERT_EQ(trim("     foo "), "foo");
    ASSERT_EQ(trim("     foo bar baz"), "foo bar baz");
    ASSERT_EQ(trim("     \t foo bar baz\n"), "foo bar baz");
}

TEST(chomp, emptyString) {
    ASSERT_EQ(chomp(""), "");
}

TEST(chomp, removesWhitespace) {
    ASSERT_EQ(chomp("foo"), "foo");
    ASSERT_EQ(chomp("foo "), "foo");
    ASSERT_EQ(chomp(" foo "), " foo");
    ASSERT_EQ(chomp(" foo bar baz  "), " foo bar baz");
    ASSERT_EQ(chomp("\t foo bar baz\n"), "\t foo bar baz");
}

TEST(quoteStrings, empty) {
    const Strings s;
    const Strings expected;
    ASSERT_EQ(quoteStrings(s), expected);
}

TEST(quoteStrings, emptyStrings) {
    const Strings s = {"", "", ""};
    const Strings expected = {"''", "''", "''"};
    ASSERT_EQ(quoteStrings(s), expected);
}

TEST(quoteStrings, trivialQuote) {
    const Strings s = {"foo", "bar", "baz"};
    const Strings expected = {"'foo'", "'bar'", "'baz'"};
    ASSERT_EQ(quoteStrings(s), expected);
}

TEST(quoteStrings, quotedStrings) {
    const Strings s = {"'foo'", "'bar'", "'baz'"};
    const Strings expected = {"''foo''", "''bar''", "''baz''"};
    ASSERT_EQ(quoteStrings(s), expected);
}

TEST(tokenizeString, empty) {
    const Strings expected;
    ASSERT_EQ(tokenizeString<Strings>(""), expected);
}

#define TEST_SPLITS_INTO_FOO_BAR_BAZ(name, text)         \
    TEST(tokenizeString, name) {                         \
        const char* s = text;                            \
        const Strings expected = {"foo", "bar", "baz"};  \
        ASSERT_EQ(tokenizeString<Strings>(s), expected); \
    }

TEST_SPLITS_INTO_FOO_BAR_BAZ(tokenizeSpacesWithDefaults, "foo bar baz")
TEST_SPLITS_INTO_FOO_BAR_BAZ(tokenizeTabsWithDefaults, "foo\tbar\tbaz")
TEST_SPLITS_INTO_FOO_BAR_BAZ(tokenizeTabsSpacesWithDefaults, "foo\t bar\t baz")
TEST_SPLITS_INTO_FOO_BAR_BAZ(tokenizeTabsSpacesNewlineWithDefaults, "foo\t\n bar\t\n baz")

TEST(tokenizeString, tokenizeTabsSpacesNewlineRetWithDefaults) {
    const char* s = "foo\t\n\r bar\t\n\r baz";
    const Strings expected = {"foo", "bar", "baz"};
    ASSERT_EQ(tokenizeString<Strings>(s), expected);

    const char* s2 = "foo \t\n\r bar \t\n\r baz";
    const Strings expected2 = {"foo", "bar", "baz"};
    ASSERT_EQ(tokenizeString<Strings>(s2), expected2);
}

TEST(tokenizeString, tokenizeWithCustomSep) {
    const char* s = "foo\n,bar\n,baz\n";
    const Strings expected = {"foo\n", "bar\n", "baz\n"};
    ASSERT_EQ(tokenizeString<Strings>(s, ","), expected);
}

TEST(get, emptyContainer) {
    StringMap s;
    const auto expected = nullptr;
    ASSERT_EQ(get(s, "one"), expected);
}

TEST(get, getFromContainer) {
    StringMap s = {{"one", "yi"}, {"two", "er"}};
    const char* expected = "yi";
    ASSERT_EQ(*get(s, "one"), expected);
}

TEST(getOr, emptyContainer) {
    StringMap s;
    const char* expected = "yi";
    ASSERT_EQ(getOr(s, "one", "yi"), expected);
}

TEST(getOr, getFromContainer) {
    StringMap s = {{"one", "yi"}, {"two", "er"}};
    const char* expected = "yi";
    ASSERT_EQ(getOr(s, "one", "nope"), expected);
}

TEST(filterANSIEscapes, emptyString) {
    const char* s = "";
    const char* expected = "";
    ASSERT_EQ(filterANSIEscapes(s), expected);
}

TEST(filterANSIEscapes, doesntChangePrintableChars) {
    const char* s = "09 2q304ruyhr slk2-19024 kjsadh sar f";
    ASSERT_EQ(filterANSIEscapes(s), s);
}

TEST(filterANSIEscapes, filtersColorCodes) {
    const char* s = "\x1b[30m A \x1b[31m B \x1b[32m C \x1b[33m D \x1b[0m";
    ASSERT_EQ(filterANSIEscapes(s, true, 2), " A");
    ASSERT_EQ(filterANSIEscapes(s, true, 3), " A ");
    ASSERT_EQ(filterANSIEscapes(s, true, 4), " A  ");
    ASSERT_EQ(filterANSIEscapes(s, true, 5), " A  B");
    ASSERT_EQ(filterANSIEscapes(s, true, 8), " A  B  C");
}

TEST(filterANSIEscapes, expandsTabs) {
    const char* s = "foo\tbar\tbaz";
    ASSERT_EQ(filterANSIEscapes(s, true), "foo     bar     baz");
}

TEST(filterANSIEscapes, utf8) {
    ASSERT_EQ(filterANSIEscapes("foobar", true, 5), "fooba");
    ASSERT_EQ(filterANSIEscapes("fóóbär", true, 6), "fóóbär");
    ASSERT_EQ(filterANSIEscapes("fóóbär", true, 5), "fóóbä");
    ASSERT_EQ(filterANSIEscapes("fóóbär", true, 3), "fóó");
    ASSERT_EQ(filterANSIEscapes("f€€bär", true, 4), "f€€b");
    ASSERT_EQ(filterANSIEscapes("f𐍈𐍈bär", true, 4), "f𐍈𐍈b");
}

}  // namespace kox
