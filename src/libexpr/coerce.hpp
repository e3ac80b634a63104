#pragma once

#include <string>

#include "libexpr/eval.hpp"

namespace kox {

/// Which values count as text.
enum class Coercion {
    /// Strings, paths, and sets that have a `__toString` function or else an `outPath`.
    textual,
    /// Numbers, Booleans, null and lists as well.
    lenient,
};

/// Forces `v`, and throws TypeError if it does not count as text. Any error gets `context` as a trace.
std::string coerceToString(EvalState& state, Value& v, TraceContext context, Coercion coercion = Coercion::textual);

/// The text of `v` as a canonical path. Throws EvalError if it is not an absolute one.
Path coerceToPath(EvalState& state, Value& v, TraceContext context);

}  // namespace kox
