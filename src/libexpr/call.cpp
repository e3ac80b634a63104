/*
 * Applies functions to arguments. Both callFunction and call go through applyAll, which forces the
 * function and hands apply one argument at a time; each result is the function for the next
 * argument. apply picks by kind: a lambda gets a new environment for its body, a built-in runs or
 * collects arguments, and a set with a functor leads back into call.
 */
#include <new>

#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"
#include "libexpr/primop.hpp"

namespace kox {
namespace {

/// Fills the first slots of `env` from the set `arg`.
void bindFormals(EvalState& state, const Formals& formals, Value& arg, Env& env, PosIdx pos) {
    Bindings& given = state.forceAttrs(arg, {"while evaluating the argument of a function with formals", pos});

    Value** slot = env.values;
    // A default is delayed in env itself, so it can refer to other formals, even those whose slots
    // are still null.
    for (const auto& [name, formal] : formals.names) {
        const Attr* attr = given.get(name);
        if (!attr && !formal.value)
            state.error("function called without required argument '%s'", state.symbols[name])
                .atPos(pos)
                .debugThrow<TypeError>();
        *slot++ = attr ? attr->value : formal.value->delay(env);
    }

    if (formals.allowsOthers) return;
    for (const Attr& attr : given)
        if (!formals.names.contains(attr.name))
            state.error("function called with unexpected argument '%s'", state.symbols[attr.name])
                .atPos(pos)
                .debugThrow<TypeError>();
}

Value applyLambda(EvalState& state, const Value::Lambda& closure, Value* arg, PosIdx pos) {
    const ExprLambda& lambda = *closure.fun;
    const size_t formalCount = lambda.formals ? lambda.formals->names.size() : 0;

    // The formals come first and the parameter last: with two formals and a parameter, the formals
    // get slots 0 and 1 and the parameter slot 2.
    Env& env = Env::alloc(closure.env, formalCount + (lambda.parameter ? 1 : 0));
    if (lambda.parameter) env.values[formalCount] = arg;
    if (lambda.formals) bindFormals(state, *lambda.formals, *arg, env, pos);
    return lambda.body->eval(state, env);
}

/// Runs the built-in if `arg` is its last argument, and else adds `arg` to those that it has.
Value applyPrimOp(EvalState& state, const Value& fun, Value* arg, PosIdx pos) {
    // Partial applications form a chain from the newest argument back to the built-in. With arity
    // 3 and two arguments held, given becomes 3, and the arguments go into slots 2, 1 and 0 below,
    // newest first.
    size_t given = 1;
    const Value* head = &fun;
    for (; head->internalType == tPrimOpApp; head = head->primOpApp.left)
        ++given;
    const PrimOp& op = *head->primOp;

    Value result;
    if (given < op.arity) {
        // fun refers to a local of applyAll, so the partial application needs a heap value to
        // point to.
        result.mkPrimOpApp(allocValue(fun), arg);
        return result;
    }

    Arguments args;
    args.values.at(--given) = arg;
    for (const Value* partial = &fun; partial != head; partial = partial->primOpApp.left)
        args.values.at(--given) = partial->primOpApp.right;

    try {
        op.fun(state, args, result);
    } catch (Error& e) {
        e.addTrace(state.positions[pos], hintfmt("while calling the '%s' builtin", op.name), true);
        throw;
    }
    return result;
}

Value apply(EvalState& state, const Value& fun, Value* arg, PosIdx pos) {
    if (fun.isLambda()) return applyLambda(state, fun.lambda, arg, pos);
    if (fun.type() == nFunction) return applyPrimOp(state, fun, arg, pos);
    // The functor takes the set itself first and then the argument.
    if (Value* functor = state.functorOf(fun)) return state.call(*functor, {allocValue(fun), arg}, pos);
    state.error("attempt to call something which is not a function but %s", fun.type())
        .atPos(pos)
        .debugThrow<TypeError>();
}

Value applyAll(EvalState& state, Value& fun, std::span<Value* const> args, PosIdx pos) try {
    checkStack();
    Value current = state.forced(fun, pos);
    for (Value* arg : args)
        current = apply(state, current, arg, pos);
    return current;
} catch (const std::bad_alloc&) {
    throwOutOfMemory();
}

}  // namespace

void EvalState::callFunction(Value& fun, size_t nrArgs, Value** args, Value& result, PosIdx pos) {
    // applyAll returns by value before the assignment, so an error leaves result unchanged even if
    // it is fun.
    result = applyAll(*this, fun, {args, nrArgs}, pos);
}

Value EvalState::call(Value& fun, std::initializer_list<Value*> args, PosIdx pos) {
    return applyAll(*this, fun, args, pos);
}

Value* EvalState::functorOf(const Value& v) {
    const Attr* functor = v.type() == nAttrs ? v.attrs->get(symbols.create("__functor")) : nullptr;
    return functor ? functor->value : nullptr;
}

}  // namespace kox
