#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "libexpr/tests/libexprtests.hpp"
#include "libexpr/value-to-json.hpp"
#include "support.hpp"

namespace kox {

/// Checks tables of expressions.
class LanguageTest : public LibExprTest {
protected:
    using Cases = std::initializer_list<std::pair<std::string, std::string>>;

    /// The whole value, with paths written as strings.
    std::string toJSON(Value v) {
        std::ostringstream out;
        PathSet context;
        printValueAsJSON(state, true, v, noPos, out, context, false);
        return out.str();
    }

    /// Each text must give the JSON beside it.
    void expectValues(Cases cases) {
        for (const auto& row : cases) {
            SCOPED_TRACE(row.first.substr(0, 200));
            EXPECT_NO_THROW(EXPECT_EQ(toJSON(eval(prelude + row.first)), row.second));
        }
    }

    /// Each text must throw an `E` whose report holds the words beside it.
    template <typename E>
    void expectErrors(Cases cases) {
        for (const auto& row : cases) {
            SCOPED_TRACE(row.first.substr(0, 200));
            EXPECT_THAT(errorOf<E>([&] { toJSON(eval(prelude + row.first)); }), HasSubstr(row.second));
        }
    }

    /// Goes in front of each text of a table.
    std::string prelude;
};

}  // namespace kox
