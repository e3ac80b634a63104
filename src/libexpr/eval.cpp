/*
 * Sets up an evaluator and runs texts through it. The constructor fills the global environment and
 * globalScope together, so that names resolved against the scope find their values in the
 * environment. A text is then parsed, resolved against globalScope and evaluated in globals, in
 * that order.
 */
#include "libexpr/eval.hpp"

#include <new>

#include "libexpr/limits.hpp"
#include "libexpr/primop.hpp"
#include "libexpr/syntax/parser.hpp"

namespace kox {
namespace {

/// Computes a built-in constant when it is first needed, so that a new state pays for none of them.
class ExprConstant final : public Expr {
public:
    explicit ExprConstant(const PrimOp& op) : Expr(noPos), op(op) {}

private:
    void doResolve(EvalState& /*state*/, const Scope& /*scope*/) override {}

    void doEval(EvalState& state, Env& /*env*/, Value& v) override {
        Value result;
        op.fun(state, {}, result);
        v = result;
    }

    const PrimOp& op;
};

}  // namespace

EvalState::EvalState(const Strings& searchPath, ref<Store> store, std::shared_ptr<Store> buildStore)
    : searchPath(searchPath),
      store(store),
      buildStore(buildStore ? ref<Store>(buildStore) : store),
      globals(&createGlobals()) {}

EvalState::~EvalState() = default;

// Runs while globals is being initialized and uses symbols, exprs and globalScope, so these must
// be declared before globals in the class.
Env& EvalState::createGlobals() {
    const auto table = primOpTable();
    // Must match the number of define calls after the loop: builtins, true, false and null.
    constexpr size_t otherGlobals = 4;
    Env& env = Env::alloc(nullptr, table.size() + otherGlobals);

    const auto define = [&](Symbol name, Value* value) -> Value& {
        // The slot index is the scope's size before declare adds the name, which keeps the two in
        // step.
        env.values[globalScope.slots.size()] = value;
        globalScope.declare(name);
        return *value;
    };

    BindingsBuilder builtins(table.size());
    for (const PrimOp& op : table) {
        const Symbol name = symbols.create(op.name);
        Value& value = builtins.addUnset(name);
        if (op.arity == 0)
            value.mkThunk(&env, makeExpr<ExprConstant>(op));
        else
            value.mkPrimOp(&op);
        // builtins and the global name share one Value, so a constant forced through either is
        // computed once.
        if (op.visibility == PrimOp::alsoGlobal) define(name, &value);
    }

    define(symbols.create("builtins"), allocValue()).mkAttrs(builtins.finish());
    define(symbols.create("true"), allocValue()).mkBool(true);
    define(symbols.create("false"), allocValue()).mkBool(false);
    define(symbols.create("null"), allocValue()).mkNull();
    return env;
}

Expr* EvalState::parseExpr(std::string_view text, Pos::Origin origin, const Path& basePath) try {
    positions.beginOrigin(std::move(origin));
    Expr* e = parse(*this, text, CanonPath(basePath));
    e->resolve(*this, globalScope);
    return e;
} catch (const std::bad_alloc&) {
    throwOutOfMemory();
}

Expr* EvalState::parseExprFromString(std::string text, const Path& basePath) {
    // The shared source keeps the text alive both for the view that parseExpr reads and for the
    // origin that goes into positions.
    const auto source = make_ref<std::string>(std::move(text));
    return parseExpr(*source, Pos::String{source}, basePath);
}

void EvalState::eval(Expr* e, Value& v) {
    e->eval(*this, *globals, v);
}

void EvalState::runDebugRepl(const Error* error, const Env& env, const Expr& expr) {
    debugRepl(*this, error, env, expr);
}

void EvalState::adopt(Expr* node) {
    exprs.push_back(std::unique_ptr<Expr>(node));
}

void EvalState::adopt(ErrorBuilder* builder) {
    errorBuilders.push_back(std::unique_ptr<ErrorBuilder>(builder));
}

}  // namespace kox
