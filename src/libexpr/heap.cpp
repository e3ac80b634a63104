#include "libexpr/heap.hpp"

#include <new>

#include <gc/gc.h>

namespace kox {
namespace {

void* checked(void* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

void initGC() {
    if (GC_is_init_called()) return;

    // Running out of memory is reported as an error; the collector need not print about it too.
    GC_set_warn_proc(GC_ignore_warn_proc);
    GC_set_max_heap_size(maxHeapSize);
    GC_set_max_retries(1);
    GC_INIT();

    // Each collection scans the data of every loaded library, so a tiny heap would be a slow one.
    constexpr size_t initialHeapSize = size_t{4} << 20;
    GC_expand_hp(initialHeapSize);
}

void* allocTraced(size_t size) {
    return checked(GC_MALLOC(size));
}

const char* allocText(std::string_view text) {
    auto* copy = static_cast<char*>(checked(GC_MALLOC_ATOMIC(text.size() + 1)));
    copy[text.copy(copy, text.size())] = '\0';
    return copy;
}

}  // namespace kox
