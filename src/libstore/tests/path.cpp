/*
 * Tests which names StorePath accepts, and that nameRegexStr, a second statement of the same rule,
 * agrees with it. The fixed cases go through parseStorePath and the regular expression side by
 * side. Two properties then run on random paths from the generator below: the name matches the
 * expression, and the path survives being printed and parsed again.
 */
#include "libstore/path.hpp"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include "libstore/path-regex.hpp"
#include "libstore/tests/libstoretests.hpp"

// Must be the directory of the dummy store, followed by a slash. With another one the rejecting
// tests would pass for the wrong reason, as parseStorePath also throws BadStorePath for a path
// outside the store.
#define STORE_DIR "/kox/store/"
// Exactly 32 base-32 digits, as StorePath demands.
#define HASH_PART "g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q"

/// Makes paths with one fixed hash part and a random name. A failure shrinks towards the name "0".
template <>
struct rc::Arbitrary<kox::StorePath> {
    static Gen<kox::StorePath> arbitrary() {
        // rapidcheck calls this function once and keeps the generator, so nothing may be drawn here.
        const auto indexes = gen::mapcat(gen::inRange<std::size_t>(1, kox::StorePath::MaxPathLen), [](std::size_t n) {
            // The upper bound of inRange is left out, so a name has 1 to 210 characters and an
            // index is 0 to 67.
            return gen::container<std::vector<std::uint8_t>>(n, gen::inRange<std::uint8_t>(0, symbols.size()));
        });
        return gen::map(indexes, toPath);
    }

private:
    // The same 68 characters that StorePath accepts. The "0" comes first because shrinking moves
    // an index towards 0.
    static constexpr std::string_view symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+-._?=";

    static kox::StorePath toPath(const std::vector<std::uint8_t>& indexes) {
        std::string baseName = HASH_PART "-";
        baseName.reserve(baseName.size() + indexes.size());
        for (const std::uint8_t index : indexes) {
            assert(index < symbols.size());
            baseName += symbols[index];
        }
        return kox::StorePath(baseName);
    }
};

namespace kox {

/// How rapidcheck shows a counterexample.
void showValue(const StorePath& p, std::ostream& os) {
    os << p.to_string();
}

class StorePathTest : public LibStoreTest {};

const std::regex nameRegex{std::string{nameRegexStr}};

// The text must be a string literal, since it is joined to the two macros before it.
#define TEST_REJECTS_NAME(test, text)                              \
    TEST_F(StorePathTest, test) {                                  \
        const std::string_view str = STORE_DIR HASH_PART "-" text; \
        ASSERT_THROW(store->parseStorePath(str), BadStorePath);    \
        const std::string name = text;                             \
        EXPECT_FALSE(std::regex_match(name, nameRegex));           \
    }

TEST_REJECTS_NAME(bad_empty, "")
TEST_REJECTS_NAME(bad_garbage, "&*()")
TEST_REJECTS_NAME(bad_double_star, "**")
TEST_REJECTS_NAME(bad_star_first, "*,foo")
TEST_REJECTS_NAME(bad_star_second, "foo,*")
TEST_REJECTS_NAME(bad_bang, "foo!o")

#define TEST_ACCEPTS_NAME(test, text)                              \
    TEST_F(StorePathTest, test) {                                  \
        const std::string_view str = STORE_DIR HASH_PART "-" text; \
        const auto p = store->parseStorePath(str);                 \
        const std::string name{p.name()};                          \
        EXPECT_TRUE(std::regex_match(name, nameRegex));            \
    }

TEST_ACCEPTS_NAME(good_numbers, "02345")
TEST_ACCEPTS_NAME(good_lower_case, "foo")
TEST_ACCEPTS_NAME(good_upper_case, "FOO")
TEST_ACCEPTS_NAME(good_plus, "foo+bar")
TEST_ACCEPTS_NAME(good_dash, "foo-dev")
TEST_ACCEPTS_NAME(good_underscore, "foo_bar")
TEST_ACCEPTS_NAME(good_period, "foo.txt")
TEST_ACCEPTS_NAME(good_question_mark, "foo?why")
TEST_ACCEPTS_NAME(good_equals_sign, "foo=foo")

RC_GTEST_FIXTURE_PROP(StorePathTest, prop_regex_accept, (const StorePath& p)) {
    // Fails if the expression is narrower than the check in StorePath; the rejecting tests look
    // for the opposite.
    RC_ASSERT(std::regex_match(std::string{p.name()}, nameRegex));
}

RC_GTEST_FIXTURE_PROP(StorePathTest, prop_round_rip, (const StorePath& p)) {
    RC_ASSERT(p == store->parseStorePath(store->printStorePath(p)));
}

}  // namespace kox
