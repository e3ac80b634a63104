/*
 * Carries out the operators on values, forcing operands as needed. The arithmetic functions go
 * through calculate, which picks integer or float arithmetic from the types of both operands, and
 * checkedInt guards the way back to KoxInt. Equality and ordering share exactNumber and call
 * themselves for nested contents. Joining sets or lists copies pointers to their contents, which
 * stay unforced.
 */
#include "libexpr/operators.hpp"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

#include "libexpr/coerce.hpp"
#include "libexpr/eval-inline.hpp"
#include "libexpr/limits.hpp"
#include "libutil/canon-path.hpp"

namespace kox {
namespace {

/// Wide enough for any one operation on two integers.
using WideInt = __int128;

// The range is tested while n is still wide, so the cast cannot change the number. The lowest
// integer divided by -1 fits WideInt but exceeds the maximum by one, and so ends here as an
// overflow.
Value checkedInt(EvalState& state, WideInt n, PosIdx pos) {
    if (n < std::numeric_limits<KoxInt>::min() || n > std::numeric_limits<KoxInt>::max())
        state.error("integer overflow").atPos(pos).debugThrow<EvalError>();
    Value result;
    result.mkInt(static_cast<KoxInt>(n));
    return result;
}

template <typename Operation>
Value calculate(EvalState& state, Operation operation, Value& a, TraceContext first, Value& b, TraceContext second) {
    const ValueType typeOfA = state.forceAny(a, first);
    const ValueType typeOfB = state.forceAny(b, second);

    // Only a float on either side leads to the float branch, so 1 + 2 stays an integer and 1 + 2.5
    // becomes 1.0 + 2.5 = 3.5. A string beside an integer comes in here too, and forceInt rejects
    // it with a TypeError.
    if (typeOfA != nFloat && typeOfB != nFloat) {
        const WideInt m = state.forceInt(a, first);
        const WideInt n = state.forceInt(b, second);
        return checkedInt(state, operation(m, n), first.pos);
    }

    const KoxFloat x = state.forceFloat(a, first);
    const KoxFloat y = state.forceFloat(b, second);
    Value result;
    result.mkFloat(operation(x, y));
    return result;
}

bool isNumber(const Value& v) {
    return v.type() == nInt || v.type() == nFloat;
}

/// Exact for integers and floats alike, which a comparison in either of the two types would not be.
long double exactNumber(const Value& v) {
    // The assertion demands that the mantissa can hold any integer. 9007199254740993 thus stays
    // above 9007199254740992.0, which it would equal if rounded to a 53-bit double.
    static_assert(std::numeric_limits<long double>::digits >= std::numeric_limits<KoxInt>::digits);
    return v.type() == nInt ? static_cast<long double>(v.integer) : v.fpoint;
}

std::partial_ordering compareLists(EvalState& state, std::span<Value* const> a, std::span<Value* const> b, PosIdx pos) {
    return state.withContext({"while comparing two list elements", pos}, [&] {
        // The first pair that differs decides, and later elements stay unforced: [ 1 3 ] is
        // greater than [ 1 2 9 ]. If one list is the start of the other, the shorter is less.
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(), [&](Value* x, Value* y) {
            return compareValues(state, *x, *y, pos);
        });
    });
}

}  // namespace

Value add(EvalState& state, Value& a, Value& b, PosIdx pos) {
    // std::plus() without a type works on WideInt and KoxFloat alike; std::plus<KoxInt> would
    // narrow the sum before checkedInt could test it.
    return calculate(state, std::plus(), a, {"while evaluating the first argument of the addition", pos}, b,
                     {"while evaluating the second argument of the addition", pos});
}

Value subtract(EvalState& state, Value& a, Value& b, PosIdx pos) {
    return calculate(state, std::minus(), a, {"while evaluating the first argument of the subtraction", pos}, b,
                     {"while evaluating the second argument of the subtraction", pos});
}

Value multiply(EvalState& state, Value& a, Value& b, PosIdx pos) {
    return calculate(state, std::multiplies(), a, {"while evaluating the first argument of the multiplication", pos}, b,
                     {"while evaluating the second argument of the multiplication", pos});
}

Value divide(EvalState& state, Value& a, Value& b, PosIdx pos) {
    const TraceContext second{"while evaluating the second operand of the division", pos};
    // forceFloat takes integers too, so one test catches 0 and 0.0 before any division. It also
    // means that b is forced before a.
    if (state.forceFloat(b, second) == 0) state.error("division by zero").atPos(pos).debugThrow<EvalError>();
    return calculate(state, std::divides(), a, {"while evaluating the first operand of the division", pos}, b, second);
}

