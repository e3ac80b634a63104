/*
 * Covers the edges of the string helpers: joining, number parsing, replacement, Base64 and the
 * filtering of terminal escapes. Most tests are tables of input and expected result, chosen at
 * limits or where input breaks off.
 */
#include "libutil/suggestions.hpp"
#include "support.hpp"

namespace kox {
namespace {

TEST(Strings, joiningDropsTheSeparatorAfterLeadingEmptyElementsOnly) {
    // A separator is written only once there is text before it: the first element adds nothing,
    // the inner empty one leaves two commas in a row and the last one a trailing comma.
    EXPECT_EQ(concatStringsSep(",", Strings{"", "a", "", "b", ""}), "a,,b,");
}

TEST(Strings, integersMustFitTheirType) {
    EXPECT_EQ(string2Int<int>("-2147483648"), -2147483648);
    EXPECT_EQ(string2Int<unsigned>("+4294967295"), 4294967295);
    EXPECT_EQ(string2Int<uint8_t>("7"), 7);
    EXPECT_EQ(string2Int<uint8_t>("256"), std::nullopt);
    for (const char* text : {"-1", "4294967296", "+", " 1", "1 ", "1x"})
        EXPECT_EQ(string2Int<unsigned>(text), std::nullopt) << text;
}

TEST(Strings, replacementsAreNotReplacedAgain) {
    EXPECT_EQ(replaceStrings("aXa", "a", "aa"), "aaXaa");
    // One pass turns `a` into `b` without turning it back. At `ab` the longer key wins over `a`,
    // and the empty key has no effect.
    EXPECT_EQ(rewriteStrings("a b ab", {{"a", "b"}, {"b", "a"}, {"ab", "!"}, {"", "?"}}), "b a !");
}

TEST(Strings, edgesOfCaseTrimmingLinesAndDistance) {
    // These two characters are the ASCII neighbours of A and Z.
    EXPECT_EQ(toLower("@AZ["), "@az[");
    EXPECT_EQ(trim(" \t "), "");
    EXPECT_EQ(getLine("a\r").first, "a\r");
    EXPECT_EQ(levenshteinDistance("kitten", "sitting"), 3);
}

TEST(Base64, padsEveryLength) {
    const std::pair<std::string, const char*> cases[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\xfe", 3), "AP/+"}};
    for (const auto& [data, text] : cases) {
        EXPECT_EQ(base64Encode(data), text);
        EXPECT_EQ(base64Decode(text), data);
    }
}

TEST(Base64, rejectsMalformedText) {
    for (const char* text : {"Z", "Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9\n", "Zm9\xff"})
        EXPECT_THROW(base64Decode(text), Error) << text;
}

TEST(Terminal, filteringStaysInsideTheText) {
    // An escape sequence cut short by the end is dropped, but an incomplete UTF-8 character is
    // kept. A line feed ends a broken sequence and survives, and it also restarts the column, so
    // the tab after it fills eight places.
    const std::pair<const char*, const char*> cases[] = {
        {"a\x1b", "a"},
        {"a\x1b[", "a"},
        {"a\x1b[31", "a"},
        {"a\x1b]0;title", "a"},
        {"a\xe2\x82", "a\xe2\x82"},
        {"\xe2\x1b[0mz", "\xe2z"},
        {"\x1b[3\nz", "\nz"},
        {"\x1b]0;title\ax\x1b]8;;\x1b\\y\x1b(Bz\x1b[?25l", "xyz"},
        {"abc\n\tz", "abc\n        z"},
    };
    for (const auto& [text, filtered] : cases)
        EXPECT_EQ(filterANSIEscapes(text, true), filtered) << testing::PrintToString(text);
}

TEST(Terminal, coloursSurviveTheCutUnlessFiltered) {
    // `a` takes one of three columns and the tab is cut to the two left, so `b` is dropped. The
    // closing reset takes no width and must stay, or the colour would run on.
    EXPECT_EQ(filterANSIEscapes("\x1b[2J\x1b[31ma\tb\x1b[0m", false, 3), "\x1b[31ma  \x1b[0m");
}

}  // namespace
}  // namespace kox
