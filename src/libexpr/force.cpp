/*
 * Evaluates values and checks that they have the type a caller needs. forceAny runs a thunk in
 * place and reports the type, forceTo turns a wrong type into a TypeError carrying the caller's
 * trace, and the typed accessors read their field of the value only after that check.
 * forceValueDeep goes on into the contents of lists and sets.
 */
#include <new>

#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"

namespace kox {
namespace {

Value& forceTo(ValueType expected, EvalState& state, Value& v, TraceContext context) {
    if (state.forceAny(v, context) != expected)
        state.error("value is %s while %s was expected", v.type(), normaltxt(expected))
            .withTrace(context.pos, context.text)
            .debugThrow<TypeError>();
    return v;
}

// The set holds each list and attribute set already entered, by address, so one that contains
// itself ends the walk and a shared one is walked once.
void forceDeep(EvalState& state, Value& v, TracedSet<const Value*>& seen) {
    checkStack();
    state.forceValue(v, noPos);

    if (v.type() == nList && seen.insert(&v).second) {
        for (Value* element : v.listItems())
            forceDeep(state, *element, seen);
    } else if (v.type() == nAttrs && seen.insert(&v).second) {
        for (const Attr& attr : *v.attrs)
            forceDeep(state, *attr.value, seen);
    }
}

}  // namespace

void EvalState::forceValueDeep(Value& v) try {
    TracedSet<const Value*> seen;
    forceDeep(*this, v, seen);
} catch (const std::bad_alloc&) {
    throwOutOfMemory();
}

ValueType EvalState::forceAny(Value& v, TraceContext context) {
    if (v.type() == nThunk) withContext(context, [&] { forceValue(v, context.pos); });
    return v.type();
}

KoxInt EvalState::forceInt(Value& v, TraceContext context) {
    return forceTo(nInt, *this, v, context).integer;
}

KoxFloat EvalState::forceFloat(Value& v, TraceContext context) {
    // An integer is accepted and converted, so 3 gives 3.0; anything else but a float throws.
    if (forceAny(v, context) == nInt) return static_cast<KoxFloat>(v.integer);
    return forceTo(nFloat, *this, v, context).fpoint;
}

bool EvalState::forceBool(Value& v, TraceContext context) {
    return forceTo(nBool, *this, v, context).boolean;
}

std::string_view EvalState::forceString(Value& v, TraceContext context) {
    return forceTo(nString, *this, v, context).string.s;
}

std::span<Value* const> EvalState::forceList(Value& v, TraceContext context) {
    return forceTo(nList, *this, v, context).listItems();
}

Bindings& EvalState::forceAttrs(Value& v, TraceContext context) {
    return *forceTo(nAttrs, *this, v, context).attrs;
}

void EvalState::forceFunction(Value& v, TraceContext context) {
    forceAny(v, context);
    // A value for which functorOf finds something passes whatever its type, so callers must not
    // take nFunction for granted.
    if (!functorOf(v)) forceTo(nFunction, *this, v, context);
}

Value& EvalState::requireAttr(Bindings& attrs, Symbol name, TraceContext context) {
    const Attr* attr = attrs.get(name);
    if (!attr)
        error("attribute '%s' missing", symbols[name]).withTrace(context.pos, context.text).debugThrow<TypeError>();
    // The value is handed out unforced.
    return *attr->value;
}

}  // namespace kox
