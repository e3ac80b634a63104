#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libexpr/position.hpp"

namespace kox {

struct Token {
    enum Kind {
        identifier,
        reserved,  ///< A keyword, an operator or punctuation.
        integer,
        floating,
        string,
        path,
        end,
    };

    Kind kind;
    std::string text;  ///< As written; for a string, its value.
    PosIdx pos;

    bool is(std::string_view word) const { return kind == reserved && text == word; }
};

/// Splits `text` into tokens, the last of which is `Token::end`, and adds their places to `positions`.
/// Throws ParseError.
std::vector<Token> tokenize(std::string_view text, PosTable& positions);

}  // namespace kox
