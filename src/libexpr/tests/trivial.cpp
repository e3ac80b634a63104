/*
 * Evaluates short source texts and checks the value that comes back, or checks that evaluation
 * throws. The one-line cases hand a text and its expectation to a macro, while the longer ones
 * call `eval` themselves and look inside the returned set. Those find an attribute by its symbol,
 * compare the result with `end()`, and only then read its value. The parameterized case also
 * forces a nested value, since its payload cannot be read as a set before that.
 */
#include "libexpr/tests/libexprtests.hpp"

namespace kox {

class TrivialExpressionTest : public LibExprTest {};

TEST_EVALUATES(TrivialExpressionTest, true, "true", IsTrue())
TEST_EVALUATES(TrivialExpressionTest, false, "false", IsFalse())
TEST_EVALUATES(TrivialExpressionTest, null, "null", IsNull())
TEST_EVALUATES(TrivialExpressionTest, 1, "1", IsIntEq(1))
TEST_EVALUATES(TrivialExpressionTest, 1plus1, "1+1", IsIntEq(2))
TEST_EVALUATES(TrivialExpressionTest, minus1, "-1", IsIntEq(-1))
TEST_EVALUATES(TrivialExpressionTest, 1minus1, "1-1", IsIntEq(0))
TEST_EVALUATES(TrivialExpressionTest, lambdaAdd, "let add = a: b: a + b; in add 1 2", IsIntEq(3))
TEST_EVALUATES(TrivialExpressionTest, list, "[]", IsListOfSize(0))
TEST_EVALUATES(TrivialExpressionTest, attrs, "{}", IsAttrsOfSize(0))
TEST_EVALUATES(TrivialExpressionTest, float, "1.234", IsFloatEq(1.234))

TEST_F(TrivialExpressionTest, updateAttrs) {
    // The right operand of `//` wins where both sets have a name. Here `a` is in both and `b` only
    // on the right, so the result has 2 attributes, not 3, and `a` is 3.
    const Value v = eval("{ a = 1; } // { b = 2; a = 3; }");
    ASSERT_THAT(v, IsAttrsOfSize(2));

    const Attr* a = v.attrs->find(createSymbol("a"));
    // A missing name gives `end()`, which must not be dereferenced. ASSERT leaves the test at this
    // point, where EXPECT would run on into the next line.
    ASSERT_NE(a, v.attrs->end());
    ASSERT_THAT(*a->value, IsIntEq(3));

    const Attr* b = v.attrs->find(createSymbol("b"));
    ASSERT_NE(b, v.attrs->end());
    ASSERT_THAT(*b->value, IsIntEq(2));
}

// `?` answers with a Boolean, so a missing attribute is false and not an error.
TEST_EVALUATES(TrivialExpressionTest, hasAttrOpFalse, "{} ? a", IsFalse())
TEST_EVALUATES(TrivialExpressionTest, hasAttrOpTrue, "{ a = 123; } ? a", IsTrue())

TEST_EVALUATES(TrivialExpressionTest, withFound, "with { a = 23; }; a", IsIntEq(23))
TEST_THROWS(TrivialExpressionTest, withNotFound, "with {}; a", Error)
TEST_EVALUATES(TrivialExpressionTest, withOverride, "with { a = 23; }; with { a = 42; }; a", IsIntEq(42))
TEST_EVALUATES(TrivialExpressionTest, letOverWith, "let a = 23; in with { a = 1; }; a", IsIntEq(23))
TEST_EVALUATES(TrivialExpressionTest, multipleLet, "let a = 23; in let a = 42; in a", IsIntEq(42))

TEST_EVALUATES(TrivialExpressionTest, defaultFunctionArgs, "({ a ? 123 }: a) {}", IsIntEq(123))
TEST_EVALUATES(TrivialExpressionTest, defaultFunctionArgsOverride, "({ a ? 123 }: a) { a = 5; }", IsIntEq(5))
TEST_EVALUATES(TrivialExpressionTest, defaultFunctionArgsCaptureBack, "({ a ? 123 }@args: args) {}", IsAttrsOfSize(0))
TEST_EVALUATES(TrivialExpressionTest, defaultFunctionArgsCaptureFront, "(args@{ a ? 123 }: args) {}", IsAttrsOfSize(0))

TEST_THROWS(TrivialExpressionTest, assertThrows, "let x = arg: assert arg == 1; 123; in x 2", Error)
TEST_EVALUATES(TrivialExpressionTest, assertPassed, "let x = arg: assert arg == 1; 123; in x 1", IsIntEq(123))

class AttrSetMergeTrvialExpressionTest : public TrivialExpressionTest,
                                         public testing::WithParamInterface<const char*> {};

// Runs once for each text of the suite below. Each must merge into the same value, { a = { b = 1;
// c = 2; }; }.
TEST_P(AttrSetMergeTrvialExpressionTest, attrsetMergeLazy) {
    const Value v = eval(GetParam());
    ASSERT_THAT(v, IsAttrsOfSize(1));

    const Attr* a = v.attrs->find(createSymbol("a"));
    ASSERT_NE(a, v.attrs->end());
    // Merging must not evaluate `a`: its value is still a thunk, so `attrs` is not yet the member
    // of the union in use.
    ASSERT_THAT(*a->value, IsThunk());
    // Forcing overwrites the value in place, so the pointer taken from the outer set now leads to
    // the merged set.
    state.forceValue(*a->value, noPos);
    ASSERT_THAT(*a->value, IsAttrsOfSize(2));

    const Attr* b = a->value->attrs->find(createSymbol("b"));
    ASSERT_NE(b, a->value->attrs->end());
    // Nothing forces `b` or `c` here, so they must already be integers once `a` has been forced.
    ASSERT_THAT(*b->value, IsIntEq(1));

    const Attr* c = a->value->attrs->find(createSymbol("c"));
    ASSERT_NE(c, a->value->attrs->end());
    ASSERT_THAT(*c->value, IsIntEq(2));
}

// One text spells the merge with dotted paths, the other with two whole sets under the same name.
INSTANTIATE_TEST_SUITE_P(attrsetMergeLazy, AttrSetMergeTrvialExpressionTest,
                         testing::Values("{ a.b = 1; a.c = 2; }", "{ a = { b = 1; }; a = { c = 2; }; }"));

// `self` is the set that is called, so the body adds its `v` to the argument: 10 + 5 = 15.
TEST_EVALUATES(TrivialExpressionTest, functor, "{ __functor = self: arg: self.v + arg; v = 10; } 5", IsIntEq(15))

TEST_F(TrivialExpressionTest, bindOr) {
    // `or` is accepted as the name of an attribute, although the last test shows that it fails as
    // a variable.
    const Value v = eval("{ or = 1; }");
    ASSERT_THAT(v, IsAttrsOfSize(1));

    const Attr* b = v.attrs->find(createSymbol("or"));
    ASSERT_NE(b, v.attrs->end());
    ASSERT_THAT(*b->value, IsIntEq(1));
}

TEST_THROWS(TrivialExpressionTest, orCantBeUsed, "let or = 1; in or", Error)

}  // namespace kox
