#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kox {

class EvalState;
struct Value;

/// The arguments of a built-in, not yet forced. They live in the collected heap, so a result may point to
/// them.
struct Arguments {
    Value& operator[](size_t index) const { return *values[index]; }

    std::array<Value*, 3> values{};
};

/// A built-in: an attribute of the set `builtins`.
struct PrimOp {
    enum Visibility { inBuiltins, alsoGlobal };

    std::string_view name;

    /// The function runs once it has this many arguments. With 0 it computes a constant, on first use.
    size_t arity;

    /// Sets `result` to a value in weak head normal form.
    /// The evaluator adds the trace that names the built-in to whatever error it throws.
    void (*fun)(EvalState& state, Arguments args, Value& result);

    Visibility visibility = inBuiltins;
};

/// Every built-in. This table is all that the evaluator knows of primops/.
std::span<const PrimOp> primOpTable();

}  // namespace kox
