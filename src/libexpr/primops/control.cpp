/*
 * Holds the built-ins that raise errors, catch them, or force one value before giving back
 * another. Arguments are forced through `state` inside each function, so the order of the
 * statements is the order of evaluation that a program can observe.
 */
#include "libexpr/coerce.hpp"
#include "libexpr/primops/families.hpp"
#include "libutil/logging.hpp"

namespace kox::primops {
namespace {

void throwError(EvalState& state, Arguments args, Value& /*result*/) {
    const auto message = coerceToString(state, args[0], "while evaluating the message passed to builtins.throw");
    state.error(message).debugThrow<ThrownError>();
}

void abortEvaluation(EvalState& state, Arguments args, Value& /*result*/) {
    const auto message = coerceToString(state, args[0], "while evaluating the message passed to builtins.abort");
    state.error("evaluation aborted: %s", normaltxt(message)).debugThrow<Abort>();
}

/// Catches `throw` and a failed `assert`, and nothing else. On failure `value` is false.
void tryEval(EvalState& state, Arguments args, Value& result) {
    BindingsBuilder outcome(2);
    Value& success = outcome.addUnset(state.symbols.create("success"));
    Value& value = outcome.addUnset(state.symbols.create("value"));
    try {
        // Forces the outermost value only: a `throw` inside a list element is not caught here and
        // surfaces when that element is used.
        value = state.forced(args[0]);
        success.mkBool(true);
    } catch (const AssertionError&) {
        // Both slots start unset, so this path has to fill `value` too.
        value.mkBool(false);
        success.mkBool(false);
    }
    result.mkAttrs(outcome.finish());
}

void seq(EvalState& state, Arguments args, Value& result) {
    state.forceValue(args[0], noPos);
    result = state.forced(args[1]);
}

void deepSeq(EvalState& state, Arguments args, Value& result) {
    state.forceValueDeep(args[0]);
    result = state.forced(args[1]);
}

void trace(EvalState& state, Arguments args, Value& result) {
    // The message is logged before the second argument is forced, so it appears even if that one
    // fails.
    const Value message = state.forced(args[0]);
    logger->log(lvlError, message.type() == nString ? fmt("trace: %s", message.string.s) : fmt("trace: %s", message));
    result = state.forced(args[1]);
}

}  // namespace

std::span<const PrimOp> control() {
    // Static, because the returned span points into it.
    static constexpr PrimOp table[] = {
        {"throw", 1, throwError, PrimOp::alsoGlobal},
        {"abort", 1, abortEvaluation, PrimOp::alsoGlobal},
        {"tryEval", 1, tryEval},
        {"seq", 2, seq},
        {"deepSeq", 2, deepSeq},
        {"trace", 2, trace},
    };
    return table;
}

}  // namespace kox::primops
