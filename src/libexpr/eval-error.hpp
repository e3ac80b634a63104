#pragma once

#include <string_view>
#include <utility>

#include "libexpr/position.hpp"
#include "libutil/error.hpp"

namespace kox {

class EvalState;

/// The text is not an expression.
class ParseError : public Error {
public:
    ParseError(const Pos& pos, const hintformat& problem);
};

class EvalError : public Error {
public:
    using Error::Error;
};

/// A value has the wrong type or shape.
class TypeError : public EvalError {
public:
    using EvalError::EvalError;
};

/// From `abort`.
class Abort : public EvalError {
public:
    using EvalError::EvalError;
};

/// From `assert`. This is the class that `tryEval` catches.
class AssertionError : public EvalError {
public:
    using EvalError::EvalError;
};

/// From `throw`.
class ThrownError : public AssertionError {
public:
    using AssertionError::AssertionError;
};

/// Puts an error together:
///
///     state.error("attribute '%s' missing", name).atPos(pos).debugThrow<TypeError>();
class ErrorBuilder {
public:
    /// Takes the arguments of `hintfmt`. The caller owns the result.
    template <typename... Args>
    [[nodiscard]] static ErrorBuilder* create(EvalState& s, const Args&... args) {
        return new ErrorBuilder(s, ErrorInfo{.level = lvlError, .msg = hintfmt(args...)});
    }

    [[nodiscard]] ErrorBuilder& atPos(PosIdx pos);

    /// The text is not read as a format.
    [[nodiscard]] ErrorBuilder& withTrace(PosIdx pos, std::string_view text);

    /// Throws a copy of the record as an `E`, after showing it to the debugger if there is one.
    /// Defined in eval-inline.hpp.
    template <typename E>
    [[noreturn]] void debugThrow();

private:
    ErrorBuilder(EvalState& state, ErrorInfo&& info) : state(state), info(std::move(info)) {}

    EvalState& state;
    ErrorInfo info;
};

}  // namespace kox
