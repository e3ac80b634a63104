/*
 * Checks how string context elements are parsed and printed, for each of the three forms and for
 * malformed texts. Each valid text is parsed, tested for the expected alternative, compared field
 * by field, and printed again to show that nothing was lost.
 */
#include "libexpr/value/context.hpp"

#include <string_view>
#include <variant>

#include "libexpr/tests/libexprtests.hpp"

namespace kox {

class KoxStringContextElemTest : public LibExprTest {
protected:
    // Hides the inherited member of the same name, which is why the body has to qualify it.
    const Store& store() const { return *LibExprTest::store; }
};

#define TEST_REJECTS(name, text, Exception)                                  \
    TEST_F(KoxStringContextElemTest, name) {                                 \
        EXPECT_THROW(KoxStringContextElem::parse(store(), text), Exception); \
    }

// A fault around the path and a fault in the path throw different types. In "!!/" the output name
// is empty, but the path "/" is parsed first, so BadStorePath is what comes out.
TEST_REJECTS(empty_invalid, "", BadKoxStringContextElem)
TEST_REJECTS(single_bang_invalid, "!", BadKoxStringContextElem)
TEST_REJECTS(double_bang_invalid, "!!/", BadStorePath)
TEST_REJECTS(eq_slash_invalid, "=/", BadStorePath)
TEST_REJECTS(slash_invalid, "/", BadStorePath)

TEST_F(KoxStringContextElemTest, opaque) {
    const std::string_view opaque = "/kox/store/g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q-x";
    const auto elem = KoxStringContextElem::parse(store(), opaque);
    // `get_if` gives null for any other alternative, so the assertion has to come before `p` is
    // used.
    const auto* p = std::get_if<KoxStringContextElem::Opaque>(&elem);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->path, store().parseStorePath(opaque));
    ASSERT_EQ(elem.to_string(store()), opaque);
}

TEST_F(KoxStringContextElemTest, drvDeep) {
    const std::string_view drvDeep = "=/kox/store/g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q-x.drv";
    const auto elem = KoxStringContextElem::parse(store(), drvDeep);
    const auto* p = std::get_if<KoxStringContextElem::DrvDeep>(&elem);
    ASSERT_TRUE(p);
    // The path starts after the one character "=".
    ASSERT_EQ(p->drvPath, store().parseStorePath(drvDeep.substr(1)));
    ASSERT_EQ(elem.to_string(store()), drvDeep);
}

TEST_F(KoxStringContextElemTest, built) {
    const std::string_view built = "!foo!/kox/store/g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q-x.drv";
    const auto elem = KoxStringContextElem::parse(store(), built);
    const auto* p = std::get_if<KoxStringContextElem::Built>(&elem);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->output, "foo");
    // The prefix "!foo!" has five characters, so the path starts at index 5.
    ASSERT_EQ(p->drvPath, store().parseStorePath(built.substr(5)));
    ASSERT_EQ(elem.to_string(store()), built);
}

}  // namespace kox
