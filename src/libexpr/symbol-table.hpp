#pragma once

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "libutil/chunked-vector.hpp"

namespace kox {

/// An interned name, which means something only to the table that made it.
/// Symbols are ordered by their first use, not by the alphabet.
class Symbol {
public:
    /// The empty symbol, which stands for no name at all.
    Symbol() = default;

    explicit operator bool() const { return id != 0; }

    bool operator==(const Symbol& other) const { return id == other.id; }
    bool operator<(const Symbol& other) const { return id < other.id; }

private:
    friend class SymbolTable;

    explicit Symbol(uint32_t id) : id(id) {}

    uint32_t id = 0;
};

/// Stores each name once, so that names compare as fast as numbers.
class SymbolTable {
public:
    /// The same text always gives the same symbol.
    Symbol create(std::string_view s) {
        if (const auto known = symbols.find(s); known != symbols.end()) return Symbol(known->second.second + 1);

        const auto [text, index] = store.add(std::string(s));
        symbols.emplace(text, std::pair(&text, index));
        return Symbol(index + 1);
    }

    /// The text lives as long as the table.
    const std::string& operator[](Symbol symbol) const {
        assert(symbol && symbol.id <= store.size());
        return store[symbol.id - 1];
    }

private:
    /// The keys are views into `store`, whose elements never move.
    std::unordered_map<std::string_view, std::pair<const std::string*, uint32_t>> symbols;
    ChunkedVector<std::string, 8192> store{1};
};

}  // namespace kox
