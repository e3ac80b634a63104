/*
 * Builds attribute sets and lists them by name. BindingsBuilder allocates the header and the slots
 * as one block, add appends in any order, and finish sorts by symbol, which the binary search of
 * Bindings::find needs. A set is therefore not to be searched before finish.
 */
#include "libexpr/attr-set.hpp"

#include <cassert>
#include <limits>
#include <new>

#include "libexpr/value.hpp"

namespace kox {

// Sorts a copy, since the set itself must stay in symbol order for find.
TracedVector<Attr> Bindings::alphabetical(const SymbolTable& symbols) const {
    TracedVector<Attr> sorted(attrs, attrs + size_);
    std::sort(sorted.begin(), sorted.end(),
              [&](const Attr& a, const Attr& b) { return symbols[a.name] < symbols[b.name]; });
    return sorted;
}

static_assert(maxHeapSize / sizeof(Attr) <= std::numeric_limits<Bindings::size_t>::max(),
              "a set that fits into the heap must be countable");

BindingsBuilder::BindingsBuilder(std::size_t capacity, PosIdx pos)
    : bindings(new (allocTraced(sizeof(Bindings) + capacity * sizeof(Attr))) Bindings(capacity, pos)) {}

void BindingsBuilder::add(const Attr& attr) {
    // The block does not grow, so the capacity must cover each attribute added.
    assert(bindings->size_ < bindings->capacity_);
    bindings->attrs[bindings->size_++] = attr;
}

Value& BindingsBuilder::addUnset(Symbol name) {
    Value* value = allocValue();
    add(name, value);
    return *value;
}

Bindings* BindingsBuilder::finish() {
    // Most sets are built in order already.
    if (!std::is_sorted(bindings->begin(), bindings->end())) std::sort(bindings->begin(), bindings->end());
    return bindings;
}

Bindings* makeBindings(std::span<const Attr> attrs) {
    BindingsBuilder builder(attrs.size());
    for (const Attr& attr : attrs)
        builder.add(attr);
    return builder.finish();
}

}  // namespace kox
