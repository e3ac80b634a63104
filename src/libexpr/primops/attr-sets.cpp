/*
 * Provides built-ins that query attribute sets and build new ones from sets, lists and functions.
 * Each forces the sets, lists and names it has to look into, but passes attribute values on
 * unforced; getAttr is the exception, as the value itself is its result. Calls to a user's
 * function are only set up here, through applyToNamed, and run when their result is needed.
 */
#include <algorithm>
#include <iterator>

#include "libexpr/primops/families.hpp"

namespace kox::primops {
namespace {

Symbol forceName(EvalState& state, Value& v, TraceContext context) {
    return state.symbols.create(state.forceString(v, context));
}

/// The call `fun name value`, put off.
Value* applyToNamed(EvalState& state, Value& fun, Symbol name, Value* value) {
    // One application per argument: for the name "a" this is (fun "a") value.
    return allocApp(allocApp(&fun, allocString(state.symbols[name])), value);
}

void isAttrs(EvalState& state, Arguments args, Value& result) {
    result.mkBool(state.forced(args[0]).type() == nAttrs);
}

void attrNames(EvalState& state, Arguments args, Value& result) {
    const auto& attrs = state.forceAttrs(args[0], "while evaluating the argument passed to builtins.attrNames");
    ValueVector names;
    // A set's own iteration order need not be alphabetical. attrValues uses the same order as this
    // loop, so names and values match by index: { b = 1; a = 2; } gives [ "a" "b" ] here and [ 2 1
    // ] there.
    for (const Attr& attr : attrs.alphabetical(state.symbols))
        names.push_back(allocString(state.symbols[attr.name]));
    result.mkList(names);
}

void attrValues(EvalState& state, Arguments args, Value& result) {
    const auto& attrs = state.forceAttrs(args[0], "while evaluating the argument passed to builtins.attrValues");
    ValueVector values;
    for (const Attr& attr : attrs.alphabetical(state.symbols))
        values.push_back(attr.value);
    result.mkList(values);
}

void getAttr(EvalState& state, Arguments args, Value& result) {
    const Symbol name = forceName(state, args[0], "while evaluating the first argument passed to builtins.getAttr");
    auto& attrs = state.forceAttrs(args[1], "while evaluating the second argument passed to builtins.getAttr");
    // The stored value may be a thunk, and a built-in must return weak head normal form, so it is
    // forced before it is assigned to the result.
    result = state.forced(state.requireAttr(attrs, name, "in the attribute set under consideration"));
}

void hasAttr(EvalState& state, Arguments args, Value& result) {
    const Symbol name = forceName(state, args[0], "while evaluating the first argument passed to builtins.hasAttr");
    auto& attrs = state.forceAttrs(args[1], "while evaluating the second argument passed to builtins.hasAttr");
    // Presence is all that counts: an attribute whose value would fail to evaluate still gives
    // true.
    result.mkBool(attrs.get(name) != nullptr);
}

/// Null unless the attribute is defined in a file.
void unsafeGetAttrPos(EvalState& state, Arguments args, Value& result) {
    const Symbol name =
        forceName(state, args[0], "while evaluating the first argument passed to builtins.unsafeGetAttrPos");
    auto& attrs = state.forceAttrs(args[1], "while evaluating the second argument passed to builtins.unsafeGetAttrPos");

    const Attr* attr = attrs.get(name);
    // A missing attribute is looked up as noPos, whose empty position has no file, so it leads to
    // null just like text from standard input or a string.
    const Pos pos = state.positions[attr ? attr->pos : noPos];
    const auto* file = std::get_if<std::string>(&pos.origin);
    if (!file) return result.mkNull();

    BindingsBuilder place(3);
    place.add(state.symbols.create("file"), allocString(*file));
    place.addUnset(state.symbols.create("line")).mkInt(pos.line);
    place.addUnset(state.symbols.create("column")).mkInt(pos.column);
    result.mkAttrs(place.finish());
}

void removeAttrs(EvalState& state, Arguments args, Value& result) {
    auto& attrs = state.forceAttrs(args[0], "while evaluating the first argument passed to builtins.removeAttrs");
    const auto names = state.forceList(args[1], "while evaluating the second argument passed to builtins.removeAttrs");

    std::set<Symbol> removed;
    // Each name is forced even if the set is empty, so one that is not a string throws; a name the
    // set lacks removes nothing.
    for (Value* name : names)
        removed.insert(forceName(state, *name, "while evaluating one of the names passed to builtins.removeAttrs"));

    BindingsBuilder kept(attrs.size());
    for (const Attr& attr : attrs)
        if (!removed.contains(attr.name)) kept.add(attr);
    result.mkAttrs(kept.finish());
}

/// Of several pairs with one name, the first wins.
void listToAttrs(EvalState& state, Arguments args, Value& result) {
    const auto pairs = state.forceList(args[0], "while evaluating the argument passed to builtins.listToAttrs");
    const TraceContext inPair = "in a {name=...; value=...;} pair";

    std::set<Symbol> seen;
    BindingsBuilder attrs(pairs.size());
    for (Value* element : pairs) {
        auto& pair =
            state.forceAttrs(*element, "while evaluating an element of the list passed to builtins.listToAttrs");
        const Symbol name =
            forceName(state, state.requireAttr(pair, state.symbols.create("name"), inPair),
                      "while evaluating the `name` attribute of an element of the list passed to builtins.listToAttrs");
        // Required of every pair, so a repeated name without a value still throws.
        Value& value = state.requireAttr(pair, state.symbols.create("value"), inPair);
        // The insertion succeeds only for a new name, so the names a, b, a with the values 1, 2, 3
        // give a = 1 and b = 2.
        if (seen.insert(name).second) attrs.add(name, &value);
    }
    result.mkAttrs(attrs.finish());
}

/// The attributes of the second set whose names the first has too.
void intersectAttrs(EvalState& state, Arguments args, Value& result) {
    auto& names = state.forceAttrs(args[0], "while evaluating the first argument passed to builtins.intersectAttrs");
    auto& attrs = state.forceAttrs(args[1], "while evaluating the second argument passed to builtins.intersectAttrs");

    TracedVector<Attr> shared;
    // The elements are copied from the first range, so the order of the ranges picks the values: {
    // a = 1; b = 2; } and { b = 3; c = 4; } give b = 3. Both must be sorted alike.
    std::set_intersection(attrs.begin(), attrs.end(), names.begin(), names.end(), std::back_inserter(shared));
    result.mkAttrs(makeBindings(shared));
}

void catAttrs(EvalState& state, Arguments args, Value& result) {
    const Symbol name = forceName(state, args[0], "while evaluating the first argument passed to builtins.catAttrs");
    const auto sets = state.forceList(args[1], "while evaluating the second argument passed to builtins.catAttrs");

    ValueVector values;
    for (Value* set : sets) {
        auto& attrs = state.forceAttrs(
            *set, "while evaluating an element in the list passed as second argument to builtins.catAttrs");
        // Sets without the name are skipped, so the result can be shorter than the list: "a" with
        // [ { a = 1; } { b = 2; } ] gives [ 1 ].
        if (const Attr* attr = attrs.get(name)) values.push_back(attr->value);
    }
    result.mkList(values);
}

/// Maps each formal argument to whether it has a default.
void functionArgs(EvalState& state, Arguments args, Value& result) {
    const Value fun = state.forced(args[0]);
    // The type is tested directly, not with forceFunction, so a set that can be called like a
    // function is rejected.
    if (fun.type() != nFunction) state.error("'functionArgs' requires a function").debugThrow<TypeError>();
    // isLambda comes first because the lambda field has a meaning only then. A built-in and a
    // lambda with a plain parameter give the empty set.
    if (!fun.isLambda() || !fun.lambda.fun->hasFormals()) return result.mkAttrs(makeBindings({}));

    const Definitions& formals = fun.lambda.fun->formals->names;
    BindingsBuilder attrs(formals.size());
    // For { x, y ? 1 } this gives x = false and y = true.
    for (const auto& [name, formal] : formals)
        attrs.addUnset(name).mkBool(formal.value != nullptr);
    result.mkAttrs(attrs.finish());
}

/// Not even the function is forced until one of the new values is.
void mapAttrs(EvalState& state, Arguments args, Value& result) {
    auto& attrs = state.forceAttrs(args[1], "while evaluating the second argument passed to builtins.mapAttrs");

    BindingsBuilder mapped(attrs.size());
    for (const Attr& attr : attrs)
        mapped.add(attr.name, applyToNamed(state, args[0], attr.name, attr.value));
    result.mkAttrs(mapped.finish());
}

/// For each name in any of the sets, calls the function with the name and the list of its values.
void zipAttrsWith(EvalState& state, Arguments args, Value& result) {
    // Forced up front, unlike in mapAttrs, so a value that cannot be called throws even when the
    // list is empty.
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.zipAttrsWith");
    const auto sets = state.forceList(args[1], "while evaluating the second argument passed to builtins.zipAttrsWith");

    // Values gather in the order of the list: [ { a = 1; } { a = 2; b = 3; } ] gives a the group [
    // 1 2 ] and b the group [ 3 ]. A plain std::map would hide these pointers from the collector.
    TracedMap<Symbol, ValueVector> groups;
    for (Value* set : sets) {
        auto& attrs = state.forceAttrs(
            *set, "while evaluating a value of the list passed as second argument to builtins.zipAttrsWith");
        for (const Attr& attr : attrs)
            groups[attr.name].push_back(attr.value);
    }

    BindingsBuilder zipped(groups.size());
    for (const auto& [name, values] : groups)
        zipped.add(name, applyToNamed(state, args[0], name, allocList(values)));
    result.mkAttrs(zipped.finish());
}

}  // namespace

std::span<const PrimOp> attrSets() {
    static constexpr PrimOp table[] = {
        {"isAttrs", 1, isAttrs},           {"attrNames", 1, attrNames},       {"attrValues", 1, attrValues},
        {"getAttr", 2, getAttr},           {"hasAttr", 2, hasAttr},           {"unsafeGetAttrPos", 2, unsafeGetAttrPos},
        {"removeAttrs", 2, removeAttrs},   {"listToAttrs", 1, listToAttrs},   {"intersectAttrs", 2, intersectAttrs},
        {"catAttrs", 2, catAttrs},         {"functionArgs", 1, functionArgs}, {"mapAttrs", 2, mapAttrs},
        {"zipAttrsWith", 2, zipAttrsWith},
    };
    return table;
}

}  // namespace kox::primops
