/*
 * Tests the text form, the set operations and the JSON form of OutputsSpec and
 * ExtendedOutputsSpec. Most cases are single uses of macros that define whole tests, so a new case
 * needs one line and a name not yet used in its suite. The parsing macros work in both directions:
 * they compare the parsed text with an expected value, then print that value and compare the
 * result. Names are kept in a sorted set, so a text with unsorted names is printed in another
 * order than it was read.
 */
#include "libstore/outputs-spec.hpp"

#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace kox {

using All = OutputsSpec::All;
using Names = OutputsSpec::Names;
using Default = ExtendedOutputsSpec::Default;
using Explicit = ExtendedOutputsSpec::Explicit;

// The constructor of OutputNames asserts that the set is not empty. ASSERT_DEATH runs the
// statement in a child process and passes only if that process dies, so the test needs a build
// without NDEBUG, which would remove the assert.
TEST(OutputsSpec, no_empty_names) {
    ASSERT_DEATH(OutputsSpec::Names{std::set<std::string>{}}, "");
}

// Defines a test that parseOpt returns nothing for the text. GoogleTest forms a class name from
// the suite and the test name, so using a name twice in one suite does not compile.
#define TEST_REJECTS(name, text)                                 \
    TEST(OutputsSpec, name) {                                    \
        const auto OutputsSpecOpt = OutputsSpec::parseOpt(text); \
        ASSERT_FALSE(OutputsSpecOpt);                            \
    }

// The star stands for all outputs only as the whole text. It is no name character, so it can
// neither be doubled nor stand beside a name in a list.
TEST_REJECTS(bad_empty, "")
TEST_REJECTS(bad_garbage, "&*()")
TEST_REJECTS(bad_double_star, "**")
TEST_REJECTS(bad_star_first, "*,foo")
TEST_REJECTS(bad_star_second, "foo,*")

#define TEST_PARSES_AND_PRINTS(name, text, value)     \
    TEST(OutputsSpec, name) {                         \
        const std::string_view str = text;            \
        const OutputsSpec expected = value;           \
        ASSERT_EQ(OutputsSpec::parse(str), expected); \
        ASSERT_EQ(expected.to_string(), str);         \
    }

TEST_PARSES_AND_PRINTS(all, "*", All{})
TEST_PARSES_AND_PRINTS(names_out, "out", Names{"out"})
TEST_PARSES_AND_PRINTS(names_underscore, "a_b", Names{"a_b"})
TEST_PARSES_AND_PRINTS(names_numberic, "01", Names{"01"})

TEST(OutputsSpec, names_out_bin) {
    // No case for TEST_PARSES_AND_PRINTS, which expects the text back unchanged, while "out,bin"
    // comes back as "bin,out".
    const OutputsSpec expected = Names{"out", "bin"};
    ASSERT_EQ(OutputsSpec::parse("out,bin"), expected);
    ASSERT_EQ(expected.to_string(), "bin,out");
}

// Tests x.isSubsetOf(y). An argument with a comma inside its braces needs parentheses of its own,
// as in (Names{"a", "b"}), because the preprocessor would otherwise split it in two.
#define TEST_SUBSET(name, x, y)                    \
    TEST(OutputsSpec, name) {                      \
        ASSERT_TRUE(OutputsSpec{x}.isSubsetOf(y)); \
    }
// Keeps the operands in the same order as TEST_SUBSET. The relation has a direction: {"a"} lies
// within {"a", "b"}, but not the reverse.
#define TEST_NOT_SUBSET(name, x, y)                 \
    TEST(OutputsSpec, name) {                       \
        ASSERT_FALSE(OutputsSpec{x}.isSubsetOf(y)); \
    }

// All outputs include any names, but no list of names covers all outputs, because a derivation may
// have others. Between two lists it is plain set inclusion, which equal sets satisfy.
TEST_SUBSET(subsets_all_all, All{}, All{})
TEST_SUBSET(subsets_names_all, Names{"a"}, All{})
TEST_SUBSET(subsets_names_names_eq, Names{"a"}, Names{"a"})
TEST_SUBSET(subsets_names_names_noneq, Names{"a"}, (Names{"a", "b"}))
TEST_NOT_SUBSET(not_subsets_all_names, All{}, Names{"a"})
TEST_NOT_SUBSET(not_subsets_names_names, (Names{"a", "b"}), Names{"a"})

