#pragma once

#include <ostream>

#include "libexpr/position.hpp"
#include "libutil/types.hpp"

namespace kox {

class EvalState;
struct Value;

/// Writes `v` as compact JSON, with attributes in alphabetical order, and adds the contexts of its strings
/// to `context`. With `strict` it forces what it meets; without, a thunk is an error. A path is written as
/// its text, unless `copyToStore` asks for a copy, which the dummy store cannot take.
///
/// Throws EvalError, having written nothing, for what JSON cannot hold: a function, a cycle, a float that
/// is not finite, or text that is not UTF-8.
void printValueAsJSON(EvalState& state, bool strict, Value& v, PosIdx pos, std::ostream& out, PathSet& context,
                      bool copyToStore = true);

}  // namespace kox
