#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iosfwd>
#include <span>
#include <string_view>

#include "libexpr/heap.hpp"

namespace kox {

class Bindings;
class Expr;
class ExprLambda;
class ExternalValueBase;
struct Env;
struct PrimOp;

using KoxInt = int64_t;
using KoxFloat = double;

/// Which member of a value's payload is in use. Zero is no tag, so that an unset value is caught.
enum InternalType : uint32_t {
    tInt = 1,
    tBool,
    tString,
    tPath,
    tNull,
    tAttrs,
    tList1,
    tList2,
    tListN,
    tThunk,
    tApp,
    tLambda,
    tBlackhole,
    tPrimOp,
    tPrimOpApp,
    tExternal,
    tFloat,
};

/// The types of the language, and nThunk for a value whose type is not known yet.
enum ValueType { nThunk, nInt, nFloat, nBool, nString, nPath, nNull, nAttrs, nList, nFunction, nExternal };

/// A value of the language, or the means to compute one. Forcing replaces the means by the result, in
/// place; apart from that, a value that others can see never changes.
///
/// Lists, sets and environments share values by pointer, so what they point to comes from `allocValue`.
struct Value {
    struct String {
        const char* s;         ///< NUL-terminated.
        const char** context;  ///< The store paths that the text refers to: null, or null-terminated.
    };
    struct BigList {
        size_t size;
        Value** elems;
    };
    struct Thunk {
        Env* env;
        Expr* expr;
    };
    struct Application {
        Value* left;   ///< The function.
        Value* right;  ///< Its argument.
    };
    struct Lambda {
        Env* env;
        ExprLambda* fun;
    };

    InternalType internalType{};

    union {
        KoxInt integer;
        bool boolean;
        String string;
        const char* path;
        Bindings* attrs;
        BigList bigList;
        Value* smallList[2] = {};  ///< Saves a list of one or two elements an allocation.
        Thunk thunk;
        Application app;  ///< A call that is put off.
        Lambda lambda;
        const PrimOp* primOp;
        Application primOpApp;  ///< A built-in that has some of its arguments.
        ExternalValueBase* external;
        KoxFloat fpoint;
    };

    /// Aborts for a value that was never set.
    ValueType type() const {
        switch (internalType) {
        case tInt: return nInt;
        case tBool: return nBool;
        case tString: return nString;
        case tPath: return nPath;
        case tNull: return nNull;
        case tAttrs: return nAttrs;
        case tList1:
        case tList2:
        case tListN: return nList;
        case tThunk:
        case tApp:
        case tBlackhole: return nThunk;
        case tLambda:
        case tPrimOp:
        case tPrimOpApp: return nFunction;
        case tExternal: return nExternal;
        case tFloat: return nFloat;
        }
        std::abort();
    }

    bool isLambda() const { return internalType == tLambda; }
    bool isList() const { return internalType == tList1 || internalType == tList2 || internalType == tListN; }

    size_t listSize() const { return internalType == tList1 ? 1 : internalType == tList2 ? 2 : bigList.size; }

    /// The elements of a short list lie inside this value, so it must outlive the result.
    Value** listElems() { return internalType == tListN ? bigList.elems : smallList; }
    Value* const* listElems() const { return internalType == tListN ? bigList.elems : smallList; }

    std::span<Value* const> listItems() const {
        assert(isList());
        return {listElems(), listSize()};
    }

    /// Leaves no stale pointer behind to keep garbage alive.
    void clearValue() { bigList = {}; }

    void mkInt(KoxInt n) { reset(tInt).integer = n; }
    void mkFloat(KoxFloat x) { reset(tFloat).fpoint = x; }
    void mkBool(bool b) { reset(tBool).boolean = b; }
    void mkNull() { reset(tNull); }
    void mkAttrs(Bindings* bindings) { reset(tAttrs).attrs = bindings; }
    void mkThunk(Env* env, Expr* expr) { reset(tThunk).thunk = {env, expr}; }
    void mkApp(Value* fun, Value* arg) { reset(tApp).app = {fun, arg}; }
    void mkLambda(Env* env, ExprLambda* fun) { reset(tLambda).lambda = {env, fun}; }
    void mkPrimOp(const PrimOp* op) { reset(tPrimOp).primOp = op; }
    void mkPrimOpApp(Value* fun, Value* arg) { reset(tPrimOpApp).primOpApp = {fun, arg}; }

    /// These keep the pointer: the text must outlive the value.
    void mkString(const char* s) { reset(tString).string = {s, nullptr}; }
    void mkPath(const char* s) { reset(tPath).path = s; }

    /// These copy their argument into the collected heap. A text must not hold a NUL.
    void mkStringCopy(std::string_view s) { mkString(allocText(s)); }
    void mkPathCopy(std::string_view s) { mkPath(allocText(s)); }
    void mkList(std::span<Value* const> elements);

    /// Marks a thunk as being evaluated. The payload stays.
    void mkBlackhole() { internalType = tBlackhole; }

private:
    Value& reset(InternalType tag) {
        clearValue();
        internalType = tag;
        return *this;
    }
};

using ValueVector = TracedVector<Value*>;

/// A value in the collected heap.
Value* allocValue(const Value& initial = {});

/// A string in the collected heap, with a copy of the text.
Value* allocString(std::string_view text);

/// A list in the collected heap.
Value* allocList(std::span<Value* const> elements);

/// A call that is made when its result is needed.
Value* allocApp(Value* fun, Value* arg);

/// The name of a type in a sentence, such as "an integer".
std::string_view showType(ValueType type);
std::ostream& operator<<(std::ostream& out, ValueType type);

/// Shows a scalar as it is, and anything else by its type and size. It forces nothing.
/// A float keeps every digit that it needs to read back the same, and never looks like an integer.
std::ostream& operator<<(std::ostream& out, const Value& v);

}  // namespace kox
