#pragma once

#include <condition_variable>
#include <mutex>
#include <utility>

namespace kox {

/// A value that can be reached only while its mutex is held:
///
///     Sync<std::vector<int>> numbers;
///     numbers.lock()->push_back(1);
///
/// The mutex is not recursive: a thread that holds a Lock must not ask for another.
template <typename T, typename M = std::mutex>
class Sync {
public:
    /// Holds the mutex, and gives access to the value, until it is destroyed or moved from.
    class Lock {
    public:
        Lock(Lock&&) noexcept = default;
        Lock(const Lock&) = delete;

        T* operator->() { return &s->data; }
        T& operator*() { return s->data; }

        /// Gives the mutex up while blocked on `cv`. It can wake spuriously, so call it in a loop.
        void wait(std::condition_variable& cv) { cv.wait(lk); }

    private:
        friend Sync;

        explicit Lock(Sync* s) : s(s), lk(s->mutex) {}

        Sync* s;
        std::unique_lock<M> lk;
    };

    Sync() : data() {}
    explicit Sync(const T& data) : data(data) {}
    explicit Sync(T&& data) : data(std::move(data)) {}

    [[nodiscard]] Lock lock() { return Lock(this); }

private:
    M mutex;
    T data;
};

}  // namespace kox
