#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace kox {

/// A shared pointer that is never null.
///
/// It has no move operations on purpose: a move copies, so there is no empty moved-from state.
template <typename T>
class ref {
public:
    ref(const ref& r) = default;
    ref& operator=(const ref& r) = default;

    /// Throws std::invalid_argument if `p` is null.
    explicit ref(const std::shared_ptr<T>& p) : p(p) {
        if (!p) throw std::invalid_argument("null pointer cast to ref");
    }

    /// Takes ownership of `p`. Throws std::invalid_argument if it is null.
    explicit ref(T* p) : ref(std::shared_ptr<T>(p)) {}

    T* operator->() const { return p.get(); }
    T& operator*() const { return *p; }

    operator std::shared_ptr<T>() const { return p; }
    std::shared_ptr<T> get_ptr() const { return p; }

    /// Refs compare by the identity of their objects, not by value.
    bool operator==(const ref& other) const { return p == other.p; }
    bool operator!=(const ref& other) const { return p != other.p; }
    bool operator<(const ref& other) const { return p < other.p; }

private:
    std::shared_ptr<T> p;
};

/// Creates a `T` and its ownership count in one allocation.
template <typename T, typename... Args>
ref<T> make_ref(Args&&... args) {
    return ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace kox
