#pragma once

#include <compare>

#include "libexpr/position.hpp"
#include "libexpr/value.hpp"

/// What the operators do with values; the built-ins of the same meaning share it.
/// Each function forces its operands as far as it needs to, and reports errors at `pos`.
namespace kox {

class EvalState;

/// Two integers give an integer, and a float on either side gives a float. Integer division rounds towards
/// zero. Integer overflow and division by zero throw EvalError.
Value add(EvalState& state, Value& a, Value& b, PosIdx pos);
Value subtract(EvalState& state, Value& a, Value& b, PosIdx pos);
Value multiply(EvalState& state, Value& a, Value& b, PosIdx pos);
Value divide(EvalState& state, Value& a, Value& b, PosIdx pos);
Value negate(EvalState& state, Value& a, PosIdx pos);

/// a + b: adds numbers, and else joins text. The result is a path if `a` is one.
Value addOrJoin(EvalState& state, Value& a, Value& b, PosIdx pos);

/// a // b: the attributes of both sets, those of `b` winning.
Value update(EvalState& state, Value& a, Value& b, PosIdx pos);

/// a ++ b
Value concat(EvalState& state, Value& a, Value& b, PosIdx pos);

/// Compares lists and sets by their contents. 1 equals 1.0, and a function equals nothing.
bool valuesEqual(EvalState& state, Value& a, Value& b, PosIdx pos);

/// Orders numbers, strings, paths, and lists element by element. Throws EvalError for any other pair.
std::partial_ordering compareValues(EvalState& state, Value& a, Value& b, PosIdx pos);

}  // namespace kox