#define TEST_UNION(name, x, y, result)                 \
    TEST(OutputsSpec, name) {                          \
        const OutputsSpec expected = result;           \
        ASSERT_EQ(expected, OutputsSpec{x}.union_(y)); \
    }

TEST_UNION(union_all_all, All{}, All{}, All{})
TEST_UNION(union_all_names, All{}, Names{"a"}, All{})
TEST_UNION(union_names_all, Names{"a"}, All{}, All{})
TEST_UNION(union_names_names, Names{"a"}, Names{"b"}, (Names{"a", "b"}))

#define TEST_EXTENDED_REJECTS(name, text)                                        \
    TEST(ExtendedOutputsSpec, name) {                                            \
        const auto extendedOutputsSpecOpt = ExtendedOutputsSpec::parseOpt(text); \
        ASSERT_FALSE(extendedOutputsSpecOpt);                                    \
    }

TEST_EXTENDED_REJECTS(bad_carot_empty, "^")
TEST_EXTENDED_REJECTS(bad_prefix_carot_empty, "foo^")
TEST_EXTENDED_REJECTS(bad_garbage, "^&*()")
TEST_EXTENDED_REJECTS(bad_double_star, "^**")
TEST_EXTENDED_REJECTS(bad_star_first, "^*,foo")
TEST_EXTENDED_REJECTS(bad_star_second, "^foo,*")

#define TEST_EXTENDED_PARSES_AND_PRINTS(name, text, expectedPrefix, value, printed) \
    TEST(ExtendedOutputsSpec, name) {                                               \
        const std::string_view str = text;                                          \
        const auto [prefix, extendedOutputsSpec] = ExtendedOutputsSpec::parse(str); \
        ASSERT_EQ(prefix, expectedPrefix);                                          \
        const ExtendedOutputsSpec expected = value;                                 \
        ASSERT_EQ(extendedOutputsSpec, expected);                                   \
        ASSERT_EQ(std::string{prefix} + expected.to_string(), printed);             \
    }

TEST_EXTENDED_PARSES_AND_PRINTS(defeault, "foo", "foo", Default{}, "foo")
TEST_EXTENDED_PARSES_AND_PRINTS(all, "foo^*", "foo", All{}, "foo^*")
TEST_EXTENDED_PARSES_AND_PRINTS(out, "foo^out", "foo", Names{"out"}, "foo^out")
TEST_EXTENDED_PARSES_AND_PRINTS(out_bin, "foo^out,bin", "foo", (Names{"out", "bin"}), "foo^bin,out")
TEST_EXTENDED_PARSES_AND_PRINTS(many_carrot, "foo^bar^out,bin", "foo^bar", (Names{"out", "bin"}), "foo^bar^bin,out")

/// Defines one test for each direction.
#define TEST_JSON_FORM(Type, name, form, value)       \
    TEST(Type, name##_to_json) {                      \
        ASSERT_EQ(form, nlohmann::json(Type{value})); \
    }                                                 \
    TEST(Type, name##_from_json) {                    \
        ASSERT_EQ(Type{value}, (form).get<Type>());   \
    }

TEST_JSON_FORM(OutputsSpec, all, R"(["*"])"_json, All{})
TEST_JSON_FORM(OutputsSpec, name, R"(["a"])"_json, Names{"a"})
TEST_JSON_FORM(OutputsSpec, names, R"(["a","b"])"_json, (Names{"a", "b"}))

TEST_JSON_FORM(ExtendedOutputsSpec, def, "null"_json, Default{})
TEST_JSON_FORM(ExtendedOutputsSpec, all, R"(["*"])"_json, Explicit{All{}})
TEST_JSON_FORM(ExtendedOutputsSpec, name, R"(["a"])"_json, Explicit{Names{"a"}})
TEST_JSON_FORM(ExtendedOutputsSpec, names, R"(["a","b"])"_json, (Explicit{Names{"a", "b"}}))

}  // namespace kox
