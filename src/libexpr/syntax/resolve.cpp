// How each kind of syntax node binds its variables to the slots of environments.

#include <optional>

#include "libexpr/eval.hpp"
#include "libexpr/limits.hpp"

namespace kox {
namespace {

/// How many levels above `scope` the innermost `with` is; 0 if it is `scope` itself.
std::optional<size_t> levelOfWith(const Scope* scope) {
    // Every scope on the way counts as a level, of whatever type, which matches the count in
    // `ExprVar::doResolve`.
    for (size_t level = 0; scope; scope = scope->up, ++level)
        if (scope->type == Env::With) return level;
    return std::nullopt;
}

void declareAll(const Definitions& definitions, Scope& scope) {
    for (const auto& [name, definition] : definitions)
        scope.declare(name);
}

void resolveAll(const Definitions& definitions, EvalState& state, const Scope& scope) {
    // The value is null for a formal without a default.
    for (const auto& [name, definition] : definitions)
        if (definition.value) definition.value->resolve(state, scope);
}

}  // namespace

// The common way into every node. Children are resolved through here rather than by `doResolve`,
// so that the stack is checked at each depth.
void Expr::resolve(EvalState& state, const Scope& scope) {
    checkStack();
    doResolve(state, scope);
}

void ExprVar::doResolve(EvalState& state, const Scope& scope) {
    // A declared name wins over every `with`, even over one that is nearer.
    level = 0;
    // In "let x = 1; in with s; x" the scope of the `with` declares nothing but is still counted,
    // so `x` is found at level 1.
    for (const Scope* current = &scope; current; current = current->up, ++level) {
        if (const auto declared = current->slots.find(name); declared != current->slots.end()) {
            slot = declared->second;
            return;
        }
    }

    const auto with = levelOfWith(&scope);
    if (!with) throwUndefined(state);
    // Replaces the count left by the loop: for an undeclared name, `level` leads to the innermost
    // `with`.
    level = *with;
}

void ExprList::doResolve(EvalState& state, const Scope& scope) {
    for (Expr* element : elements)
        element->resolve(state, scope);
}

void ExprAttrs::doResolve(EvalState& state, const Scope& scope) {
    // A set opens no scope of its own: in "{ a = 1; b = a; }" the second `a` is looked up outside
    // the set.
    resolveAll(definitions, state, scope);
}

void ExprSelect::doResolve(EvalState& state, const Scope& scope) {
    subject->resolve(state, scope);
    if (fallback) fallback->resolve(state, scope);
}

void ExprHasAttr::doResolve(EvalState& state, const Scope& scope) {
    subject->resolve(state, scope);
}

void ExprLet::doResolve(EvalState& state, const Scope& scope) {
    Scope inner{.up = &scope};
    // All names are declared before any value is resolved, so definitions may refer to each other
    // in any order.
    declareAll(definitions, inner);
    resolveAll(definitions, state, inner);
    body->resolve(state, inner);
}

void ExprWith::doResolve(EvalState& state, const Scope& scope) {
    // `levelOfWith` counts from the enclosing scope, while `prevWith` counts from this node's own,
    // hence the 1. It is 1 for a `with` directly inside another, and 2 with a `let` between them.
    if (const auto outer = levelOfWith(&scope)) prevWith = *outer + 1;
    if (prevWith > Env::maxPrevWith)
        throw ParseError(state.positions[pos], hintfmt("the nesting between two 'with's is too deep"));

    // Uses the outer scope, since a `with` does not apply to the expression that supplies its
    // attributes.
    attrs->resolve(state, scope);
    body->resolve(state, Scope{.up = &scope, .type = Env::With});
}

void ExprAssert::doResolve(EvalState& state, const Scope& scope) {
    condition->resolve(state, scope);
    body->resolve(state, scope);
}

void ExprLambda::doResolve(EvalState& state, const Scope& scope) {
    Scope inner{.up = &scope};
    if (formals) declareAll(formals->names, inner);
    if (parameter) inner.declare(parameter);
    // Comes after both declarations, so a default may refer to the other formals and to the
    // parameter.
    if (formals) resolveAll(formals->names, state, inner);
    body->resolve(state, inner);
}

void ExprCall::doResolve(EvalState& state, const Scope& scope) {
    function->resolve(state, scope);
    argument->resolve(state, scope);
}

void ExprUnary::doResolve(EvalState& state, const Scope& scope) {
    operand->resolve(state, scope);
}

void ExprInfix::doResolve(EvalState& state, const Scope& scope) {
    left->resolve(state, scope);
    right->resolve(state, scope);
}

}  // namespace kox
