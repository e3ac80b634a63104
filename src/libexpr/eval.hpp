#pragma once

#include <cstddef>
#include <initializer_list>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libexpr/attr-set.hpp"
#include "libexpr/eval-error.hpp"
#include "libexpr/koxexpr.hpp"
#include "libstore/store-api.hpp"

namespace kox {

/// How the paths of the expression files that come with the evaluator begin.
const std::string corepkgsPrefix = "/__corepkgs__/";

/// What a value is needed for: the trace that an error gets if the value cannot be had.
struct TraceContext {
    constexpr TraceContext(const char* text, PosIdx pos = noPos) : text(text), pos(pos) {}

    const char* text;  ///< Not a format.
    PosIdx pos;
};

/// A step of the evaluation, as the debugger sees it.
struct DebugTrace {
    std::shared_ptr<AbstractPos> pos;
    const Expr& expr;
    const Env& env;
    hintformat hint;
    bool isError;
};

/// A lazy evaluator. It owns the symbols, positions and syntax trees that its values refer to, so a value
/// is of use only with the state that made it, and only while that lives.
///
/// Call initGC before making one. Any text gives a value or an Error, and after an Error the state is
/// still sound. Include eval-inline.hpp to force values or to throw errors.
class EvalState {
public:
    /// The name of the source text of `derivation`.
    static inline const std::string derivationKoxPath = "//builtin/derivation.kox";

    /// Without a `buildStore`, `store` serves as that too.
    EvalState(const Strings& searchPath, ref<Store> store, std::shared_ptr<Store> buildStore = nullptr);
    EvalState(const EvalState&) = delete;
    ~EvalState();

    const Strings searchPath;
    const ref<Store> store;
    const ref<Store> buildStore;
    SymbolTable symbols;
    PosTable positions;

    // Parsing and evaluating (eval.cpp)

    /// Never null. Relative paths in the text are taken from `basePath`, itself taken from the root.
    Expr* parseExpr(std::string_view text, Pos::Origin origin, const Path& basePath);
    Expr* parseExprFromString(std::string text, const Path& basePath);

    /// A syntax node that lives as long as this state.
    template <typename Node, typename... Args>
    Node* makeExpr(Args&&... args) {
        auto* node = new Node(std::forward<Args>(args)...);
        adopt(node);
        return node;
    }

    /// Evaluates a parsed text to weak head normal form.
    void eval(Expr* e, Value& v);

    // Forcing (eval-inline.hpp, force.cpp)

    /// Brings `v` to weak head normal form, in place. If that fails, `v` stays as it was.
    /// The position is that of the error for a value that depends on itself.
    inline void forceValue(Value& v, PosIdx pos);

    template <typename Callable>
    void forceValue(Value& v, Callable getPos);

    /// Forces `v` in place, and returns a copy.
    inline Value forced(Value& v, PosIdx pos = noPos);

    /// Forces all elements and attributes too, at any depth. It ends on a cyclic value.
    void forceValueDeep(Value& v);

    /// These force `v`, and throw TypeError unless it has the type. Any error gets `context` as a trace.
    KoxInt forceInt(Value& v, TraceContext context);
    KoxFloat forceFloat(Value& v, TraceContext context);  ///< Takes an integer too.
    bool forceBool(Value& v, TraceContext context);
    std::string_view forceString(Value& v, TraceContext context);
    std::span<Value* const> forceList(Value& v, TraceContext context);  ///< `v` must outlive the result.
    Bindings& forceAttrs(Value& v, TraceContext context);
    void forceFunction(Value& v, TraceContext context);  ///< Takes a set with a `__functor` too.

    /// Forces `v` to whatever type it has.
    ValueType forceAny(Value& v, TraceContext context);

    /// The value of an attribute, not forced. Throws TypeError if there is none.
    Value& requireAttr(Bindings& attrs, Symbol name, TraceContext context);

    // Calling (call.cpp)

    /// Applies `fun` to the arguments, one after the other; they must live in the collected heap.
    /// `result`, which may be `fun`, is written on success only.
    void callFunction(Value& fun, size_t nrArgs, Value** args, Value& result, PosIdx pos);
    Value call(Value& fun, std::initializer_list<Value*> args, PosIdx pos = noPos);

    /// The function that makes a set callable, or null. `v` must be forced.
    Value* functorOf(const Value& v);

    // Errors (eval-inline.hpp)

    /// Starts an error from the arguments of `hintfmt`. The builder lives as long as this state.
    template <typename... Args>
    [[nodiscard]] ErrorBuilder& error(const Args&... args);

    /// Returns what `step` does, and adds `context` as a trace to an Error that it throws.
    template <typename Step>
    decltype(auto) withContext(TraceContext context, Step step);

    /// Shows the error to the debugger, if there is one, and then throws it. Without both `env` and
    /// `expr`, the debugger gets those of the first of `debugTraces`.
    template <typename E>
    [[noreturn]] void debugThrow(E&& error, const Env* env, const Expr* expr);

    template <typename E>
    [[noreturn]] void debugThrowLastTrace(E&& error);

    void runDebugRepl(const Error* error, const Env& env, const Expr& expr);

    /// The debugger, or null.
    void (*debugRepl)(EvalState& state, const Error* error, const Env& env, const Expr& expr) = nullptr;
    std::list<DebugTrace, traceable_allocator<DebugTrace>> debugTraces;

    /// The builder of the last `error` call.
    ErrorBuilder* errorBuilder = nullptr;

private:
    /// Take ownership, also when they throw.
    void adopt(Expr* node);
    void adopt(ErrorBuilder* builder);

    Env& createGlobals();

    // A flat list, so that destroying a deep tree does not recurse.
    std::vector<std::unique_ptr<Expr>> exprs;
    std::vector<std::unique_ptr<ErrorBuilder>> errorBuilders;

    Scope globalScope;
    Root<Env> globals;
};

}  // namespace kox
