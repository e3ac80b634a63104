/*
 * Implements the language's built-in functions for text: turning values into strings, measuring,
 * slicing, hashing, replacing and joining. Each one evaluates its arguments through `state`,
 * passing along a phrase that says what was being evaluated, and stores its answer in `result`.
 * The functions share no data of their own. They are reached through the table that `strings()`
 * returns, where each stands beside its name and the number of arguments that it reads from
 * `args`.
 */
#include <algorithm>
#include <utility>

#include "libexpr/coerce.hpp"
#include "libexpr/primops/families.hpp"
#include "libutil/hash.hpp"

namespace kox::primops {
namespace {

// Gives one string for each list element, in the same order, so an index into the list is also an
// index into the result. `replaceStrings` pairs patterns with replacements that way.
std::vector<std::string> forceStrings(EvalState& state, std::span<Value* const> list, TraceContext context) {
    std::vector<std::string> strings;
    strings.reserve(list.size());
    for (Value* element : list)
        strings.emplace_back(state.forceString(*element, context));
    return strings;
}

void toString(EvalState& state, Arguments args, Value& result) {
    const TraceContext context = "while evaluating the first argument passed to builtins.toString";
    result.mkStringCopy(coerceToString(state, args[0], context, Coercion::lenient));
}

/// In bytes.
void stringLength(EvalState& state, Arguments args, Value& result) {
    const auto text = coerceToString(state, args[0], "while evaluating the argument passed to builtins.stringLength");
    result.mkInt(std::ssize(text));
}

/// Yields as much of the range as the text has. A negative length reaches to the end.
void substring(EvalState& state, Arguments args, Value& result) {
    const KoxInt start =
        state.forceInt(args[0], "while evaluating the first argument (the start offset) passed to builtins.substring");
    const KoxInt length = state.forceInt(
        args[1], "while evaluating the second argument (the substring length) passed to builtins.substring");
    const auto text =
        coerceToString(state, args[2], "while evaluating the third argument (the string) passed to builtins.substring");
    // Further down the offset becomes an unsigned `size_t`. A start of -1 would turn into a huge
    // number there, be cut down to the size of the text and quietly give an empty string.
    if (start < 0) state.error("negative start position in 'substring'").debugThrow<EvalError>();

    // `substr` throws if the offset lies past the end, hence the `min`. For "hello", start 3 with
    // length 10 gives "lo", start 9 gives "", and start 1 with length -1 gives "ello".
    result.mkStringCopy(text.substr(std::min<size_t>(start, text.size()), length < 0 ? std::string::npos : length));
}

void hashString(EvalState& state, Arguments args, Value& result) {
    const auto algorithm =
        state.forceString(args[0], "while evaluating the first argument passed to builtins.hashString");
    const HashType type = parseHashType(algorithm);
    const auto text = state.forceString(args[1], "while evaluating the second argument passed to builtins.hashString");
    // The qualification is needed: a plain `hashString` would find the function that is being
    // defined here.
    result.mkStringCopy(kox::hashString(type, text).to_string(Base16, false));
}

/// One pass, in which the first pattern that fits wins. An empty one fits before each byte and at the end.
void replaceStrings(EvalState& state, Arguments args, Value& result) {
    const auto fromList =
        state.forceList(args[0], "while evaluating the first argument passed to builtins.replaceStrings");
    const auto toList =
        state.forceList(args[1], "while evaluating the second argument passed to builtins.replaceStrings");
    // Equal lengths make `to[match - from.begin()]` a valid index for every match.
    if (fromList.size() != toList.size())
        state.error("'from' and 'to' arguments passed to builtins.replaceStrings have different lengths")
            .debugThrow<EvalError>();

    const auto from = forceStrings(state, fromList,
                                   "while evaluating one of the strings to replace passed to builtins.replaceStrings");
    const auto to = forceStrings(state, toList,
                                 "while evaluating one of the replacement strings passed to builtins.replaceStrings");
    const auto text =
        state.forceString(args[2], "while evaluating the third argument passed to builtins.replaceStrings");

    std::string replaced;
    // The bound is inclusive so that an empty pattern gets its turn at the end of the text.
    // Replacing "" by "-" in "ab" adds "-a", then "-b", then "-", which makes "-a-b-".
    for (size_t position = 0; position <= text.size();) {
        const auto rest = text.substr(position);
        const auto match =
            std::find_if(from.begin(), from.end(), [&](const auto& pattern) { return rest.starts_with(pattern); });
        if (match != from.end()) replaced += to[match - from.begin()];

        const size_t matched = match == from.end() ? 0 : match->size();
        // Covers both no match and an empty match: the current byte is copied unchanged. At the
        // end of the text `rest` is empty, so nothing is added.
        if (matched == 0) replaced += rest.substr(0, 1);
        // Moving by at least one byte ends the loop even for empty patterns. The position runs
        // over the input, so replacements are not searched again.
        position += std::max<size_t>(matched, 1);
    }
    result.mkStringCopy(replaced);
}

/// Unlike the utility function of this name, it keeps the separator after a leading empty element.
void concatStringsSep(EvalState& state, Arguments args, Value& result) {
    const auto separator = state.forceString(
        args[0], "while evaluating the first argument (the separator string) passed to builtins.concatStringsSep");
    const auto list = state.forceList(
        args[1],
        "while evaluating the second argument (the list of strings to concat) passed to builtins.concatStringsSep");

    std::string joined;
    std::string_view before;
    for (Value* element : list) {
        // `before` is empty for the first element and the separator from then on. The elements ""
        // and "a" joined by "," therefore give ",a".
        joined += std::exchange(before, separator);
        joined += coerceToString(
            state, *element,
            "while evaluating one element of the list of strings to concat passed to builtins.concatStringsSep");
    }
    result.mkStringCopy(joined);
}

}  // namespace

std::span<const PrimOp> strings() {
    // Static, because the returned span points into it.
    static constexpr PrimOp table[] = {
        {"toString", 1, toString},     {"stringLength", 1, stringLength},     {"substring", 3, substring},
        {"hashString", 2, hashString}, {"replaceStrings", 3, replaceStrings}, {"concatStringsSep", 2, concatStringsSep},
    };
    return table;
}

}  // namespace kox::primops
