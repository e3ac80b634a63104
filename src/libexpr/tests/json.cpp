/*
 * Fills a Value by hand for each case, without parsing any source, and compares the JSON text that
 * printValueAsJSON writes for it with a literal.
 */
#include <sstream>
#include <string>

#include "libexpr/tests/libexprtests.hpp"
#include "libexpr/value-to-json.hpp"

namespace kox {

class JSONValueTest : public LibExprTest {
protected:
    // The set `ps` is there because the call needs one to write to; it is dropped, as only the
    // text is compared.
    std::string getJSONValue(Value& value) {
        std::stringstream ss;
        PathSet ps;
        printValueAsJSON(state, true, value, noPos, ss, ps, true);
        return ss.str();
    }
};

// `make` is pasted after `v.`, so it must be a member call: mkInt(100) becomes v.mkInt(100).
#define TEST_WRITES_JSON(name, make, expected) \
    TEST_F(JSONValueTest, name) {              \
        Value v;                               \
        v.make;                                \
        ASSERT_EQ(getJSONValue(v), expected);  \
    }

TEST_WRITES_JSON(null, mkNull(), "null")
TEST_WRITES_JSON(BoolFalse, mkBool(false), "false")
TEST_WRITES_JSON(BoolTrue, mkBool(true), "true")
TEST_WRITES_JSON(IntPositive, mkInt(100), "100")
TEST_WRITES_JSON(IntNegative, mkInt(-100), "-100")
TEST_WRITES_JSON(String, mkString("test"), "\"test\"")
TEST_WRITES_JSON(StringQuotes, mkString("test\""), "\"test\\\"\"")

// Disabled: the path would have to be copied to the store, and the dummy store takes nothing.
TEST_WRITES_JSON(DISABLED_Path, mkPath("test"), "\"/kox/store/g1w7hy3qg1w7hy3qg1w7hy3qg1w7hy3q-x\"")

}  // namespace kox