Value negate(EvalState& state, Value& a, PosIdx pos) {
    // Unlike a subtraction from 0, this gives 0.0 its sign.
    Value minusOne;
    minusOne.mkInt(-1);
    const TraceContext context{"while evaluating the operand of the negation", pos};
    return calculate(state, std::multiplies(), a, context, minusOne, context);
}

Value addOrJoin(EvalState& state, Value& a, Value& b, PosIdx pos) {
    const TraceContext first{"in the left operand of the + operator", pos};
    state.forceAny(a, first);
    // The left operand alone decides: 1 + "a" goes to add and fails there, without trying to join
    // text.
    if (isNumber(a)) return add(state, a, b, pos);

    std::string text = coerceToString(state, a, first);
    text += coerceToString(state, b, {"in the right operand of the + operator", pos});

    Value result;
    if (a.type() == nPath)
        result.mkPathCopy(CanonPath(text).abs());
    else
        result.mkStringCopy(text);
    return result;
}

Value update(EvalState& state, Value& a, Value& b, PosIdx pos) {
    Bindings& older = state.forceAttrs(a, {"in the left operand of the update (//) operator", pos});
    Bindings& newer = state.forceAttrs(b, {"in the right operand of the update (//) operator", pos});

    // Of two attributes with one name, set_union keeps that of its first range.
    TracedVector<Attr> both;
    // Both ranges must be sorted alike. { a = 1; b = 2; } // { b = 3; c = 4; } gives a = 1, b = 3
    // and c = 4.
    std::set_union(newer.begin(), newer.end(), older.begin(), older.end(), std::back_inserter(both));
    Value result;
    result.mkAttrs(makeBindings(both));
    return result;
}

Value concat(EvalState& state, Value& a, Value& b, PosIdx pos) {
    const auto front = state.forceList(a, {"in the left operand of the concatenation (++) operator", pos});
    const auto back = state.forceList(b, {"in the right operand of the concatenation (++) operator", pos});

    ValueVector elements(front.begin(), front.end());
    elements.insert(elements.end(), back.begin(), back.end());
    Value result;
    result.mkList(elements);
    return result;
}

bool valuesEqual(EvalState& state, Value& a, Value& b, PosIdx pos) {
    checkStack();
    state.forceValue(a, pos);
    state.forceValue(b, pos);

    if (isNumber(a) && isNumber(b)) return exactNumber(a) == exactNumber(b);
    if (a.type() != b.type()) return false;

    const auto sameValue = [&](Value* x, Value* y) { return valuesEqual(state, *x, *y, pos); };
    const auto sameAttr = [&](const Attr& x, const Attr& y) { return x.name == y.name && sameValue(x.value, y.value); };

    switch (a.type()) {
    case nNull: return true;
    case nBool: return a.boolean == b.boolean;
    case nString: return std::strcmp(a.string.s, b.string.s) == 0;
    case nPath: return std::strcmp(a.path, b.path) == 0;
    case nList:
        // The sizes are compared first because this form of std::equal reads as many elements from
        // b as a has.
        return a.listSize() == b.listSize() &&
               std::equal(a.listElems(), a.listElems() + a.listSize(), b.listElems(), sameValue);
    // At each step the names are compared first, so a differing name ends the comparison before
    // the values beside it are forced.
    case nAttrs: return std::equal(a.attrs->begin(), a.attrs->end(), b.attrs->begin(), b.attrs->end(), sameAttr);
    // Identity is not consulted, so a function differs even from itself, as does a list that holds
    // it.
    default: return false;
    }
}

std::partial_ordering compareValues(EvalState& state, Value& a, Value& b, PosIdx pos) {
    checkStack();
    state.forceValue(a, pos);
    state.forceValue(b, pos);

    if (isNumber(a) && isNumber(b)) return exactNumber(a) <=> exactNumber(b);
    if (a.type() != b.type())
        state.error("cannot compare %s with %s", a.type(), b.type()).atPos(pos).debugThrow<EvalError>();

    switch (a.type()) {
    // strcmp goes by bytes, so "Z" sorts before "a".
    case nString: return std::strcmp(a.string.s, b.string.s) <=> 0;
    case nPath: return std::strcmp(a.path, b.path) <=> 0;
    case nList: return compareLists(state, a.listItems(), b.listItems(), pos);
    default:
        state.error("cannot compare %s with %s; values of that type are incomparable", a.type(), b.type())
            .atPos(pos)
            .debugThrow<EvalError>();
    }
}

}  // namespace kox
