/*
 * Provides the ground that expression tests stand on: a fixture that turns source text into a
 * Value, macros that define one-line tests around it, and matchers that judge the result. A text
 * goes through eval, which parses it, evaluates it and forces the top, and the Value then goes to
 * a matcher. As the matchers read values as they are, a nested element that is still a thunk has
 * to be forced through `state` first.
 */
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libexpr/eval-inline.hpp"
#include "libstore/store-api.hpp"

namespace kox {

/// Gives each test a dummy store and an evaluator of its own.
class LibExprTest : public testing::Test {
public:
    // Googletest calls this once for each suite, so a program with several fixtures derived from
    // this one runs both initialisers several times.
    static void SetUpTestSuite() {
        initLibStore();
        initGC();
    }

protected:
    LibExprTest() : store(openStore("dummy://", {})), state({}, store, nullptr) {}

    /// Only the top of the result is forced: its elements and attributes may be thunks.
    Value eval(std::string input, bool forceValue = true) {
        Expr* e = state.parseExprFromString(std::move(input), "");
        assert(e);
        Value v;
        state.eval(e, v);
        if (forceValue) state.forceValue(v, noPos);
        return v;
    }

    // Attribute sets are searched by Symbol and not by text, so a test converts a name here before
    // a lookup.
    Symbol createSymbol(const char* value) { return state.symbols.create(value); }

    // The order matters: members are initialised as declared, and `state` is built from `store`.
    ref<Store> store;
    EvalState state;
};

/// Defines a test that evaluates `text` and matches the value.
#define TEST_EVALUATES(Fixture, name, text, matcher) \
    TEST_F(Fixture, name) {                          \
        const Value v = eval(text);                  \
        ASSERT_THAT(v, matcher);                     \
    }

/// Defines a test that requires the evaluation of `text` to throw.
#define TEST_THROWS(Fixture, name, text, Exception) \
    TEST_F(Fixture, name) {                         \
        ASSERT_THROW(eval(text), Exception);        \
    }

// Matchers over a Value. None of them forces it.

MATCHER(IsThunk, "") {
    return arg.type() == nThunk;
}

MATCHER(IsNull, "") {
    return arg.type() == nNull;
}

MATCHER(IsTrue, "") {
    // The type is tested first, so `boolean` is read only from a boolean; another type is a plain
    // mismatch.
    return arg.type() == nBool && arg.boolean;
}

MATCHER(IsFalse, "") {
    return arg.type() == nBool && !arg.boolean;
}

MATCHER(IsAttrs, "") {
    return arg.type() == nAttrs;
}

MATCHER_P(IsStringEq, s, fmt("The string is equal to \"%1%\"", s)) {
    // The view makes this a comparison of characters; two bare pointers would be compared by
    // address.
    return arg.type() == nString && std::string_view(arg.string.s) == s;
}

MATCHER_P(IsIntEq, v, fmt("The string is equal to \"%1%\"", v)) {
    // There is no conversion between number types: a float 3.0 does not match IsIntEq(3).
    return arg.type() == nInt && arg.integer == v;
}

MATCHER_P(IsFloatEq, v, fmt("The float is equal to \"%1%\"", v)) {
    // The comparison is exact, with no tolerance, so it suits results such as 8.0 that a double
    // holds exactly.
    return arg.type() == nFloat && arg.fpoint == v;
}

MATCHER_P(IsPathEq, p, fmt("Is a path equal to \"%1%\"", p)) {
    if (arg.type() != nPath) {
        *result_listener << "Expected a path got " << arg.type();
        return false;
    }
    if (std::string_view(arg.path) == p) return true;
    *result_listener << "Expected a path that equals \"" << p << "\" but got: " << arg.path;
    return false;
}

MATCHER_P(IsListOfSize, n, fmt("Is a list of size [%1%]", n)) {
    if (arg.type() != nList) {
        *result_listener << "Expected list got " << arg.type();
        return false;
    }
    // std::cmp_equal compares by mathematical value even if the signedness differs, so a plain int
    // can be passed as `n`.
    if (std::cmp_equal(arg.listSize(), n)) return true;
    *result_listener << "Expected as list of size " << n << " got " << arg.listSize();
    return false;
}

MATCHER_P(IsAttrsOfSize, n, fmt("Is a set of size [%1%]", n)) {
    if (arg.type() != nAttrs) {
        *result_listener << "Expected set got " << arg.type();
        return false;
    }
    if (std::cmp_equal(arg.attrs->size(), n)) return true;
    *result_listener << "Expected a set with " << n << " attributes but got " << arg.attrs->size();
    return false;
}

}  // namespace kox
