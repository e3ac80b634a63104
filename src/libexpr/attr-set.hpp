#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "libexpr/heap.hpp"
#include "libexpr/position.hpp"
#include "libexpr/symbol-table.hpp"

namespace kox {

struct Value;

struct Attr {
    Symbol name;
    PosIdx pos;
    Value* value;

    bool operator<(const Attr& other) const { return name < other.name; }
};

/// An attribute set: one allocation in the collected heap, sorted by symbol. BindingsBuilder makes it.
class Bindings {
public:
    using size_t = uint32_t;

    PosIdx pos;

    Bindings(const Bindings&) = delete;

    size_t size() const { return size_; }

    Attr* begin() { return attrs; }
    Attr* end() { return attrs + size_; }

    /// `end()`, never null, if there is no such attribute.
    Attr* find(Symbol name) {
        Attr* attr = std::lower_bound(begin(), end(), Attr{name, noPos, nullptr});
        return attr != end() && attr->name == name ? attr : end();
    }

    /// Null if there is no such attribute.
    Attr* get(Symbol name) {
        Attr* attr = find(name);
        return attr == end() ? nullptr : attr;
    }

    /// The attributes in the order in which the language lists them: by the text of their names.
    TracedVector<Attr> alphabetical(const SymbolTable& symbols) const;

private:
    friend class BindingsBuilder;

    Bindings(size_t capacity, PosIdx pos) : pos(pos), capacity_(capacity) {}

    size_t size_ = 0;
    size_t capacity_;
    Attr attrs[];
};

/// Takes up to `capacity` attributes with distinct names, in any order. It must live on the stack.
class BindingsBuilder {
public:
    explicit BindingsBuilder(std::size_t capacity, PosIdx pos = noPos);

    void add(const Attr& attr);
    void add(Symbol name, Value* value) { add({name, noPos, value}); }

    /// Adds an attribute whose value the caller goes on to set.
    Value& addUnset(Symbol name);

    Bindings* finish();

private:
    Bindings* bindings;
};

/// A set of these attributes, whose names must be distinct.
Bindings* makeBindings(std::span<const Attr> attrs);

}  // namespace kox
