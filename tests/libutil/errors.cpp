/*
 * Pins the exact text that hintfmt, fmt and Error produce, colour codes included. Formatting a
 * hint tolerates missing or surplus arguments, whereas fmt throws when one is missing.
 */
#include "libutil/error.hpp"
#include "support.hpp"

namespace kox {
namespace {

// The error-trace tests compare one hint with another, so they would not notice if all hints broke alike.
TEST(Hints, highlightArgumentsAndTolerateSlips) {
    EXPECT_EQ(hintfmt("%s is %d", "x", -1).str(), "\x1b[35;1mx\x1b[0m is \x1b[35;1m-1\x1b[0m");
    EXPECT_EQ(hintfmt("%s", yellowtxt(1)).str(), "\x1b[35;1m1\x1b[0m");
    EXPECT_EQ(hintfmt("%s", normaltxt("plain")).str(), "plain");
    // With no arguments the text must come back untouched, stray percent sign included.
    EXPECT_EQ(hintfmt("100% %s").str(), "100% %s");
    EXPECT_EQ(hintfmt("surplus", "").str(), "surplus");
    EXPECT_EQ(hintfmt("%s and %s", normaltxt(1)).str(), "1 and ");
    EXPECT_EQ(testing::PrintToString(hintfmt("as text")), "as text");
}

TEST(Fmt, isPlainAndNeedsAllItsArguments) {
    EXPECT_EQ(fmt("%2% %1%", 1.234, "a", "surplus"), "a 1.234");
    EXPECT_EQ(fmt("%04x", 255), "00ff");
    EXPECT_THROW(fmt("%s %s", 1), boost::io::too_few_args);
    EXPECT_THROW(fmt("%"), boost::io::bad_format_string);
}

TEST(BaseError, reportsTracesAddedAfterAnEarlierReport) {
    Error error("broken");
    // This early call matters: a report cached here and not renewed by addTrace would make the
    // second comparison fail.
    EXPECT_STREQ(error.what(), "error: broken");
    error.addTrace(nullptr, "inner");
    error.addTrace(nullptr, "outer %s %d", "step", 2);
    EXPECT_STREQ(error.what(), "error: broken\n  inner\n  outer \x1b[35;1mstep\x1b[0m \x1b[35;1m2\x1b[0m");
    EXPECT_EQ(error.status, 1);
}

}  // namespace
}  // namespace kox
