/*
 * Works on lists of the language as spans or vectors of element pointers, so that selecting,
 * joining and sorting move pointers and not values. A typical built-in forces its list and its
 * function, each with its own trace text, and then builds the result in a `ValueVector`.
 * `asPredicate` lets standard algorithms call a function of the language, while `appendList` and
 * `elementAt` hold steps that several built-ins share. Some built-ins call the function at once
 * and others only build applications for later, which decides when its errors appear.
 */
#include <algorithm>
#include <iterator>

#include "libexpr/operators.hpp"
#include "libexpr/primops/families.hpp"

namespace kox::primops {
namespace {

/// A function of the language as a C++ predicate over elements.
auto asPredicate(EvalState& state, Value& fun, TraceContext context) {
    // Holds `state` and `fun` by reference, so the predicate must not outlive the built-in that
    // made it. The parameter pack lets it take one element for `filter` and two for `sort`. A
    // verdict that is not a Boolean is an error, traced with `context`.
    return [&state, &fun, context](auto*... elements) {
        Value verdict = state.call(fun, {elements...});
        return state.forceBool(verdict, context);
    };
}

void appendList(EvalState& state, ValueVector& elements, Value& list, TraceContext context) {
    const auto more = state.forceList(list, context);
    // Only the pointers are added, and the elements themselves are not forced.
    elements.insert(elements.end(), more.begin(), more.end());
}

Value elementAt(EvalState& state, std::span<Value* const> list, KoxInt index) {
    // With three elements, 0 to 2 pass while -1 and 3 are refused. On an empty list even 0 fails,
    // which is how `head` reports one.
    if (index < 0 || index >= std::ssize(list))
        state.error("list index %d is out of bounds", index).debugThrow<EvalError>();
    return state.forced(*list[index]);
}

/// A merge sort, because std::stable_sort may leave its range if `less` is not a consistent order.
template <typename Less>
void stableSort(ValueVector& elements, Less less) {
    const auto size = std::ssize(elements);
    ValueVector merged(elements.size());
    // Each pass merges neighbouring sorted runs of `width` elements. For [3 1 2], width 1 gives [1
    // 3 2], width 2 gives [1 2 3], and width 4 ends the loop. A list of no or one element needs no
    // pass.
    for (ptrdiff_t width = 1; width < size; width *= 2) {
        // Clamped to the end, since the last pair may have a short second run or none.
        const auto at = [&](ptrdiff_t index) { return elements.begin() + std::min(index, size); };
        // On a tie `std::merge` takes from the first run, which keeps equal elements in order.
        // That holds only if `less` is false for equals: with `<=` they would change places.
        for (ptrdiff_t i = 0; i < size; i += 2 * width)
            std::merge(at(i), at(i + width), at(i + width), at(i + 2 * width), merged.begin() + i, less);
        // After the swap `elements` holds the newest pass, and the next one overwrites the old
        // order in `merged`.
        elements.swap(merged);
    }
}

void isList(EvalState& state, Arguments args, Value& result) {
    result.mkBool(state.forced(args[0]).isList());
}

void length(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[0], "while evaluating the first argument passed to builtins.length");
    result.mkInt(std::ssize(list));
}

void elemAt(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[0], "while evaluating the first argument passed to builtins.elemAt");
    const KoxInt index = state.forceInt(args[1], "while evaluating the second argument passed to builtins.elemAt");
    result = elementAt(state, list, index);
}

/// It is `elemAt list 0`, and reports a bad list as that does.
void head(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[0], "while evaluating the first argument passed to builtins.elemAt");
    result = elementAt(state, list, 0);
}

void tail(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[0], "while evaluating the first argument passed to builtins.tail");
    // This check has to come first, because `subspan(1)` is undefined on an empty span.
    if (list.empty()) state.error("'tail' called on an empty list").debugThrow<EvalError>();
    result.mkList(list.subspan(1));
}

void elem(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.elem");
    // Runs until the first match. On an empty list it does not run at all, so a failing `args[0]`
    // goes unnoticed there.
    const auto isWanted = [&](Value* element) { return valuesEqual(state, args[0], *element, noPos); };
    result.mkBool(std::any_of(list.begin(), list.end(), isWanted));
}

void map(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.map");
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.map");

    ValueVector mapped;
    // The function is not called here. Each result is an application that waits, so an element
    // that would fail does so only when it is used.
    for (Value* element : list)
        mapped.push_back(allocApp(&args[0], element));
    result.mkList(mapped);
}

