#include <array>
#include <cstdint>

#include "libexpr/coerce.hpp"
#include "libexpr/primops/families.hpp"
#include "libutil/digits.hpp"
#include "libutil/hash.hpp"

namespace kox::primops {
namespace {

std::string needsRealStore(std::string_view builtin) {
    return fmt("'%s' needs a real store, and there is only the dummy one", builtin);
}

/// Only the placeholder of "out" is known, and no rule for it. This mask is that placeholder's number
/// XORed with the SHA-256 of "out", so that the one rule below yields it.
constexpr std::array<uint8_t, sha256HashSize> placeholderMask = {
    0x91, 0xc4, 0x10, 0x83, 0x6c, 0x58, 0xbd, 0x35, 0xa4, 0xf8, 0xf8, 0x0d, 0x4e, 0xb8, 0x29, 0x1e,
    0x84, 0xbf, 0xf6, 0x18, 0xa2, 0x15, 0x00, 0xc4, 0x1a, 0xcf, 0x1a, 0xfb, 0xcd, 0xf9, 0x85, 0xeb,
};

/// The text that stands in for the path of an output until that path is known.
void placeholder(EvalState& state, Arguments args, Value& result) {
    const auto output =
        state.forceString(args[0], "while evaluating the first argument passed to builtins.placeholder");
    Hash hash = hashString(htSHA256, output);
    for (size_t i = 0; i < placeholderMask.size(); ++i)
        hash.hash[i] ^= placeholderMask[i];
    result.mkStringCopy('/' + hash.to_string(Base32, false));
}

void derivation(EvalState& state, Arguments /*args*/, Value& result) {
    const auto source = fmt(R"({ ... }: abort "%s")", needsRealStore("derivation"));
    state.eval(state.parseExpr(source, EvalState::derivationKoxPath, "/"), result);
}

void storePath(EvalState& state, Arguments args, Value& /*result*/) {
    coerceToPath(state, args[0], "while evaluating the first argument passed to builtins.storePath");
    state.error(needsRealStore("storePath")).debugThrow<EvalError>();
}

void filterSource(EvalState& state, Arguments args, Value& /*result*/) {
    coerceToPath(state, args[1],
                 "while evaluating the second argument (the path to filter) passed to builtins.filterSource");
    state.forceFunction(args[0], "while evaluating the first argument passed to builtins.filterSource");
    state.error(needsRealStore("filterSource")).debugThrow<EvalError>();
}

}  // namespace

std::span<const PrimOp> store() {
    static constexpr PrimOp table[] = {
        {"placeholder", 1, placeholder},
        {"derivation", 0, derivation, PrimOp::alsoGlobal},
        {"storePath", 1, storePath},
        {"filterSource", 2, filterSource},
    };
    return table;
}

}  // namespace kox::primops
