#pragma once

/// Turns the exhaustion of stack or memory into an EvalError, where it would otherwise end the process.
namespace kox {

/// Throws if little of this thread's stack is left. Every function whose depth of recursion depends on
/// an expression or a value calls it first.
void checkStack();

/// For a handler of std::bad_alloc.
[[noreturn]] void throwOutOfMemory();

}  // namespace kox
