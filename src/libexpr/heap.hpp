#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <gc/gc_allocator.h>

/// The garbage-collected heap, where values, environments, attribute sets and their texts live.
///
/// The collector finds pointers on the stack and in that heap, but not in ordinary heap memory. A pointer
/// kept there, by a standard container for one, goes into a Root or one of the Traced containers.
/// Only the thread that called initGC may use the heap.
namespace kox {

/// Past this size allocation in the collected heap fails.
/// Text that is still being built lies outside that heap, and has no such bound.
inline constexpr size_t maxHeapSize = size_t{4} << 30;

/// Starts the collector. Calling it again does nothing.
void initGC();

/// Zeroed memory that may hold pointers. No destructor ever runs in it. Throws std::bad_alloc.
void* allocTraced(size_t size);

/// A NUL-terminated copy. Throws std::bad_alloc.
const char* allocText(std::string_view text);

template <typename T>
using TracedVector = std::vector<T, traceable_allocator<T>>;

template <typename T, typename Less = std::less<T>>
using TracedSet = std::set<T, Less, traceable_allocator<T>>;

template <typename Key, typename T>
using TracedMap = std::map<Key, T, std::less<Key>, traceable_allocator<std::pair<const Key, T>>>;

/// A pointer that keeps its object from being collected, wherever the pointer itself lives.
template <typename T>
class Root {
public:
    explicit Root(T* object) : cell{object} {}

    T* get() const { return cell.front(); }
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }

private:
    TracedVector<T*> cell;
};

}  // namespace kox
