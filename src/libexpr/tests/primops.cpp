/*
 * Pins down the results of the language's built-in functions by evaluating short source texts and
 * matching the Value that comes back. One-line cases go through TEST_EVALUATES and TEST_THROWS,
 * results with parts are taken apart by hand, and tables of rows feed the parameterised fixtures.
 * Since eval forces only the top and the matchers force nothing, a match on an element also shows
 * that it was already evaluated, while an expected thunk shows that the built-in stayed lazy. A
 * failed ASSERT leaves the test at once, which lets later lines dereference what earlier ones
 * checked.
 */
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "libexpr/tests/capture-logger.hpp"
#include "libexpr/tests/libexprtests.hpp"
#include "libstore/globals.hpp"

namespace kox {

// Adds nothing to its base; it gives these tests a suite of their own and serves as the base of
// the parameterised fixtures below.
class PrimOpTest : public LibExprTest {};

// ASSERT_THROW also accepts classes derived from the one named, so the cases below that name Error
// pass for its subclasses too.
TEST_THROWS(PrimOpTest, throw, R"(throw "foo")", ThrownError)
TEST_THROWS(PrimOpTest, abort, R"(abort "abort")", Abort)

TEST_EVALUATES(PrimOpTest, ceil, "builtins.ceil 1.9", IsIntEq(2))
TEST_EVALUATES(PrimOpTest, floor, "builtins.floor 1.9", IsIntEq(1))

TEST_F(PrimOpTest, tryEvalFailure) {
    // The throw does not leave the evaluation: tryEval turns it into a set of the usual two
    // attributes, with success false.
    const Value v = eval(R"(builtins.tryEval (throw ""))");
    ASSERT_THAT(v, IsAttrsOfSize(2));

    // For a missing name get gives a null pointer, whereas find, used further down, gives end();
    // each needs its own check before `->value`.
    const Attr* p = v.attrs->get(createSymbol("success"));
    ASSERT_NE(p, nullptr);
    ASSERT_THAT(*p->value, IsFalse());
}

TEST_F(PrimOpTest, tryEvalSuccess) {
    const Value v = eval("builtins.tryEval 123");
    ASSERT_THAT(v, IsAttrs());

    const Attr* p = v.attrs->get(createSymbol("success"));
    ASSERT_NE(p, nullptr);
    ASSERT_THAT(*p->value, IsTrue());

    // The argument itself comes back under `value`, already evaluated, so 123 matches without
    // being forced here.
    p = v.attrs->get(createSymbol("value"));
    ASSERT_NE(p, nullptr);
    ASSERT_THAT(*p->value, IsIntEq(123));
}

TEST_F(PrimOpTest, getEnv) {
    // The variable must be set before the evaluation that reads it. The last argument 1 overwrites
    // a value that is already there, and the variable stays set for later tests in the same
    // process.
    setenv("_KOX_UNIT_TEST_ENV_VALUE", "test value", 1);
    const Value v = eval(R"(builtins.getEnv "_KOX_UNIT_TEST_ENV_VALUE")");
    ASSERT_THAT(v, IsStringEq("test value"));
}

// These three cases mark how deep the forcing goes. seq evaluates x only to its top, so it fails
// if x itself throws but not if the throw sits in attribute z; deepSeq goes into the set and
// reaches it.
TEST_THROWS(PrimOpTest, seq, R"(let x = throw "test"; in builtins.seq x { })", ThrownError)
TEST_EVALUATES(PrimOpTest, seqNotDeep, R"(let x = { z =  throw "test"; }; in builtins.seq x { })", IsAttrs())
TEST_THROWS(PrimOpTest, deepSeq, R"(let x = { z =  throw "test"; }; in builtins.deepSeq x { })", ThrownError)

TEST_F(PrimOpTest, trace) {
    // This must exist before the evaluation, because the message is written to the global logger
    // while trace runs. The old logger returns at the end of the scope, even if an assertion
    // leaves the test early.
    const CaptureLogging logging;
    const Value v = eval(R"(builtins.trace "test string 123" 123)");
    ASSERT_THAT(v, IsIntEq(123));

    const std::string text = logging.get();
    // Searching for the text, rather than comparing the whole output, leaves room for whatever the
    // evaluator prints around it.
    ASSERT_NE(text.find("test string 123"), std::string::npos) << "captured: " << text;
}

// For the same path /some/path, baseNameOf gives the string "path" while dirOf gives a path,
// /some, hence the two different matchers below.
TEST_EVALUATES(PrimOpTest, placeholder, R"(builtins.placeholder "out")",
               IsStringEq("/1rz4g4znpzjwh1xymhjpm42vipw92pr73vdgl6xs1hycac8kf2n9"))
TEST_EVALUATES(PrimOpTest, baseNameOf, "builtins.baseNameOf /some/path", IsStringEq("path"))
TEST_EVALUATES(PrimOpTest, dirOf, "builtins.dirOf /some/path", IsPathEq("/some"))

TEST_F(PrimOpTest, attrValues) {
    // The values come in the order of the attribute names and not of the source: a sorts before x,
    // so 1 precedes "foo".
    const Value v = eval(R"(builtins.attrValues { x = "foo";  a = 1; })");
    ASSERT_THAT(v, IsListOfSize(2));
    ASSERT_THAT(*v.listElems()[0], IsIntEq(1));
    ASSERT_THAT(*v.listElems()[1], IsStringEq("foo"));
}

// Asking for a missing attribute is an error with getAttr but merely false with hasAttr.
// unsafeGetAttrPos gives null here although y exists; the source is a string, not a file.
TEST_EVALUATES(PrimOpTest, getAttr, R"(builtins.getAttr "x" { x = "foo"; })", IsStringEq("foo"))
TEST_THROWS(PrimOpTest, getAttrNotFound, R"(builtins.getAttr "y" { })", TypeError)
TEST_EVALUATES(PrimOpTest, unsafeGetAttrPos, R"(builtins.unsafeGetAttrPos "y" { y = "x"; })", IsNull())
TEST_EVALUATES(PrimOpTest, hasAttr, R"(builtins.hasAttr "x" { x = 1; })", IsTrue())
TEST_EVALUATES(PrimOpTest, hasAttrNotFound, R"(builtins.hasAttr "x" { })", IsFalse())
TEST_EVALUATES(PrimOpTest, isAttrs, "builtins.isAttrs {}", IsTrue())
TEST_EVALUATES(PrimOpTest, isAttrsFalse, "builtins.isAttrs null", IsFalse())
TEST_EVALUATES(PrimOpTest, removeAttrs, R"(builtins.removeAttrs { x = 1; } ["x"])", IsAttrsOfSize(0))

TEST_F(PrimOpTest, removeAttrsRetains) {
    // Only the listed name goes: x is removed, and y must still be found in the set of one.
    const Value v = eval(R"(builtins.removeAttrs { x = 1; y = 2; } ["x"])");
    ASSERT_THAT(v, IsAttrsOfSize(1));
    ASSERT_NE(v.attrs->find(createSymbol("y")), v.attrs->end());
}

TEST_F(PrimOpTest, listToAttrsEmptyList) {
    // An empty list is valid input and gives an empty set, not null and not an error.
    const Value v = eval("builtins.listToAttrs []");
    ASSERT_THAT(v, IsAttrsOfSize(0));
    ASSERT_EQ(v.type(), nAttrs);
    ASSERT_EQ(v.attrs->size(), 0);
}

// The one element is a set without a `name`, so there is no key to store it under.
TEST_THROWS(PrimOpTest, listToAttrsNotFieldName, "builtins.listToAttrs [{}]", Error)

TEST_F(PrimOpTest, listToAttrs) {
    const Value v = eval(R"(builtins.listToAttrs [ { name = "key"; value = 123; } ])");
    ASSERT_THAT(v, IsAttrsOfSize(1));

    const Attr* key = v.attrs->find(createSymbol("key"));
    ASSERT_NE(key, v.attrs->end());
    ASSERT_THAT(*key->value, IsIntEq(123));
}

TEST_F(PrimOpTest, intersectAttrs) {
    // A name must occur in both sets to be kept, and its value comes from the second: b is 3, not
    // 2.
    const Value v = eval("builtins.intersectAttrs { a = 1; b = 2; } { b = 3; c = 4; }");
    ASSERT_THAT(v, IsAttrsOfSize(1));

    const Attr* b = v.attrs->find(createSymbol("b"));
    ASSERT_NE(b, v.attrs->end());
    ASSERT_THAT(*b->value, IsIntEq(3));
}

TEST_F(PrimOpTest, catAttrs) {
    // Sets without the attribute are skipped, and the rest keep the order of the list: the middle
    // set has no a, which leaves 1 and 2.
    const Value v = eval(R"(builtins.catAttrs "a" [{a = 1;} {b = 0;} {a = 2;}])");
    ASSERT_THAT(v, IsListOfSize(2));
    ASSERT_THAT(*v.listElems()[0], IsIntEq(1));
    ASSERT_THAT(*v.listElems()[1], IsIntEq(2));
}

TEST_F(PrimOpTest, functionArgs) {
    // The boolean for each argument tells whether it has a default: x has none and gives false, y
    // has 123 and gives true. The default itself is not part of the result.
    const Value v = eval("builtins.functionArgs ({ x, y ? 123}: 1)");
    ASSERT_THAT(v, IsAttrsOfSize(2));

    const Attr* x = v.attrs->find(createSymbol("x"));
    ASSERT_NE(x, v.attrs->end());
    ASSERT_THAT(*x->value, IsFalse());

    const Attr* y = v.attrs->find(createSymbol("y"));
    ASSERT_NE(y, v.attrs->end());
    ASSERT_THAT(*y->value, IsTrue());
}

TEST_F(PrimOpTest, mapAttrs) {
    // The names are known at once, but each call of the function is put off until its value is
    // needed. The attributes are therefore thunks first, and become 1 * 10 and 2 * 10 when forced.
    const Value v = eval("builtins.mapAttrs (name: value: value * 10) { a = 1; b = 2; }");
    ASSERT_THAT(v, IsAttrsOfSize(2));

    const Attr* a = v.attrs->find(createSymbol("a"));
    ASSERT_NE(a, v.attrs->end());
    ASSERT_THAT(*a->value, IsThunk());
    // Forcing overwrites the thunk in place, so the same pointer shows the number afterwards. This
    // works although `v` is const, since the attribute points to a Value that is not.
    state.forceValue(*a->value, noPos);
    ASSERT_THAT(*a->value, IsIntEq(10));

    const Attr* b = v.attrs->find(createSymbol("b"));
    ASSERT_NE(b, v.attrs->end());
    ASSERT_THAT(*b->value, IsThunk());
    state.forceValue(*b->value, noPos);
    ASSERT_THAT(*b->value, IsIntEq(20));
}

// Indexes start at 0, so 3 is the last valid one in a list of four and 5 is out of range. head
// fails both on an empty list and on a set.
TEST_EVALUATES(PrimOpTest, isList, "builtins.isList []", IsTrue())
TEST_EVALUATES(PrimOpTest, isListFalse, "builtins.isList null", IsFalse())
TEST_EVALUATES(PrimOpTest, elemtAt, "builtins.elemAt [0 1 2 3] 3", IsIntEq(3))
TEST_THROWS(PrimOpTest, elemtAtOutOfBounds, "builtins.elemAt [0 1 2 3] 5", Error)
TEST_EVALUATES(PrimOpTest, head, "builtins.head [ 3 2 1 0 ]", IsIntEq(3))
TEST_THROWS(PrimOpTest, headEmpty, "builtins.head [ ]", Error)
TEST_THROWS(PrimOpTest, headWrongType, "builtins.head { }", Error)

TEST_F(PrimOpTest, tail) {
    // Dropping the first element, 3, leaves 2, 1, 0, which is why the counter starts at 2 and runs
    // down.
    const Value v = eval("builtins.tail [ 3 2 1 0 ]");
    ASSERT_THAT(v, IsListOfSize(3));
    for (int expected = 2; const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsIntEq(expected--));
}

TEST_THROWS(PrimOpTest, tailEmpty, "builtins.tail []", Error)

TEST_F(PrimOpTest, map) {
    // The length is that of the input, but the function has not run yet; each element is a thunk
    // until the loop forces it.
    const Value v = eval(R"(map (x: "foo" + x) [ "bar" "bla" "abc" ])");
    ASSERT_THAT(v, IsListOfSize(3));

    const std::vector<std::string_view> mapped = {"foobar", "foobla", "fooabc"};
    // `elem` is not a pointer to const here, unlike in loops that only read, because forceValue
    // writes the result into it.
    for (size_t i = 0; Value * elem : v.listItems()) {
        ASSERT_THAT(*elem, IsThunk());
        state.forceValue(*elem, noPos);
        ASSERT_THAT(*elem, IsStringEq(mapped[i++]));
    }
}

TEST_F(PrimOpTest, filter) {
    // The predicate has to run to decide the length, and the kept elements are the original ones,
    // so nothing needs forcing here. Duplicates survive: all three 2s are in the result.
    const Value v = eval("builtins.filter (x: x == 2) [ 3 2 3 2 3 2 ]");
    ASSERT_THAT(v, IsListOfSize(3));
    for (const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsIntEq(2));
}

TEST_EVALUATES(PrimOpTest, elemTrue, "builtins.elem 3 [ 1 2 3 4 5 ]", IsTrue())
TEST_EVALUATES(PrimOpTest, elemFalse, "builtins.elem 6 [ 1 2 3 4 5 ]", IsFalse())

TEST_F(PrimOpTest, concatLists) {
    // The inner lists are joined in order, giving 1 2 3 4; the counter checks the order as well as
    // the contents.
    const Value v = eval("builtins.concatLists [[1 2] [3 4]]");
    ASSERT_THAT(v, IsListOfSize(4));
    for (int expected = 1; const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsIntEq(expected++));
}

// The fold starts from 0 and goes from the left: ((0 + 1) + 2) + 3 = 6. The any and all cases come
// in pairs, so that a constant answer would fail one of them.
TEST_EVALUATES(PrimOpTest, length, "builtins.length [ 1 2 3 ]", IsIntEq(3))
TEST_EVALUATES(PrimOpTest, foldStrict, "builtins.foldl' (a: b: a + b) 0 [1 2 3]", IsIntEq(6))
TEST_EVALUATES(PrimOpTest, anyTrue, "builtins.any (x: x == 2) [ 1 2 3 ]", IsTrue())
TEST_EVALUATES(PrimOpTest, anyFalse, "builtins.any (x: x == 5) [ 1 2 3 ]", IsFalse())
TEST_EVALUATES(PrimOpTest, allTrue, "builtins.all (x: x > 0) [ 1 2 3 ]", IsTrue())
TEST_EVALUATES(PrimOpTest, allFalse, "builtins.all (x: x <= 0) [ 1 2 3 ]", IsFalse())

TEST_F(PrimOpTest, genList) {
    // The function gets the indexes 0, 1 and 2, which x + 1 turns into 1, 2 and 3. The count alone
    // fixes the length, so the elements are still thunks.
    const Value v = eval("builtins.genList (x: x + 1) 3");
    ASSERT_EQ(v.type(), nList);
    ASSERT_EQ(v.listSize(), 3);
    for (int i = 1; Value * elem : v.listItems()) {
        ASSERT_THAT(*elem, IsThunk());
        state.forceValue(*elem, noPos);
        ASSERT_THAT(*elem, IsIntEq(i++));
    }
}

TEST_F(PrimOpTest, sortLessThan) {
    // lessThan is passed as the comparison function, which makes the order ascending; the input is
    // neither ascending nor descending.
    const Value v = eval("builtins.sort builtins.lessThan [ 483 249 526 147 42 77 ]");
    ASSERT_EQ(v.type(), nList);
    ASSERT_EQ(v.listSize(), 6);

    const std::vector<int> numbers = {42, 77, 147, 249, 483, 526};
    for (size_t i = 0; const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsIntEq(numbers[i++]));
}

TEST_F(PrimOpTest, partition) {
    // Elements above 10 go to right and the others to wrong. Both lists keep the order of the
    // input, so wrong is 1, 9, 3 and not sorted.
    const Value v = eval("builtins.partition (x: x > 10) [1 23 9 3 42]");
    ASSERT_THAT(v, IsAttrsOfSize(2));

    const Attr* right = v.attrs->get(createSymbol("right"));
    ASSERT_NE(right, nullptr);
    ASSERT_THAT(*right->value, IsListOfSize(2));
    ASSERT_THAT(*right->value->listElems()[0], IsIntEq(23));
    ASSERT_THAT(*right->value->listElems()[1], IsIntEq(42));

    const Attr* wrong = v.attrs->get(createSymbol("wrong"));
    ASSERT_NE(wrong, nullptr);
    ASSERT_EQ(wrong->value->type(), nList);
    ASSERT_EQ(wrong->value->listSize(), 3);
    ASSERT_THAT(*wrong->value, IsListOfSize(3));
    ASSERT_THAT(*wrong->value->listElems()[0], IsIntEq(1));
    ASSERT_THAT(*wrong->value->listElems()[1], IsIntEq(9));
    ASSERT_THAT(*wrong->value->listElems()[2], IsIntEq(3));
}

TEST_F(PrimOpTest, concatMap) {
    // The function gives [1 2 0] and [3 4 0], and these are joined, so each inner list is followed
    // by its own 0.
    const Value v = eval("builtins.concatMap (x: x ++ [0]) [ [1 2] [3 4] ]");
    ASSERT_EQ(v.type(), nList);
    ASSERT_EQ(v.listSize(), 6);

    const std::vector<int> numbers = {1, 2, 0, 3, 4, 0};
    for (size_t i = 0; const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsIntEq(numbers[i++]));
}

// Two integers give an integer and two floats a float; the matchers tell these apart even when the
// numbers are equal.
TEST_EVALUATES(PrimOpTest, addInt, "builtins.add 3 5", IsIntEq(8))
TEST_EVALUATES(PrimOpTest, addFloat, "builtins.add 3.0 5.0", IsFloatEq(8.0))

TEST_F(PrimOpTest, addFloatToInt) {
    // One float is enough to make the sum a float, whichever side it is on, so both orders are
    // tried.
    Value v = eval("builtins.add 3.0 5");
    ASSERT_THAT(v, IsFloatEq(8.0));
    v = eval("builtins.add 3 5.0");
    ASSERT_THAT(v, IsFloatEq(8.0));
}

TEST_EVALUATES(PrimOpTest, subInt, "builtins.sub 5 2", IsIntEq(3))
TEST_EVALUATES(PrimOpTest, subFloat, "builtins.sub 5.0 2.0", IsFloatEq(3.0))

TEST_F(PrimOpTest, subFloatFromInt) {
    // Subtraction depends on the order, so the two mixed forms use different numbers: 5.0 - 2 =
    // 3.0 and 4 - 2.0 = 2.0.
    Value v = eval("builtins.sub 5.0 2");
    ASSERT_THAT(v, IsFloatEq(3.0));
    v = eval("builtins.sub 4 2.0");
    ASSERT_THAT(v, IsFloatEq(2.0));
}

TEST_EVALUATES(PrimOpTest, mulInt, "builtins.mul 3 5", IsIntEq(15))
TEST_EVALUATES(PrimOpTest, mulFloat, "builtins.mul 3.0 5.0", IsFloatEq(15.0))

TEST_F(PrimOpTest, mulFloatMixed) {
    // The results differ, 15.0 and 10.0, so the second check cannot pass on a value left over from
    // the first.
    Value v = eval("builtins.mul 3 5.0");
    ASSERT_THAT(v, IsFloatEq(15.0));
    v = eval("builtins.mul 2.0 5");
    ASSERT_THAT(v, IsFloatEq(10.0));
}

// The parentheses are needed: without them the minus would be read as subtraction from
// `builtins.div 5`. A zero divisor throws for floats too, instead of giving the infinity of
// ordinary floating-point division.
TEST_EVALUATES(PrimOpTest, divInt, "builtins.div 5 (-1)", IsIntEq(-5))
TEST_THROWS(PrimOpTest, divIntZero, "builtins.div 5 0", EvalError)
TEST_EVALUATES(PrimOpTest, divFloat, "builtins.div 5.0 (-1)", IsFloatEq(-5.0))
TEST_THROWS(PrimOpTest, divFloatZero, "builtins.div 5.0 0.0", EvalError)

TEST_EVALUATES(PrimOpTest, bitOr, "builtins.bitOr 1 2", IsIntEq(3))
TEST_EVALUATES(PrimOpTest, bitXor, "builtins.bitXor 3 2", IsIntEq(1))
TEST_EVALUATES(PrimOpTest, lessThanFalse, "builtins.lessThan 3 1", IsFalse())
TEST_EVALUATES(PrimOpTest, lessThanTrue, "builtins.lessThan 1 3", IsTrue())

TEST_THROWS(PrimOpTest, toStringAttrsThrows, "builtins.toString {}", EvalError)
TEST_THROWS(PrimOpTest, toStringLambdaThrows, "builtins.toString (x: x)", EvalError)

class ToStringPrimOpTest : public PrimOpTest,
                           public testing::WithParamInterface<std::tuple<std::string, std::string_view>> {};

// Runs once for each row of toStringRows: the first field is a whole expression, the second the
// exact text it must give.
TEST_P(ToStringPrimOpTest, toString) {
    const auto [input, expected] = GetParam();
    const Value v = eval(input);
    ASSERT_THAT(v, IsStringEq(expected));
}

// List elements are joined by spaces, floats get six decimals (.123 becomes 0.123000), and true is
// "1" while false and null are empty. A set converts only through __toString or outPath; when both
// are present __toString wins, so the row with both gives "bar" and not "foo".
const std::vector<ToStringPrimOpTest::ParamType> toStringRows = {
    {R"(builtins.toString "foo")", "foo"},
    {"builtins.toString 1", "1"},
    {"builtins.toString [1 2 3]", "1 2 3"},
    {"builtins.toString .123", "0.123000"},
    {"builtins.toString true", "1"},
    {"builtins.toString false", ""},
    {"builtins.toString null", ""},
    {R"(builtins.toString { v = "bar"; __toString = self: self.v; })", "bar"},
    {R"(builtins.toString { v = "bar"; __toString = self: self.v; outPath = "foo"; })", "bar"},
    {R"(builtins.toString { outPath = "foo"; })", "foo"},
    {"builtins.toString ./test", "/test"},
};

// Registers one test for each row, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(toString, ToStringPrimOpTest, testing::ValuesIn(toStringRows));

// The arguments are start, length and string. A length beyond the end is cut short, so 3
// characters of "n" give "n", and a start past the end gives an empty string and no error.
TEST_EVALUATES(PrimOpTest, substring, R"(builtins.substring 0 3 "koxos")", IsStringEq("kox"))
TEST_EVALUATES(PrimOpTest, substringSmallerString, R"(builtins.substring 0 3 "n")", IsStringEq("n"))
TEST_EVALUATES(PrimOpTest, substringEmptyString, R"(builtins.substring 1 3 "")", IsStringEq(""))
TEST_EVALUATES(PrimOpTest, stringLength, R"(builtins.stringLength "123")", IsIntEq(3))

TEST_EVALUATES(PrimOpTest, hashStringMd5, R"(builtins.hashString "md5" "asdf")",
               IsStringEq("912ec803b2ce49e4a541068d495ab570"))
TEST_EVALUATES(PrimOpTest, hashStringSha1, R"(builtins.hashString "sha1" "asdf")",
               IsStringEq("3da541559918a808c2402bba5012f6c60b27661c"))
TEST_EVALUATES(PrimOpTest, hashStringSha256, R"(builtins.hashString "sha256" "asdf")",
               IsStringEq("f0e4c2f76c58916ec258f246851bea091d14d4247a2fc3e18694461b1816e13b"))
TEST_EVALUATES(
    PrimOpTest, hashStringSha512, R"(builtins.hashString "sha512" "asdf")",
    IsStringEq(
        "401b09eab3c013d4ca54922bb802bec8fd5318192b0a75f201d8b3727429080fb337591abd3e44453b954555b7a0812e1081c39b740293f765eae731f5a65ed1"))
TEST_THROWS(PrimOpTest, hashStringInvalidHashType, R"(builtins.hashString "foobar" "asdf")", Error)

TEST_F(PrimOpTest, koxPath) {
    // The contents depend on the setup of the machine, so only the type is checked.
    const Value v = eval("builtins.koxPath");
    ASSERT_EQ(v.type(), nList);
}

TEST_F(PrimOpTest, langVersion) {
    const Value v = eval("builtins.langVersion");
    ASSERT_EQ(v.type(), nInt);
}

TEST_F(PrimOpTest, storeDir) {
    // The expected value is read from the settings in use rather than written as a literal, so the
    // test holds for any configured store directory.
    const Value v = eval("builtins.storeDir");
    ASSERT_THAT(v, IsStringEq(settings.storeDir.get()));
}

TEST_F(PrimOpTest, koxVersion) {
    // The right-hand koxVersion is the C++ value, so the test needs no change when the version
    // does.
    const Value v = eval("builtins.koxVersion");
    ASSERT_THAT(v, IsStringEq(koxVersion));
}

TEST_F(PrimOpTest, currentSystem) {
    const Value v = eval("builtins.currentSystem");
    ASSERT_THAT(v, IsStringEq(settings.currentSystem.get()));
}

TEST_F(PrimOpTest, derivation) {
    // derivation is reached without the `builtins.` prefix. It must be a function written in the
    // language, with named arguments in braces, so being a function is not enough and isLambda is
    // checked before `lambda` is read.
    const Value v = eval("derivation");
    ASSERT_EQ(v.type(), nFunction);
    ASSERT_TRUE(v.isLambda());
    ASSERT_NE(v.lambda.fun, nullptr);
    ASSERT_TRUE(v.lambda.fun->hasFormals());
}

TEST_F(PrimOpTest, currentTime) {
    // The clock gives no fixed number to compare with, so any positive integer passes.
    const Value v = eval("builtins.currentTime");
    ASSERT_EQ(v.type(), nInt);
    ASSERT_TRUE(v.integer > 0);
}

TEST_F(PrimOpTest, splitVersion) {
    // Dots separate components and are dropped, and a change from digits to letters also starts a
    // new one: "3git" becomes "3" and "git", four components in all.
    const Value v = eval(R"(builtins.splitVersion "1.2.3git")");
    ASSERT_THAT(v, IsListOfSize(4));

    const std::vector<std::string_view> components = {"1", "2", "3", "git"};
    for (size_t i = 0; const Value* p : v.listItems())
        ASSERT_THAT(*p, IsStringEq(components[i++]));
}

class CompareVersionsPrimOpTest : public PrimOpTest,
                                  public testing::WithParamInterface<std::tuple<std::string, const int>> {};

// The result must be exactly -1, 0 or 1 as the row says; another number of the same sign would
// fail.
TEST_P(CompareVersionsPrimOpTest, compareVersions) {
    const auto [input, expected] = GetParam();
    const Value v = eval(input);
    ASSERT_THAT(v, IsIntEq(expected));
}

// Components are compared from the left, and numbers by value, so pre3 is older than pre12. A
// missing component is older than a number (1.0 before 1.0.0), but pre is older even than a
// missing one (2.3pre1 before 2.3). A number is newer than letters, which puts 2.3.1 after 2.3a.
const std::vector<CompareVersionsPrimOpTest::ParamType> compareVersionsRows = {
    {R"(builtins.compareVersions "1.0" "1.0.0")", -1},        {R"(builtins.compareVersions "1.0.0" "1.0")", 1},
    {R"(builtins.compareVersions "1.0" "2.3")", -1},          {R"(builtins.compareVersions "2.1" "2.3")", -1},
    {R"(builtins.compareVersions "2.3" "2.3")", 0},           {R"(builtins.compareVersions "2.5" "2.3")", 1},
    {R"(builtins.compareVersions "3.1" "2.3")", 1},           {R"(builtins.compareVersions "2.3.1" "2.3")", 1},
    {R"(builtins.compareVersions "2.3.1" "2.3a")", 1},        {R"(builtins.compareVersions "2.3pre1" "2.3")", -1},
    {R"(builtins.compareVersions "2.3pre3" "2.3pre12")", -1}, {R"(builtins.compareVersions "2.3a" "2.3c")", -1},
    {R"(builtins.compareVersions "2.3pre1" "2.3c")", -1},     {R"(builtins.compareVersions "2.3pre1" "2.3q")", -1},
};

INSTANTIATE_TEST_SUITE_P(compareVersions, CompareVersionsPrimOpTest, testing::ValuesIn(compareVersionsRows));

// Unlike in the two tables above, the first field of a row is a bare package name, followed by the
// expected name and version.
class ParseDrvNamePrimOpTest
    : public PrimOpTest,
      public testing::WithParamInterface<std::tuple<std::string, std::string_view, std::string_view>> {};

TEST_P(ParseDrvNamePrimOpTest, parseDrvName) {
    const auto [input, expectedName, expectedVersion] = GetParam();
    // The input is placed between quotes without escaping, so a row must not contain a quote, a
    // backslash or anything else that is special in a string of the language.
    const Value v = eval(fmt("builtins.parseDrvName \"%1%\"", input));
    ASSERT_THAT(v, IsAttrsOfSize(2));

    const Attr* name = v.attrs->find(createSymbol("name"));
    ASSERT_NE(name, v.attrs->end());
    ASSERT_THAT(*name->value, IsStringEq(expectedName));

    const Attr* version = v.attrs->find(createSymbol("version"));
    ASSERT_NE(version, v.attrs->end());
    ASSERT_THAT(*version->value, IsStringEq(expectedVersion));
}

// The version starts after the first dash that no letter follows. In a-b-c-1234pre5+git the dashes
// before b and c are passed over, and the cut comes before 1234.
const std::vector<ParseDrvNamePrimOpTest::ParamType> parseDrvNameRows = {
    {"kox-0.12pre12876", "kox", "0.12pre12876"},
    {"a-b-c-1234pre5+git", "a-b-c", "1234pre5+git"},
};

INSTANTIATE_TEST_SUITE_P(parseDrvName, ParseDrvNamePrimOpTest, testing::ValuesIn(parseDrvNameRows));

TEST_F(PrimOpTest, replaceStrings) {
    // The text is replaced in one pass from the left: "oo" becomes "a" and the original "a"
    // becomes "i", giving "fabir". The inserted "a" is not looked at again, or the result would be
    // "fibir".
    const Value v = eval(R"(builtins.replaceStrings ["oo" "a"] ["a" "i"] "foobar")");
    ASSERT_EQ(v.type(), nString);
    ASSERT_EQ(v.string.s, std::string_view("fabir"));
}

TEST_F(PrimOpTest, concatStringsSep) {
    // The separator goes only between elements, so three strings get two of them and none at the
    // ends.
    const Value v = eval(R"(builtins.concatStringsSep "%" ["foo" "bar" "baz"])");
    ASSERT_EQ(v.type(), nString);
    ASSERT_EQ(std::string_view(v.string.s), "foo%bar%baz");
}

TEST_F(PrimOpTest, split1) {
    // The result alternates between unmatched text and a list of the groups of each match. "ab"
    // matches at the very start, so the first text is empty; b is matched outside the group and
    // appears nowhere.
    const Value v = eval(R"(builtins.split "(a)b" "abc")");
    ASSERT_THAT(v, IsListOfSize(3));
    ASSERT_THAT(*v.listElems()[0], IsStringEq(""));
    ASSERT_THAT(*v.listElems()[1], IsListOfSize(1));
    ASSERT_THAT(*v.listElems()[1]->listElems()[0], IsStringEq("a"));
    ASSERT_THAT(*v.listElems()[2], IsStringEq("c"));
}

TEST_F(PrimOpTest, split2) {
    // The delimiter x is needed because the pattern contains a parenthesis followed by a quote,
    // which would end a plain raw string. Two matches give five elements, with empty texts before
    // a and after c.
    const Value v = eval(R"x(builtins.split "([ac])" "abc")x");
    ASSERT_THAT(v, IsListOfSize(5));
    ASSERT_THAT(*v.listElems()[0], IsStringEq(""));
    ASSERT_THAT(*v.listElems()[1], IsListOfSize(1));
    ASSERT_THAT(*v.listElems()[1]->listElems()[0], IsStringEq("a"));
    ASSERT_THAT(*v.listElems()[2], IsStringEq("b"));
    ASSERT_THAT(*v.listElems()[3], IsListOfSize(1));
    ASSERT_THAT(*v.listElems()[3]->listElems()[0], IsStringEq("c"));
    ASSERT_THAT(*v.listElems()[4], IsStringEq(""));
}

TEST_F(PrimOpTest, split3) {
    // Each match lists every group of the pattern, and a group that took no part is null. The
    // position thus tells which alternative matched: ["a" null] for the first and [null "c"] for
    // the second.
    const Value v = eval(R"x(builtins.split "(a)|(c)" "abc")x");
    ASSERT_THAT(v, IsListOfSize(5));
    ASSERT_THAT(*v.listElems()[0], IsStringEq(""));
    ASSERT_THAT(*v.listElems()[1], IsListOfSize(2));
    ASSERT_THAT(*v.listElems()[1]->listElems()[0], IsStringEq("a"));
    ASSERT_THAT(*v.listElems()[1]->listElems()[1], IsNull());
    ASSERT_THAT(*v.listElems()[2], IsStringEq("b"));
    ASSERT_THAT(*v.listElems()[3], IsListOfSize(2));
    ASSERT_THAT(*v.listElems()[3]->listElems()[0], IsNull());
    ASSERT_THAT(*v.listElems()[3]->listElems()[1], IsStringEq("c"));
    ASSERT_THAT(*v.listElems()[4], IsStringEq(""));
}

TEST_F(PrimOpTest, split4) {
    // The plus takes FOO as one match instead of three, and the spaces around it stay as the
    // unmatched texts.
    const Value v = eval(R"x(builtins.split "([[:upper:]]+)" " FOO ")x");
    ASSERT_THAT(v, IsListOfSize(3));

    const Value* first = v.listElems()[0];
    const Value* second = v.listElems()[1];
    const Value* third = v.listElems()[2];
    ASSERT_THAT(*first, IsStringEq(" "));
    ASSERT_THAT(*second, IsListOfSize(1));
    ASSERT_THAT(*second->listElems()[0], IsStringEq("FOO"));
    ASSERT_THAT(*third, IsStringEq(" "));
}

// The pattern must cover the whole string, so "ab" does not match "abc" and gives null. A match
// without groups gives an empty list, which keeps it distinct from a failure.
TEST_EVALUATES(PrimOpTest, match1, R"(builtins.match "ab" "abc")", IsNull())
TEST_EVALUATES(PrimOpTest, match2, R"(builtins.match "abc" "abc")", IsListOfSize(0))

TEST_F(PrimOpTest, match3) {
    // Only the groups are returned; the a has to match but is not in the list.
    const Value v = eval(R"x(builtins.match "a(b)(c)" "abc")x");
    ASSERT_THAT(v, IsListOfSize(2));
    ASSERT_THAT(*v.listElems()[0], IsStringEq("b"));
    ASSERT_THAT(*v.listElems()[1], IsStringEq("c"));
}

TEST_F(PrimOpTest, match4) {
    // Since the whole string must match, the pattern has to account for the spaces on both sides;
    // being outside the group, they are left out of the result.
    const Value v = eval(R"(builtins.match "[[:space:]]+([[:upper:]]+)[[:space:]]+" "  FOO   ")");
    ASSERT_THAT(v, IsListOfSize(1));
    ASSERT_THAT(*v.listElems()[0], IsStringEq("FOO"));
}

TEST_F(PrimOpTest, attrNames) {
    // The names come sorted and not in source order: a is written last but comes first.
    const Value v = eval("builtins.attrNames { x = 1; y = 2; z = 3; a = 2; }");
    ASSERT_THAT(v, IsListOfSize(4));

    const std::vector<std::string_view> names = {"a", "x", "y", "z"};
    for (size_t i = 0; const Value* elem : v.listItems())
        ASSERT_THAT(*elem, IsStringEq(names[i++]));
}

// The set has no `operator`, and with an empty startSet the call must succeed without one.
TEST_EVALUATES(PrimOpTest, genericClosure_not_strict, "builtins.genericClosure { startSet = []; }", IsListOfSize(0))

}  // namespace kox
