#pragma once

#include <string_view>

#include "libutil/canon-path.hpp"

namespace kox {

class EvalState;
class Expr;

/// Builds the tree of `text`, its variables not yet resolved. Throws ParseError. The grammar is:
///
///     expression  = "let" { definition } "in" expression
///                 | ("with" | "assert") expression ";" expression
///                 | (identifier | formals | identifier "@" formals | formals "@" identifier) ":" expression
///                 | operation
///     operation   = applications, joined by the operators of the table in parser.cpp
///     application = selection { selection }
///     selection   = primary [ "." attrpath [ "or" selection ] ]
///     primary     = identifier | integer | float | string | path
///                 | "(" expression ")" | "[" { selection } "]" | "{" { definition } "}"
///     definition  = attrpath "=" expression ";"
///     attrpath    = name { "." name }
///     name        = identifier | string | "or"
///     formals     = "{" { formal "," } [ formal | "..." ] "}"
///     formal      = identifier [ "?" expression ]
Expr* parse(EvalState& state, std::string_view text, const CanonPath& basePath);

}  // namespace kox
