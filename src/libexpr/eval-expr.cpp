// How each kind of syntax node is evaluated.

#include <cassert>
#include <new>

#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"
#include "libexpr/operators.hpp"

namespace kox {
namespace {

/// The value at the end of `path`, not forced, or null if the path leads nowhere.
Value* followPath(EvalState& state, Value& subject, const AttrPath& path, PosIdx pos) {
    Value* current = &subject;
    for (const Symbol name : path) {
        // Each value is forced just before the lookup in it. For a.b that is the subject and the
        // value of a, but not that of b; an empty path gives the subject itself.
        state.forceValue(*current, pos);
        // A value that is not a set counts as a missing attribute, so a fallback applies to it as
        // well. Errors from forcing still get through.
        const Attr* attr = current->type() == nAttrs ? current->attrs->get(name) : nullptr;
        if (!attr) return nullptr;
        current = attr->value;
    }
    return current;
}

/// Like followPath, but throws an error that says where the path ends.
Value& requirePath(EvalState& state, Value& subject, const AttrPath& path, PosIdx pos) {
    const TraceContext context{"while selecting an attribute", pos};
    Value* current = &subject;
    for (const Symbol name : path)
        current = &state.requireAttr(state.forceAttrs(*current, context), name, context);
    return *current;
}

bool evalBool(EvalState& state, Env& env, Expr* e, const char* context) {
    Value v = e->eval(state, env);
    return state.forceBool(v, {context, e->pos});
}

}  // namespace

void Expr::eval(EvalState& state, Env& env, Value& v) try {
    // Evaluation of nested nodes recurses through this function, so the stack check sits here
    // rather than in each doEval.
    checkStack();
    doEval(state, env, v);
} catch (const std::bad_alloc&) {
    throwOutOfMemory();
}

Value Expr::eval(EvalState& state, Env& env) {
    Value v;
    eval(state, env, v);
    return v;
}

Value* Expr::delay(Env& env) {
    Value* thunk = allocValue();
    thunk->mkThunk(&env, this);
    return thunk;
}

// Shares the variable's own value if it is there already, so no second thunk is made. If a is
// defined as b, with a in slot 0 and b in slot 1, slot 1 is null when a is delayed, and a gets a
// thunk that reads the slot later.
Value* ExprVar::delay(Env& env) {
    // While a `let` or a call fills its environment, the later slots are still null.
    Value* shared = slot ? env.ancestor(level).values[*slot] : nullptr;
    return shared ? shared : Expr::delay(env);
}

void ExprVar::doEval(EvalState& state, Env& env, Value& v) {
    Env& home = env.ancestor(level);
    // Forcing happens in the shared value, and v gets a copy, so other uses of the variable find
    // the result already computed.
    v = state.forced(slot ? *home.values[*slot] : lookUpInWiths(state, home), pos);
}

Value& ExprVar::lookUpInWiths(EvalState& state, Env& innermost) const {
    // The innermost set that has the name wins. prevWith counts levels, so 2 means two steps up; 0
    // must end the search, since ancestor(0) is the same environment and the loop would go on
    // forever.
    for (Env* env = &innermost;; env = &env->ancestor(env->prevWith)) {
        assert(env->type == Env::With);
        Bindings& attrs = state.forceAttrs(*env->values[0], {"while looking a variable up in a 'with'", pos});
        if (const Attr* attr = attrs.get(name)) return *attr->value;
        if (env->prevWith == 0) throwUndefined(state);
    }
}

void ExprVar::throwUndefined(EvalState& state) const {
    state.error("undefined variable '%s'", state.symbols[name]).atPos(pos).debugThrow<EvalError>();
}

void ExprList::doEval(EvalState& /*state*/, Env& env, Value& v) {
    ValueVector values;
    values.reserve(elements.size());
    for (Expr* element : elements)
        values.push_back(element->delay(env));
    v.mkList(values);
}

void ExprAttrs::doEval(EvalState& /*state*/, Env& env, Value& v) {
    BindingsBuilder attrs(definitions.size(), pos);
    for (const auto& [name, definition] : definitions)
        attrs.add({name, definition.pos, definition.value->delay(env)});
    v.mkAttrs(attrs.finish());
}

void ExprSelect::doEval(EvalState& state, Env& env, Value& v) {
    Value set = subject->eval(state, env);
    // requirePath throws instead of returning null, so selected is null only where there is a
    // fallback.
    Value* selected = fallback ? followPath(state, set, path, pos) : &requirePath(state, set, path, pos);
    v = selected ? state.forced(*selected, pos) : fallback->eval(state, env);
}

void ExprHasAttr::doEval(EvalState& state, Env& env, Value& v) {
    Value set = subject->eval(state, env);
    // The last value is not forced, so an attribute whose value would fail still counts as
    // present.
    v.mkBool(followPath(state, set, path, pos) != nullptr);
}

void ExprLet::doEval(EvalState& state, Env& env, Value& v) {
    // The environment exists before the definitions are delayed in it, so that they can refer to
    // one another in any order.
    Env& inner = Env::alloc(&env, definitions.size());
    Value** slot = inner.values;
    for (const auto& [name, definition] : definitions)
        *slot++ = definition.value->delay(inner);
    body->eval(state, inner, v);
}

void ExprWith::doEval(EvalState& state, Env& env, Value& v) {
    Env& inner = Env::alloc(&env, 1);
    inner.type = Env::With;
    inner.prevWith = prevWith;
    // The set is delayed in the outer environment, so its own expression does not see its names.
    // The lookup in lookUpInWiths forces it when a search gets that far.
    inner.values[0] = attrs->delay(env);
    body->eval(state, inner, v);
}

void ExprAssert::doEval(EvalState& state, Env& env, Value& v) {
    if (!evalBool(state, env, condition, "in the condition of an assertion"))
        state.error("assertion failed").atPos(pos).debugThrow<AssertionError>();
    body->eval(state, env, v);
}

void ExprCall::doEval(EvalState& state, Env& env, Value& v) {
    Value fun = function->eval(state, env);
    // The argument is delayed, so one that the function does not use is not evaluated.
    v = state.call(fun, {argument->delay(env)}, pos);
}

void ExprUnary::doEval(EvalState& state, Env& env, Value& v) {
    if (op == UnaryOp::logicalNot) {
        v.mkBool(!evalBool(state, env, operand, "in the operand of the NOT (!) operator"));
    } else {
        Value number = operand->eval(state, env);
        v = negate(state, number, pos);
    }
}

void ExprLogical::doEval(EvalState& state, Env& env, Value& v) {
    const auto holds = [&](Expr* operand, const char* context) { return evalBool(state, env, operand, context); };
    switch (op) {
    case LogicalOp::implies:
        // A false left operand makes the implication true, and the right one is then not
        // evaluated.
        v.mkBool(!holds(left, "in the left operand of the IMPLIES (->) operator") ||
                 holds(right, "in the right operand of the IMPLIES (->) operator"));
        break;
    case LogicalOp::either:
        v.mkBool(holds(left, "in the left operand of the OR (||) operator") ||
                 holds(right, "in the right operand of the OR (||) operator"));
        break;
    case LogicalOp::both:
        v.mkBool(holds(left, "in the left operand of the AND (&&) operator") &&
                 holds(right, "in the right operand of the AND (&&) operator"));
        break;
    }
}

void ExprBinary::doEval(EvalState& state, Env& env, Value& v) {
    // Unlike the logical operators, these evaluate both operands, left first, so an error in the
    // left one comes out before the right one is touched.
    Value a = left->eval(state, env);
    Value b = right->eval(state, env);
    switch (op) {
    case BinaryOp::equal: v.mkBool(valuesEqual(state, a, b, pos)); break;
    case BinaryOp::notEqual: v.mkBool(!valuesEqual(state, a, b, pos)); break;
    case BinaryOp::less: v.mkBool(std::is_lt(compareValues(state, a, b, pos))); break;
    case BinaryOp::lessOrEqual: v.mkBool(std::is_lteq(compareValues(state, a, b, pos))); break;
    case BinaryOp::greater: v.mkBool(std::is_gt(compareValues(state, a, b, pos))); break;
    case BinaryOp::greaterOrEqual: v.mkBool(std::is_gteq(compareValues(state, a, b, pos))); break;
    case BinaryOp::update: v = update(state, a, b, pos); break;
    case BinaryOp::concat: v = concat(state, a, b, pos); break;
    case BinaryOp::add: v = addOrJoin(state, a, b, pos); break;
    case BinaryOp::subtract: v = subtract(state, a, b, pos); break;
    case BinaryOp::multiply: v = multiply(state, a, b, pos); break;
    case BinaryOp::divide: v = divide(state, a, b, pos); break;
    }
}

}  // namespace kox
