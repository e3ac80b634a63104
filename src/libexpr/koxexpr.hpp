#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "libexpr/env.hpp"
#include "libexpr/position.hpp"
#include "libexpr/symbol-table.hpp"
#include "libexpr/value.hpp"

/// The syntax tree. The EvalState owns every node, so nodes point to each other freely.
///
/// syntax/parser.cpp builds the tree, syntax/resolve.cpp binds its variables, and eval-expr.cpp runs it.
namespace kox {

class EvalState;

class Expr {
public:
    explicit Expr(PosIdx pos) : pos(pos) {}
    Expr(const Expr&) = delete;
    virtual ~Expr() = default;

    /// Binds each variable to its slot, once and before evaluation.
    /// Throws EvalError for a variable that is defined nowhere and that no `with` could supply.
    void resolve(EvalState& state, const Scope& scope);

    /// Evaluates to weak head normal form. If that fails, `v` is left as it was.
    void eval(EvalState& state, Env& env, Value& v);
    Value eval(EvalState& state, Env& env);

    /// The value for later use: a thunk, unless the value is at hand. It evaluates nothing.
    virtual Value* delay(Env& env);

    const PosIdx pos;

private:
    virtual void doResolve(EvalState& state, const Scope& scope) = 0;
    virtual void doEval(EvalState& state, Env& env, Value& v) = 0;
};

/// A number, a string or a path.
class ExprLiteral final : public Expr {
public:
    ExprLiteral(PosIdx pos, const Value& value) : Expr(pos), value(allocValue(value)) {}

    Value* delay(Env& /*env*/) override { return value.get(); }

private:
    void doResolve(EvalState& /*state*/, const Scope& /*scope*/) override {}
    void doEval(EvalState& /*state*/, Env& /*env*/, Value& v) override { v = *value; }

    Root<Value> value;
};

class ExprVar final : public Expr {
public:
    ExprVar(PosIdx pos, Symbol name) : Expr(pos), name(name) {}

    Value* delay(Env& env) override;

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;
    Value& lookUpInWiths(EvalState& state, Env& innermost) const;
    [[noreturn]] void throwUndefined(EvalState& state) const;

    Symbol name;
    size_t level = 0;            ///< How many environments up it is, or else the innermost `with`.
    std::optional<size_t> slot;  ///< Nothing if it has to come from a `with`.
};

/// [ elements ]
class ExprList final : public Expr {
public:
    ExprList(PosIdx pos, std::vector<Expr*> elements) : Expr(pos), elements(std::move(elements)) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    std::vector<Expr*> elements;
};

struct Definition {
    PosIdx pos;
    Expr* value;  ///< Null for a formal argument without a default.
};
using Definitions = std::map<Symbol, Definition>;

/// { definitions }
class ExprAttrs final : public Expr {
public:
    using Expr::Expr;

    /// The parser adds to them when a later definition merges into this set.
    Definitions definitions;

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;
};

/// a.b.c
using AttrPath = std::vector<Symbol>;

/// subject.path, or subject.path or fallback
class ExprSelect final : public Expr {
public:
    ExprSelect(PosIdx pos, Expr* subject, AttrPath path, Expr* fallback)
        : Expr(pos), subject(subject), path(std::move(path)), fallback(fallback) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Expr* subject;
    AttrPath path;
    Expr* fallback;  ///< May be null.
};

/// subject ? path
class ExprHasAttr final : public Expr {
public:
    ExprHasAttr(PosIdx pos, Expr* subject, AttrPath path) : Expr(pos), subject(subject), path(std::move(path)) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Expr* subject;
    AttrPath path;
};

/// let definitions in body
class ExprLet final : public Expr {
public:
    ExprLet(PosIdx pos, Definitions definitions, Expr* body)
        : Expr(pos), definitions(std::move(definitions)), body(body) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Definitions definitions;
    Expr* body;
};

/// with attrs; body
class ExprWith final : public Expr {
public:
    ExprWith(PosIdx pos, Expr* attrs, Expr* body) : Expr(pos), attrs(attrs), body(body) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Expr* attrs;
    Expr* body;
    size_t prevWith = 0;
};

/// assert condition; body
class ExprAssert final : public Expr {
public:
    ExprAssert(PosIdx pos, Expr* condition, Expr* body) : Expr(pos), condition(condition), body(body) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Expr* condition;
    Expr* body;
};

/// { name, name ? default, ... }
struct Formals {
    Definitions names;
    bool allowsOthers = false;
};

/// parameter: body, or formals: body, or both joined by "@".
/// In its environment the formals come first, and the parameter after them.
class ExprLambda final : public Expr {
public:
    ExprLambda(PosIdx pos, Symbol parameter, std::optional<Formals> formals, Expr* body)
        : Expr(pos), parameter(parameter), formals(std::move(formals)), body(body) {}

    bool hasFormals() const { return formals.has_value(); }

    const Symbol parameter;  ///< Empty if there are formals only.
    const std::optional<Formals> formals;
    Expr* const body;

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& /*state*/, Env& env, Value& v) override { v.mkLambda(&env, this); }
};

/// function argument
class ExprCall final : public Expr {
public:
    ExprCall(PosIdx pos, Expr* function, Expr* argument) : Expr(pos), function(function), argument(argument) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    Expr* function;
    Expr* argument;
};

enum class UnaryOp { logicalNot, negate };

/// op operand
class ExprUnary final : public Expr {
public:
    ExprUnary(PosIdx pos, UnaryOp op, Expr* operand) : Expr(pos), op(op), operand(operand) {}

private:
    void doResolve(EvalState& state, const Scope& scope) override;
    void doEval(EvalState& state, Env& env, Value& v) override;

    UnaryOp op;
    Expr* operand;
};

/// left op right
class ExprInfix : public Expr {
protected:
    ExprInfix(PosIdx pos, Expr* left, Expr* right) : Expr(pos), left(left), right(right) {}

    Expr* left;
    Expr* right;

private:
    void doResolve(EvalState& state, const Scope& scope) final;
};

enum class LogicalOp { implies, either, both };

/// Evaluates its right operand only if that matters.
class ExprLogical final : public ExprInfix {
public:
    ExprLogical(PosIdx pos, LogicalOp op, Expr* left, Expr* right) : ExprInfix(pos, left, right), op(op) {}

private:
    void doEval(EvalState& state, Env& env, Value& v) override;

    LogicalOp op;
};

enum class BinaryOp {
    equal,
    notEqual,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    update,
    concat,
    add,
    subtract,
    multiply,
    divide,
};

/// Evaluates both of its operands.
class ExprBinary final : public ExprInfix {
public:
    ExprBinary(PosIdx pos, BinaryOp op, Expr* left, Expr* right) : ExprInfix(pos, left, right), op(op) {}

private:
    void doEval(EvalState& state, Env& env, Value& v) override;

    BinaryOp op;
};

}  // namespace kox