void filter(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.filter");
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.filter");
    const auto keeps = asPredicate(
        state, args[0], "while evaluating the return value of the filtering function passed to builtins.filter");

    ValueVector kept;
    // Unlike `map`, this has to call the function at once, as the length of the result depends on
    // the verdicts.
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept), keeps);
    result.mkList(kept);
}

void any(EvalState& state, Arguments args, Value& result) {
    // The function is forced before the list, the reverse of `filter`, so with two bad arguments
    // the error is about the function.
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.any");
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.any");
    const auto holds =
        asPredicate(state, args[0], "while evaluating the return value of the function passed to builtins.any");
    // Stops at the first true verdict, and gives false for an empty list.
    result.mkBool(std::any_of(list.begin(), list.end(), holds));
}

void all(EvalState& state, Arguments args, Value& result) {
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.all");
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.all");
    const auto holds =
        asPredicate(state, args[0], "while evaluating the return value of the function passed to builtins.all");
    // Stops at the first false verdict, and gives true for an empty list.
    result.mkBool(std::all_of(list.begin(), list.end(), holds));
}

/// Computes each step at once, so that no chain of thunks builds up.
void foldlStrict(EvalState& state, Arguments args, Value& result) {
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.foldlStrict");
    const auto list = state.forceList(args[2], "while evaluating the third argument passed to builtins.foldlStrict");

    // The start value goes to the first call unforced, and is itself the result if the list is
    // empty. Subtracting the elements of [1 2] from 10 makes the accumulator 9 and then 7.
    Value* accumulator = &args[1];
    for (Value* element : list)
        accumulator = allocValue(state.call(args[0], {accumulator, element}));
    result = state.forced(*accumulator);
}

void concatLists(EvalState& state, Arguments args, Value& result) {
    const auto lists = state.forceList(args[0], "while evaluating the first argument passed to builtins.concatLists");

    // Flattens one level: [[1] [] [2 3]] becomes [1 2 3].
    ValueVector elements;
    for (Value* list : lists)
        appendList(state, elements, *list, "while evaluating a value of the list passed to builtins.concatLists");
    result.mkList(elements);
}

void concatMap(EvalState& state, Arguments args, Value& result) {
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.concatMap");
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.concatMap");

    ValueVector elements;
    for (Value* element : list) {
        // A local is enough, because only the element pointers of the returned list are carried
        // on.
        Value mapped = state.call(args[0], {element});
        appendList(state, elements, mapped,
                   "while evaluating the return value of the function passed to buitlins.concatMap");
    }
    result.mkList(elements);
}

void genList(EvalState& state, Arguments args, Value& result) {
    // A list that cannot fit is refused at once, instead of after it has filled the heap.
    constexpr KoxInt maxSize = maxHeapSize / (2 * sizeof(Value*) + 2 * sizeof(Value));

    const KoxInt size = state.forceInt(args[1], "while evaluating the second argument passed to builtins.genList");
    // Tested before the vector is made, where a negative size would turn into a huge unsigned
    // count.
    if (size < 0 || size > maxSize) state.error("cannot create list of size %d", size).debugThrow<EvalError>();
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.genList");

    ValueVector elements(size);
    for (KoxInt i = 0; i < size; ++i) {
        // Each application needs an index value of its own, since it runs after the loop has moved
        // on. Size 3 yields the pending calls for 0, 1 and 2.
        Value* index = allocValue();
        index->mkInt(i);
        elements[i] = allocApp(&args[0], index);
    }
    result.mkList(elements);
}

void sort(EvalState& state, Arguments args, Value& result) {
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.sort");
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.sort");
    const auto precedes = asPredicate(
        state, args[0], "while evaluating the return value of the sorting function passed to builtins.sort");

    // Sorts a copy of the pointers, so the argument keeps its order.
    ValueVector elements(list.begin(), list.end());
    stableSort(elements, precedes);
    result.mkList(elements);
}

void partition(EvalState& state, Arguments args, Value& result) {
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.partition");
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.partition");
    const auto isRight = asPredicate(
        state, args[0], "while evaluating the return value of the partition function passed to builtins.partition");

    ValueVector right;
    ValueVector wrong;
    // Calls the function once per element, and both halves keep the list's order. Testing for more
    // than 2, [1 3 2 5] splits into [3 5] and [1 2].
    std::partition_copy(list.begin(), list.end(), std::back_inserter(right), std::back_inserter(wrong), isRight);

    BindingsBuilder halves(2);
    halves.add(state.symbols.create("right"), allocList(right));
    halves.add(state.symbols.create("wrong"), allocList(wrong));
    result.mkAttrs(halves.finish());
}

