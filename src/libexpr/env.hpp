#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

#include "libexpr/heap.hpp"
#include "libexpr/symbol-table.hpp"

namespace kox {

struct Value;

/// The values of the variables that one `let`, function call or `with` brings in.
struct Env {
    enum Type : uint16_t {
        Plain,
        With,  ///< Its one value is the set in which names are looked up.
    };

    static constexpr size_t maxPrevWith = (1 << 14) - 1;

    /// An environment in the collected heap, with `size` null values.
    static Env& alloc(Env* up, size_t size) {
        return *new (allocTraced(sizeof(Env) + size * sizeof(void*))) Env{up, 0, Plain};
    }

    Env& ancestor(size_t levels) {
        Env* env = this;
        for (; levels > 0; --levels)
            env = env->up;
        return *env;
    }

    Env* up;
    uint16_t prevWith : 14;  ///< For a `with`: the levels up to the next one, or 0 if there is none.
    Type type : 2;
    Value* values[];
};

/// What is known of an environment before evaluation: the slot of each name.
struct Scope {
    /// Gives `name` the next slot. Whoever fills the environment must follow the same order.
    void declare(Symbol name) { slots.emplace(name, slots.size()); }

    const Scope* up = nullptr;
    Env::Type type = Env::Plain;
    std::map<Symbol, size_t> slots = {};
};

}  // namespace kox
