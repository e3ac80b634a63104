/*
 * Coerces the argument to a path or a string and leaves the actual work to helpers in the outer
 * namespace.
 */
#include "libexpr/coerce.hpp"
#include "libexpr/primops/families.hpp"
#include "libutil/util.hpp"

namespace kox::primops {
namespace {

void toPath(EvalState& state, Arguments args, Value& result) {
    result.mkPathCopy(coerceToPath(state, args[0], "while evaluating the first argument passed to builtins.toPath"));
}

void pathExists(EvalState& state, Arguments args, Value& result) {
    // The `kox::` is needed, as the plain name would find this built-in instead of the helper.
    result.mkBool(kox::pathExists(coerceToPath(state, args[0], "while realising the context of a path")));
}

void baseNameOf(EvalState& state, Arguments args, Value& result) {
    const auto path =
        coerceToString(state, args[0], "while evaluating the first argument passed to builtins.baseNameOf");
    result.mkStringCopy(kox::baseNameOf(path));
}

/// A path for a path, and else a string.
void dirOf(EvalState& state, Arguments args, Value& result) {
    const auto path = coerceToString(state, args[0], "while evaluating the first argument passed to builtins.dirOf");
    // The type is read after the coercion, since an argument that is still unevaluated would not
    // show it.
    if (args[0].type() == nPath)
        result.mkPathCopy(kox::dirOf(path));
    else
        result.mkStringCopy(kox::dirOf(path));
}

}  // namespace

std::span<const PrimOp> paths() {
    // Static, because the caller gets a span into this table and not a copy.
    static constexpr PrimOp table[] = {
        {"toPath", 1, toPath},
        {"pathExists", 1, pathExists},
        {"baseNameOf", 1, baseNameOf},
        {"dirOf", 1, dirOf},
    };
    return table;
}

}  // namespace kox::primops
