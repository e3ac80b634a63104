#pragma once

#include <cassert>
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace kox {

/// A map of bounded size that makes room by dropping the entry that was used least recently.
/// Not thread-safe, not even for `get`.
template <typename Key, typename Value>
class LRUCache {
public:
    /// A cache of capacity 0 never stores anything.
    explicit LRUCache(size_t capacity) : capacity(capacity) {}

    /// A copy would hold iterators into its source. A move takes the nodes along, so it is safe.
    LRUCache(const LRUCache&) = delete;
    LRUCache& operator=(const LRUCache&) = delete;
    LRUCache(LRUCache&&) noexcept = default;
    LRUCache& operator=(LRUCache&&) noexcept = default;

    /// Inserts or replaces an entry and makes it the most recent. Replacing evicts nothing.
    void upsert(const Key& key, const Value& value) {
        if (capacity == 0) return;

        erase(key);
        if (data.size() >= capacity) remove(lru.front());

        // The list node comes first, so that a failed allocation cannot leave an entry without one.
        LRU node(1);
        const auto res = data.emplace(key, std::pair(LRUIterator{node.begin()}, value));
        assert(res.second);
        node.front() = res.first;
        lru.splice(lru.end(), node);
    }

    /// Returns whether there was an entry to remove.
    bool erase(const Key& key) {
        const auto entry = data.find(key);
        if (entry == data.end()) return false;
        remove(entry);
        return true;
    }

    /// Returns a copy of the value, if there is one, and makes its entry the most recent.
    std::optional<Value> get(const Key& key) {
        const auto entry = data.find(key);
        if (entry == data.end()) return std::nullopt;
        const auto& [position, value] = entry->second;
        lru.splice(lru.end(), lru, position.it);
        return value;
    }

    size_t size() const { return data.size(); }

    void clear() {
        data.clear();
        lru.clear();
    }

private:
    // The map and the list refer to each other; a named struct breaks the cycle between their types.
    struct LRUIterator;
    using Data = std::map<Key, std::pair<LRUIterator, Value>>;
    using LRU = std::list<typename Data::iterator>;
    struct LRUIterator {
        typename LRU::iterator it;
    };

    void remove(typename Data::iterator entry) {
        lru.erase(entry->second.first.it);
        data.erase(entry);
    }

    size_t capacity;
    Data data;
    LRU lru;  ///< Least recently used first.
};

}  // namespace kox
