#include "libexpr/limits.hpp"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

#include "libexpr/eval-error.hpp"

namespace kox {
namespace {

/// For the calls between two checks, for the collector, and for throwing the error.
constexpr size_t reserve = size_t{256} << 10;

/// The usual size. A larger stack is used no further: an unlimited one would let recursion fill the memory.
constexpr size_t maxStackSize = size_t{8} << 20;

/// The address that this thread's stack, which grows downwards, must stay above.
uintptr_t findStackLimit() {
    pthread_attr_t attributes;
    if (const int error = pthread_getattr_np(pthread_self(), &attributes))
        throw SysError(error, "find the stack of", "this thread");
    void* lowest = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);

    const size_t usable = std::min(size, maxStackSize);
    return reinterpret_cast<uintptr_t>(lowest) + (size - usable) + std::min(reserve, usable / 2);
}

}  // namespace

void checkStack() {
    thread_local const uintptr_t limit = findStackLimit();
    if (reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < limit)
        throw EvalError("stack overflow: the nesting or the recursion is too deep");
}

void throwOutOfMemory() {
    throw EvalError("out of memory");
}

}  // namespace kox
