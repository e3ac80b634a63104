/*
 * Tests the evaluator from source text to result: values, errors, laziness, error reports, and the
 * limits on recursion, nesting and memory. Many tests hand tables to expectValues or expectErrors,
 * which pair an expression with its expected result or message; a prelude supplies definitions to
 * the tables after it. Others work on `state` directly, to inspect values that are not yet forced
 * or to collect garbage between steps.
 */
#include <new>
#include <vector>

#include <gc/gc.h>

#include "language-test.hpp"
#include "libexpr/value/context.hpp"

namespace kox {
namespace {

using EvaluatorTest = LanguageTest;

std::string repeat(std::string_view text, int times = 100'000) {
    std::string repeated;
    while (times-- > 0)
        repeated += text;
    return repeated;
}

/// Takes up the free blocks of the collected heap while it lives, however large earlier tests made that.
/// It grows the heap to its limit, so lower that first.
class Ballast {
public:
    Ballast() {
        GC_gcollect();
        GC_disable();  // Or garbage that a stale pointer holds now could make room later.
        try {
            while (true)
                blocks.emplace_back().reserve(4000);
        } catch (const std::bad_alloc&) {
        }
    }

    // A copy would call GC_enable a second time for a single GC_disable.
    Ballast(const Ballast&) = delete;
    ~Ballast() { GC_enable(); }

private:
    std::vector<TracedVector<char>> blocks;
};

// In the functor case the inner set is called first, with itself as `_`, and the function it
// yields gets the outer set as `self`, so the result is 1 + 2 = 3. In the case with defaults, `a`
// falls back to `b` and `b` to `all.c`, which is 5.
TEST_F(EvaluatorTest, scopesAndFunctions) {
    expectValues({
        {"let a = b; b = c + 1; c = 1; in a", "2"},
        {"with { a = 1; }; let f = x: with { b = 2; }; y: a + b + x + y; in f 3 4", "10"},
        {"let a = 1; in { a = 2; b = a; }", R"({"a":2,"b":1})"},
        {"(all@{ a ? b, b ? all.c, ... }: a) { c = 5; }", "5"},
        {"({ }: 1) {} + ({ a, }: a) { a = 2; }", "3"},
        {"{ __functor = { __functor = _: self: x: self.v + x; }; v = 1; } 2", "3"},
        {"let plus = builtins.add 1; in [ (plus 1) (plus 2) ]", "[2,3]"},
    });
    expectErrors<TypeError>({
        {"({ a }: 1) {}", "without required argument 'a'"},
        {"({ a }: 1) { a = 1; b = 2; }", "unexpected argument 'b'"},
        {"({ a ? 1 }: 1) 2", "an integer while a set was expected"},
        {"with 1; a", "an integer while a set was expected"},
        {"{ a = {}; }.a.b", "attribute 'b' missing"},
        {"assert 1; 2", "an integer while a Boolean was expected"},
    });
}

// `boom` aborts once it is evaluated, so an expression passes only if it leaves `boom` alone.
TEST_F(EvaluatorTest, whatIsNotNeededIsNotEvaluated) {
    prelude = "let boom = abort \"evaluated\"; in ";
    expectValues({
        {"(x: 1) boom + (with boom; 1) + { a = 1; }.a or boom", "3"},
        {"[ (false && boom) (true || boom) (false -> boom) ({ a = boom; } ? a) ]", "[false,true,true,true]"},
        {"({ a = boom; } // { b = builtins.length ([ boom ] ++ [ boom ]); }).b", "2"},
    });
}

// Integer division rounds toward zero, so -7 / 2 is -3. 9007199254740993 is 2^53 + 1: converted to
// double it would round to 2^53 and wrongly equal the right-hand side, so the comparison has to be
// exact.
TEST_F(EvaluatorTest, operators) {
    expectValues({
        {"[ (7 / 2) (-7 / 2) (7 / 2.0) (-0.0) (-9223372036854775807 - 1) ]", "[3,-3,3.5,-0.0,-9223372036854775808]"},
        {R"([ ("a" + "b") (/a + "/../b") ("a" + /b) ])", R"(["ab","/b","a/b"])"},
        {"[ (1 == 1.0) (9007199254740993 == 9007199254740992.0) ((x: x) == (x: x)) (/a == \"/a\") ]",
         "[true,false,false,false]"},
        {"[ ({ a = [ 1 ]; } == { a = [ 1 ]; }) ({ a = 1; } == { b = 1; }) ([ 1 ] != [ 1 2 ]) ]", "[true,false,true]"},
        {R"([ ("z" < "é") ([ 1 2 ] < [ 1 3 ]) ([ 1 ] < [ 1 0 ]) (1 <= 1.0) (1 > 1) ])", "[true,true,true,true,false]"},
        {"[ ({ a.b = 1; } ? a.b) ({ a = 1; } ? a.b) ({ a = 1; }.a.b or 2) ]", "[true,false,2]"},
    });

    // `min` is -2^63. Its negation does not fit 64 bits, so both -min and min / -1 have to be
    // caught.
    prelude = "let max = 9223372036854775807; min = -max - 1; in ";
    expectErrors<EvalError>({
        {"max + 1", "integer overflow"},
        {"min - 1", "integer overflow"},
        {"max * 2", "integer overflow"},
        {"min / -1", "integer overflow"},
        {"-min", "integer overflow"},
        {"1 / 0", "division by zero"},
        {"1 / -0.0", "division by zero"},
        {"1 + \"a\"", "a string while an integer was expected"},
        {"\"a\" + 1", "cannot coerce an integer"},
    });
}

TEST_F(EvaluatorTest, textIsNeverAFormat) {
    expectErrors<EvalError>({
        {R"(throw "100% %s %1%")", "100% %s %1%"},
        {R"(abort "%")", "aborted: %"},
        {R"({}."%n%")", "attribute '%n%' missing"},
    });
}

TEST_F(EvaluatorTest, aTraceKeepsItsPosition) {
    expectErrors<ThrownError>({{"\n { a = throw \"no\"; }.a.b", "while selecting an attribute, at line 2, column 2"}});
}

// The first case is caught as a value that needs itself, at the position of the right-hand x. The
// others go deeper until the stack limit stops them. In the fold, each step leaves its addition
// unevaluated inside the list's element, so 500000 of them nest before the result is read.
TEST_F(EvaluatorTest, runawayRecursionIsAnError) {
    expectErrors<EvalError>({
        {"let x = x; in x", "infinite recursion encountered, at line 1, column 9"},
        {"let f = x: f x; in f 1", "stack overflow"},
        {"{ __functor = self: self; } 1", "stack overflow"},
        {"let xs = map (_: builtins.head xs) [ 1 ]; in xs", "stack overflow"},
        {"builtins.foldl' (list: _: map (x: x + 1) list) [ 0 ] (builtins.genList (x: x) 500000)", "stack overflow"},
        {"let f = _: [ (f 1) ]; in builtins.deepSeq (f 1) 1", "stack overflow"},
        {"let x = [ x ]; in x == x", "stack overflow"},
        {"let x = [ x ]; in x < x", "stack overflow"},
        {"let x = { outPath = x; }; in x + \"\"", "stack overflow"},
    });
}

// In the last case the functions stand between two `with` scopes, and maxPrevWith of them are
// already too many.
TEST_F(EvaluatorTest, deepNestingIsAnError) {
    expectErrors<Error>({
        {repeat("(") + "1" + repeat(")"), "too deep"},
        {repeat("[") + repeat("]"), "too deep"},
        {repeat("!", 1'000'000) + "true", "too deep"},
        {repeat("1+", 500'000) + "1", "too deep"},
        {"{ " + repeat("a.", 500'000) + "a = 1; }", "too deep"},
        {"with {}; " + repeat("x: ", Env::maxPrevWith) + "with {}; 1", "too deep"},
    });
}

TEST_F(EvaluatorTest, deepForcingEndsOnACycle) {
    Value v = eval("let x = { list = [ x (1 + 1) ]; }; in x");
    state.forceValueDeep(v);
    // This element comes after the reference back to x, so finding 2 here shows that the walk went
    // on past the cycle.
    EXPECT_THAT(*v.attrs->begin()->value->listElems()[1], IsIntEq(2));
}

TEST_F(EvaluatorTest, aFailedThunkOrApplicationFailsAgainTheSameWay) {
    const Value list = eval(R"([ ([ 1 ] ++ throw "no") ] ++ map (builtins.filter (_: throw "no")) [ [ 1 ] ])");
    ASSERT_THAT(list, IsListOfSize(2));
    // Makes sure that the elements really are of the two kinds under test before they are forced.
    ASSERT_EQ(list.listElems()[0]->internalType, tThunk);
    ASSERT_EQ(list.listElems()[1]->internalType, tApp);

    for (Value* element : list.listItems()) {
        const auto force = [&] { state.forceValue(*element, noPos); };
        const auto first = errorOf<ThrownError>(force);
        // The failure must leave the element unevaluated, so that the second attempt runs afresh
        // and ends in the same message.
        EXPECT_THAT(*element, IsThunk());
        EXPECT_EQ(errorOf<ThrownError>(force), first);
    }
}

TEST_F(EvaluatorTest, liveValuesSurviveCollections) {
    // Until it runs, only the syntax tree and the state hold the literals and the built-ins of this one.
    Expr* later = state.parseExprFromString(R"(map (s: s + "!") [ "literal" ''indented'' ])", "");
    const Value lazy =
        eval(R"(let word = "a" + "b"; in builtins.genList (i: { text = word + builtins.toString i; }) 3)");

    for (int round = 0; round < 3; ++round) {
        GC_gcollect();
        // Fresh allocations would overwrite memory that was wrongly freed, and so spoil the
        // results below.
        eval("builtins.deepSeq (builtins.genList (i: [ i (builtins.toString i) { inner = i; } ]) 20000) 0");
    }

    Value v;
    state.eval(later, v);
    EXPECT_EQ(toJSON(v), R"(["literal!","indented!"])");
    EXPECT_EQ(toJSON(lazy), R"([{"text":"ab0"},{"text":"ab1"},{"text":"ab2"}])");
}

TEST_F(EvaluatorTest, aFullHeapIsAnError) {
    // Forced beforehand, so that what runs out of memory below is the walk over it and no evaluation.
    Value set = eval("builtins.groupBy builtins.toString (builtins.genList (x: x) 50000)");
    state.forceValueDeep(set);

    // Leaves 16 MiB of growth, so the string that doubles 64 times hits the limit long before its
    // 2^64 characters.
    GC_set_max_heap_size(GC_get_heap_size() + (16 << 20));
    expectErrors<EvalError>({
        {R"(builtins.foldl' (s: _: s + s) "x" (builtins.genList (x: x) 64))", "out of memory"},
        {"builtins.genList (x: x) 10000000", "out of memory"},
    });
    {
        const Ballast ballast;
        const auto outOfMemory = testing::ThrowsMessage<EvalError>(HasSubstr("out of memory"));
        EXPECT_THAT([&] { state.forceValueDeep(set); }, outOfMemory);
        EXPECT_THAT([&] { toJSON(set); }, outOfMemory);
        EXPECT_THAT([&] { state.parseExprFromString('"' + repeat("text") + '"', ""); }, outOfMemory);
    }
    // The limit belongs to the process, so later tests would inherit the low one.
    GC_set_max_heap_size(maxHeapSize);
    expectValues({{"1 + 1", "2"}});
}

// That the state frees its builders is left to the leak detector.
TEST_F(EvaluatorTest, aBuilderOutlivesTheNextOne) {
    ErrorBuilder& first = state.error("first");
    ErrorBuilder& second = state.error("second");
    EXPECT_EQ(state.errorBuilder, &second);
    // `second` has taken its place in errorBuilder, yet `first` must still be valid and keep its
    // own message.
    EXPECT_EQ(errorOf<EvalError>([&] { first.debugThrow<EvalError>(); }), "error: first");
}

TEST_F(EvaluatorTest, theDebuggerSeesAnErrorOnlyWithAPlaceToShow) {
    // Throws a type of its own, so that the checks below can tell whether the debugger was
    // entered.
    state.debugRepl = [](EvalState&, const Error* error, const Env&, const Expr&) {
        throw UsageError("debugging: " + error->msg());
    };
    EXPECT_THROW(state.error("oops").debugThrow<EvalError>(), EvalError);

    // The call above found no trace, hence no expression or scope to show, and threw the plain
    // error. One trace is enough to enter the debugger.
    state.debugTraces.push_front(
        {nullptr, *state.parseExprFromString("1", ""), Env::alloc(nullptr, 0), hintfmt(""), false});
    EXPECT_THAT(errorOf<UsageError>([&] { state.error("oops").debugThrow<EvalError>(); }),
                HasSubstr("debugging: oops"));
}

TEST_F(EvaluatorTest, jsonRefusesWhatItCannotHold) {
    expectErrors<EvalError>({
        {"[ map ]", "cannot convert a function"},
        {"1e308 * 10", "not finite"},
        {"\"\xff\"", "not UTF-8"},
        {"let x = { a = x; }; in x", "stack overflow"},
    });

    Value v = eval("[ 1 /a ]");
    std::ostringstream out;
    PathSet context;
    EXPECT_THAT(errorOf([&] { printValueAsJSON(state, true, v, noPos, out, context, true); }), HasSubstr("a path"));
    // The 1 comes before the path that fails, so an empty stream shows that nothing is written
    // until the whole value is converted.
    EXPECT_EQ(out.str(), "");
}

TEST_F(EvaluatorTest, aContextElementNeedsAnOutputName) {
    // Two marks in a row leave the output name between them empty.
    const auto path = store->printStorePath(StorePath::random("x.drv"));
    EXPECT_THROW(KoxStringContextElem::parse(*store, "!!" + path), BadKoxStringContextElem);
}

TEST(PosTable, eachPositionKeepsItsOwnOrigin) {
    PosTable table;
    table.beginOrigin(Path("/a.kox"));
    const PosIdx firstOfA = table.add({1, 1});
    const PosIdx lastOfA = table.add({2, 1});
    table.beginOrigin(Path("/b.kox"));
    const PosIdx firstOfB = table.add({1, 1});

    EXPECT_EQ(std::get<Path>(table[firstOfA].origin), "/a.kox");
    EXPECT_EQ(std::get<Path>(table[lastOfA].origin), "/a.kox");
    EXPECT_EQ(std::get<Path>(table[firstOfB].origin), "/b.kox");
}

}  // namespace
}  // namespace kox
