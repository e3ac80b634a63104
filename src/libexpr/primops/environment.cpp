#include <cstdlib>
#include <ctime>

#include "libexpr/primops/families.hpp"
#include "libstore/globals.hpp"

namespace kox::primops {
namespace {

/// Empty for a variable that is not set.
void getEnv(EvalState& state, Arguments args, Value& result) {
    const std::string name(state.forceString(args[0], "while evaluating the first argument passed to builtins.getEnv"));
    const char* value = std::getenv(name.c_str());
    result.mkStringCopy(value ? value : "");
}

void koxPath(EvalState& state, Arguments /*args*/, Value& result) {
    ValueVector entries;
    for (const auto& entry : state.searchPath)
        entries.push_back(allocString(entry));
    result.mkList(entries);
}

void langVersion(EvalState& /*state*/, Arguments /*args*/, Value& result) {
    result.mkInt(1);
}

void version(EvalState& /*state*/, Arguments /*args*/, Value& result) {
    result.mkStringCopy(koxVersion);
}

void storeDir(EvalState& state, Arguments /*args*/, Value& result) {
    result.mkStringCopy(state.store->storeDir);
}

void currentSystem(EvalState& /*state*/, Arguments /*args*/, Value& result) {
    result.mkStringCopy(settings.currentSystem.get());
}

/// In seconds since the epoch. Like every constant, it is fixed by its first use.
void currentTime(EvalState& /*state*/, Arguments /*args*/, Value& result) {
    result.mkInt(std::time(nullptr));
}

}  // namespace

std::span<const PrimOp> environment() {
    static constexpr PrimOp table[] = {
        {"getEnv", 1, getEnv},           {"koxPath", 0, koxPath},   {"langVersion", 0, langVersion},
        {"koxVersion", 0, version},      {"storeDir", 0, storeDir}, {"currentSystem", 0, currentSystem},
        {"currentTime", 0, currentTime},
    };
    return table;
}

}  // namespace kox::primops
