/*
 * Provides built-ins for arithmetic, ordering, bits and rounding. Arithmetic and lessThan call the
 * same functions as the operators, so overflow and mixed operands behave alike, while the bitwise
 * ones accept integers only. Rounding goes through roundToInt, which guards the step from float to
 * integer.
 */
#include <cmath>

#include "libexpr/operators.hpp"
#include "libexpr/primops/families.hpp"

namespace kox::primops {
namespace {

// With the operation as a template argument, each instance is a plain function, which fits the
// pointer in PrimOp.
template <auto operation>
void calculate(EvalState& state, Arguments args, Value& result) {
    result = operation(state, args[0], args[1], noPos);
}

void lessThan(EvalState& state, Arguments args, Value& result) {
    // An unordered pair, as with a NaN, gives false.
    result.mkBool(std::is_lt(compareValues(state, args[0], args[1], noPos)));
}

void bitAnd(EvalState& state, Arguments args, Value& result) {
    const KoxInt a = state.forceInt(args[0], "while evaluating the first argument passed to builtins.bitAnd");
    const KoxInt b = state.forceInt(args[1], "while evaluating the second argument passed to builtins.bitAnd");
    // 6 and 3 give 2, since 110 and 011 share only the middle bit; bitOr gives 7 and bitXor 5.
    result.mkInt(a & b);
}

void bitOr(EvalState& state, Arguments args, Value& result) {
    const KoxInt a = state.forceInt(args[0], "while evaluating the first argument passed to builtins.bitOr");
    const KoxInt b = state.forceInt(args[1], "while evaluating the second argument passed to builtins.bitOr");
    result.mkInt(a | b);
}

void bitXor(EvalState& state, Arguments args, Value& result) {
    const KoxInt a = state.forceInt(args[0], "while evaluating the first argument passed to builtins.bitXor");
    const KoxInt b = state.forceInt(args[1], "while evaluating the second argument passed to builtins.bitXor");
    result.mkInt(a ^ b);
}

KoxInt roundToInt(EvalState& state, Value& number, TraceContext context, KoxFloat (*round)(KoxFloat)) {
    // A large integer would lose digits on the way through a float.
    if (state.forceAny(number, context) == nInt) return number.integer;

    constexpr KoxFloat firstTooLarge = 0x1p63;
    const KoxFloat rounded = round(state.forceFloat(number, context));
    // The upper bound is excluded because 2^63 is one more than the largest integer, whereas -2^63
    // is itself an integer. NaN needs its own test, as both comparisons are false for it. All this
    // must precede the cast, which is undefined for such numbers.
    if (std::isnan(rounded) || rounded < -firstTooLarge || rounded >= firstTooLarge)
        state.error("%s is outside the range of integers", rounded).debugThrow<EvalError>();
    return static_cast<KoxInt>(rounded);
}

void ceil(EvalState& state, Arguments args, Value& result) {
    const TraceContext context = "while evaluating the first argument passed to builtins.ceil";
    result.mkInt(roundToInt(state, args[0], context, [](KoxFloat x) { return std::ceil(x); }));
}

void floor(EvalState& state, Arguments args, Value& result) {
    const TraceContext context = "while evaluating the first argument passed to builtins.floor";
    result.mkInt(roundToInt(state, args[0], context, [](KoxFloat x) { return std::floor(x); }));
}

}  // namespace

std::span<const PrimOp> arithmetic() {
    // Static, because the returned span points into the table.
    static constexpr PrimOp table[] = {
        {"add", 2, calculate<add>},    {"sub", 2, calculate<subtract>}, {"mul", 2, calculate<multiply>},
        {"div", 2, calculate<divide>}, {"lessThan", 2, lessThan},       {"bitAnd", 2, bitAnd},
        {"bitOr", 2, bitOr},           {"bitXor", 2, bitXor},           {"ceil", 1, ceil},
        {"floor", 1, floor},
    };
    return table;
}

}  // namespace kox::primops
