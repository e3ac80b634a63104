// The means by which the named tests check things must themselves be able to fail.

#include <functional>
#include <vector>

#include <gtest/gtest-spi.h>

#include "libexpr/tests/builtin-error-assertions.hpp"
#include "libexpr/tests/capture-logger.hpp"
#include "libexpr/tests/libexprtests.hpp"
#include "support.hpp"

namespace kox {
namespace {

using ValueMatcher = testing::Matcher<const Value&>;

// Lets the tests watch the test tools fail: one helper returns what a matcher says about a value,
// the other runs a check that should fail and hands back its message as text.
class HarnessTest : public LibExprTest {
protected:
    std::string explanation(const ValueMatcher& matcher, const char* text) {
        testing::StringMatchResultListener listener;
        // The verdict is not used: callers compare only the text that the matcher writes to the
        // listener.
        matcher.MatchAndExplain(eval(text), &listener);
        return listener.str();
    }

    /// The message of the one fatal failure that `check` records.
    static std::string failureOf(const std::function<void()>& check) {
        testing::TestPartResultArray results;
        {
            // While this object lives, failures go into `results` instead of failing the running
            // test. The block ends its life before the results are read, so that later failures
            // count again.
            const testing::ScopedFakeTestPartResultReporter interceptor(&results);
            check();
        }
        // A check that passes, or fails more than once, yields this text. It contains none of the
        // complaints looked for, so the caller's expectation fails.
        if (results.size() != 1 || !results.GetTestPartResult(0).fatally_failed()) return "not one fatal failure";
        return results.GetTestPartResult(0).message();
    }
};

TEST_F(HarnessTest, eachMatcherRejectsAWrongTypeAndAWrongContent) {
    // Many rejected values are near misses. 4294967297 is 2^32 + 1 and would pass as 1 if cut to
    // 32 bits, and 1e-300 would pass as 0.0 if narrowed to float. The path /a and the string "/a"
    // differ only in type.
    const struct {
        ValueMatcher matcher;
        const char* accepted;
        std::vector<const char*> rejected;
    } cases[] = {
        {IsThunk(), "(1 + 1)", {"2"}},
        {IsNull(), "null", {"false", "0"}},
        {IsTrue(), "true", {"1", "false"}},
        {IsFalse(), "false", {"0", "null", "true"}},
        {IsAttrs(), "{}", {"[]"}},
        {IsStringEq("/a"), R"("/a")", {"/a", R"("/ab")", R"("/")"}},
        {IsIntEq(1), "1", {"true", "1.0", "4294967297"}},
        {IsFloatEq(0.0), "0.0", {"0", "1e-300"}},
        {IsPathEq("/a"), "/a", {R"("/a")", "/ab"}},
        {IsListOfSize(0), "[]", {"0", "[ 1 ]"}},
        {IsAttrsOfSize(0), "{}", {"[]", "{ a = 1; }"}},
    };

    // A text in parentheses stands for its thunk, which a list holds on to.
    const auto valueOf = [&](const std::string& text) {
        // Evaluating "(1 + 1)" directly would give 2; as an element of a list it stays a thunk.
        return text.starts_with('(') ? *eval('[' + text + ']').listElems()[0] : eval(text);
    };
    for (const auto& [matcher, accepted, rejected] : cases) {
        EXPECT_TRUE(matcher.Matches(valueOf(accepted))) << accepted;
        for (const char* text : rejected)
            EXPECT_FALSE(matcher.Matches(valueOf(text))) << text << " passed for " << accepted;
    }
}

TEST_F(HarnessTest, matchersDescribeAndExplain) {
    using testing::DescribeMatcher;
    EXPECT_EQ(DescribeMatcher<const Value&>(IsIntEq(3)), "The string is equal to \"3\"");
    EXPECT_EQ(DescribeMatcher<const Value&>(IsListOfSize(2), true), "Is a list of size [2]");
    // A wrong path and a wrong type are reported differently: the first shows the value, the
    // second just its type.
    EXPECT_EQ(explanation(IsPathEq("/a"), "/b"), "Expected a path that equals \"/a\" but got: /b");
    EXPECT_EQ(explanation(IsPathEq("/a"), "1"), "Expected a path got an integer");
    EXPECT_EQ(explanation(IsListOfSize(2), "[]"), "Expected as list of size 2 got 0");
    EXPECT_EQ(explanation(IsAttrsOfSize(2), "{}"), "Expected a set with 2 attributes but got 0");
}

TEST_F(HarnessTest, aReportShowsAFloatExactlyAndNeverAsAnInteger) {
    // The texts must come back unchanged: 0.30000000000000004 needs 17 significant digits, and
    // "1.0" and "-0.0" must keep their fraction and sign.
    for (const char* text : {"1.2340001", "0.1", "0.30000000000000004", "1.0", "-0.0", "1e+100"})
        EXPECT_EQ(testing::PrintToString(eval(text)), text);
}

TEST_F(HarnessTest, theOneTraceAssertionFailsOnAnyDifference) {
    const auto message = hintfmt("division by zero");
    const auto typeMessage = hintfmt("value is %s while a list was expected", "an integer");
    // The assertions sit in lambdas because a failing ASSERT returns from its function, and here
    // that ends only the lambda. The text beside each one tells which comparison has to notice the
    // difference.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ASSERT_BUILTIN_ERROR_1("div 1 0", TypeError, message); }, "it throws kox::EvalError"},
        {[&] { ASSERT_BUILTIN_ERROR_1("div 1 0", EvalError, typeMessage); }, "PrintToString(e.info().msg)\n"},
        {[&] { ASSERT_BUILTIN_ERROR_1("tail 1", TypeError, typeMessage); }, "\nwhile testing tail 1\n"},
        {[&] { ASSERT_BUILTIN_ERROR_1("none or builtins.div 1 0", EvalError, message); },
         "PrintToString(trace->hint)\n"},
        {[&] { ASSERT_BUILTIN_ERROR_1("div 1 1", EvalError, message); }, "it throws nothing"},
    };
    for (const auto& [check, complaint] : cases)
        EXPECT_THAT(failureOf(check), HasSubstr(complaint));
}

TEST_F(HarnessTest, theTwoTraceAssertionFailsOnAnyDifference) {
    const auto message = hintfmt("value is %s while a list was expected", "an integer");
    // The same words as `message`, but with the type written into the format instead of inserted
    // as an argument. The second case below expects the two to count as different.
    const auto uncoloured = hintfmt("value is an integer while a list was expected");
    const auto context = hintfmt("while evaluating the first argument passed to builtins.tail");
    const auto emptyList = hintfmt("'tail' called on an empty list");
    // `length 1` fails with the same type and message as `tail 1`, so only the context can give it
    // away.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ASSERT_BUILTIN_ERROR_2("tail 1", Abort, message, context); }, "it throws kox::TypeError"},
        {[&] { ASSERT_BUILTIN_ERROR_2("tail 1", TypeError, uncoloured, context); }, "PrintToString(e.info().msg)\n"},
        {[&] { ASSERT_BUILTIN_ERROR_2("length 1", TypeError, message, context); }, "PrintToString(context)\n"},
        {[&] { ASSERT_BUILTIN_ERROR_2("tail []", Error, emptyList, context); }, "\nwhile testing tail []\n"},
        {[&] { ASSERT_BUILTIN_ERROR_2("tail [ 1 ]", TypeError, message, context); }, "it throws nothing"},
    };
    for (const auto& [check, complaint] : cases)
        EXPECT_THAT(failureOf(check), HasSubstr(complaint));
}

TEST_F(HarnessTest, captureLoggingRestoresTheLoggerOnAnException) {
    Logger* const before = logger;
    const auto failWhileCapturing = [&] {
        const CaptureLogging logging;
        logger->warn("one");
        logger->logEI(Error("two").info());
        EXPECT_EQ(logging.get(), "warning: one\nerror: two");
        // Leaves the scope by an exception, so only the destructor of `logging` can put the old
        // logger back.
        eval(R"(throw "out")");
    };
    EXPECT_THROW(failWhileCapturing(), ThrownError);
    EXPECT_EQ(logger, before);
}

}  // namespace
}  // namespace kox
