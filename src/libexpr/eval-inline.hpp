/*
 * Forces values and raises errors. forceValue replaces a delayed value in place by its result. An
 * error starts as a builder from error, and its debugThrow shows the finished exception to the
 * debugger, if there is one, before throwing it.
 */
#pragma once

#include <string>
#include <utility>

#include "libexpr/eval.hpp"

namespace kox {

template <typename Callable>
void EvalState::forceValue(Value& v, Callable getPos) {
    switch (v.internalType) {
    case tThunk: {
        const auto [env, expr] = v.thunk;
        // The mark exposes a value that needs itself: a nested force of v finds the blackhole and
        // reports the recursion.
        v.mkBlackhole();
        try {
            expr->eval(*this, *env, v);
        } catch (...) {
            // Without this the value would stay a blackhole, and the next force would report
            // infinite recursion instead of the real error.
            v.mkThunk(env, expr);
            throw;
        }
        break;
    }
    case tApp: {
        // callFunction writes v only on success, so a failed application needs no restoring.
        Value* args[] = {v.app.right};
        callFunction(*v.app.left, 1, args, v, noPos);
        break;
    }
    case tBlackhole: error("infinite recursion encountered").atPos(getPos()).template debugThrow<EvalError>();
    default: break;
    }
}

inline void EvalState::forceValue(Value& v, PosIdx pos) {
    forceValue(v, [pos] { return pos; });
}

inline Value EvalState::forced(Value& v, PosIdx pos) {
    forceValue(v, pos);
    return v;
}

template <typename... Args>
ErrorBuilder& EvalState::error(const Args&... args) {
    ErrorBuilder* builder = ErrorBuilder::create(*this, args...);
    adopt(builder);
    errorBuilder = builder;
    return *errorBuilder;
}

template <typename Step>
decltype(auto) EvalState::withContext(TraceContext context, Step step) {
    try {
        return step();
    } catch (Error& e) {
        e.addTrace(positions[context.pos], hintfmt(context.text), false);
        throw;
    }
}

template <typename E>
void EvalState::debugThrow(E&& error, const Env* env, const Expr* expr) {
    if (debugRepl) {
        if (env && expr)
            runDebugRepl(&error, *env, *expr);
        else if (!debugTraces.empty())
            runDebugRepl(&error, debugTraces.front().env, debugTraces.front().expr);
    }
    throw std::forward<E>(error);
}

template <typename E>
void EvalState::debugThrowLastTrace(E&& error) {
    debugThrow(std::forward<E>(error), nullptr, nullptr);
}

template <typename E>
void ErrorBuilder::debugThrow() {
    state.debugThrowLastTrace(E(info));
}

}  // namespace kox