void groupBy(EvalState& state, Arguments args, Value& result) {
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.groupBy");
    const auto list = state.forceList(args[1], "while evaluating the second argument passed to builtins.groupBy");

    TracedMap<Symbol, ValueVector> groups;
    for (Value* element : list) {
        Value key = state.call(args[0], {element});
        const auto name = state.forceString(
            key, "while evaluating the return value of the grouping function passed to builtins.groupBy");
        // The first element with a key creates its group, and later ones join at the end. If [1 2
        // 3] gets the keys a, b and a, the groups are a = [1 3] and b = [2].
        groups[state.symbols.create(name)].push_back(element);
    }

    BindingsBuilder attrs(groups.size());
    for (const auto& [name, members] : groups)
        attrs.add(name, allocList(members));
    result.mkAttrs(attrs.finish());
}

// Returns a reference and not a copy, because `genericClosure` stores the key's address in its
// set.
Value& closureKeyOf(EvalState& state, Value& element) {
    auto& attrs = state.forceAttrs(
        element, "while evaluating one of the elements generated by (or initially passed to) builtins.genericClosure");
    return state.requireAttr(attrs, state.symbols.create("key"),
                             "in one of the attrsets generated by (or initially passed to) builtins.genericClosure");
}

/// The sets that `operator` reaches from `startSet`, breadth first. Of those with one `key`, the first stays.
void genericClosure(EvalState& state, Arguments args, Value& result) {
    auto& attrs = state.forceAttrs(args[0], "while evaluating the first argument passed to builtins.genericClosure");
    const TraceContext inArgument = "in the attrset passed as argument to builtins.genericClosure";

    ValueVector queue;
    appendList(state, queue, state.requireAttr(attrs, state.symbols.create("startSet"), inArgument),
               "while evaluating the 'startSet' attribute passed as argument to builtins.genericClosure");
    // Leaves before `operator` is looked up, so with an empty `startSet` a missing or bad
    // `operator` is no error.
    if (queue.empty()) return result.mkList({});

    Value& successorsOf = state.requireAttr(attrs, state.symbols.create("operator"), inArgument);
    state.forceFunction(successorsOf,
                        "while evaluating the 'operator' attribute passed as argument to builtins.genericClosure");

    // `insert` compares the new key first, so an error names its type first.
    const auto keyLess = [&](Value* a, Value* b) {
        return state.withContext("while comparing the `key` attributes of two genericClosure elements",
                                 [&] { return std::is_lt(compareValues(state, *a, *b, noPos)); });
    };
    TracedSet<Value*, decltype(keyLess)> keys(keyLess);

    ValueVector closure;
    // Uses an index because `appendList` grows the queue inside the loop, which can invalidate
    // iterators.
    for (size_t next = 0; next < queue.size(); ++next) {
        Value* element = queue[next];
        // Skipping a known key before the call is what ends cycles. If 1 leads to 2 and 2 back to
        // 1, the second 1 is dropped and the closure is [1 2]. An `operator` that keeps producing
        // new keys does not end.
        if (!keys.insert(&closureKeyOf(state, *element)).second) continue;
        closure.push_back(element);
        Value successors = state.call(successorsOf, {element});
        appendList(state, queue, successors,
                   "while evaluating the return value of the `operator` passed to builtins.genericClosure");
    }
    result.mkList(closure);
}

}  // namespace

std::span<const PrimOp> lists() {
    // The number in a row is the argument count and has to cover the indexes its function uses:
    // `foldl'` needs 3 to reach `args[2]`.
    static constexpr PrimOp table[] = {
        {"isList", 1, isList},
        {"length", 1, length},
        {"elemAt", 2, elemAt},
        {"head", 1, head},
        {"tail", 1, tail},
        {"elem", 2, elem},
        {"map", 2, map, PrimOp::alsoGlobal},
        {"filter", 2, filter},
        {"any", 2, any},
        {"all", 2, all},
        {"foldl'", 3, foldlStrict},
        {"concatLists", 1, concatLists},
        {"concatMap", 2, concatMap},
        {"genList", 2, genList},
        {"sort", 2, sort},
        {"partition", 2, partition},
        {"groupBy", 2, groupBy},
        {"genericClosure", 1, genericClosure},
    };
    return table;
}

}  // namespace kox::primops
