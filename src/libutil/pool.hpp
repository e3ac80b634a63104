#pragma once

#include <algorithm>
#include <cassert>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "libutil/ref.hpp"
#include "libutil/sync.hpp"

namespace kox {

/// A bounded pool of reusable resources, such as connections, that are created on demand:
///
///     auto connection = pool.get();
///     connection->send(request);  // back in the pool at the end of the scope
///
/// Any number of threads may share a pool. It must outlive its handles.
template <typename R>
class Pool {
public:
    using Factory = std::function<ref<R>()>;

    /// Tells whether an idle resource may be handed out again.
    /// It runs under the pool's lock, so it must not call the pool.
    using Validator = std::function<bool(const ref<R>&)>;

    /// A borrowed resource, which goes back to the pool when the handle is destroyed.
    class Handle {
    public:
        Handle(Handle&& h) noexcept = default;
        Handle(const Handle&) = delete;

        ~Handle() {
            if (!r) return;
            {
                auto state_ = pool.state.lock();
                if (!bad) state_->idle.emplace_back(r);
                assert(state_->inUse);
                --state_->inUse;
            }
            pool.wakeup.notify_one();
        }

        R* operator->() { return r.get(); }
        R& operator*() { return *r; }

        /// Has the resource dropped, instead of reused, when it is given back.
        void markBad() { bad = true; }

    private:
        friend Pool;

        Handle(Pool& pool, std::shared_ptr<R> r) : pool(pool), r(std::move(r)) {}

        Pool& pool;
        std::shared_ptr<R> r;  ///< Null once moved from.
        bool bad = false;
    };

    Pool(size_t max, const Factory& factory, const Validator& validator) : factory(factory), validator(validator) {
        state.lock()->max = max;
    }

    ~Pool() {
        auto state_ = state.lock();
        assert(!state_->inUse);
        state_->max = 0;
        state_->idle.clear();
    }

    /// Borrows a resource, waiting while all of them are in use.
    /// The factory runs without the lock, so a slow one holds up nobody else.
    /// What the factory or the validator throws reaches the caller.
    Handle get() {
        {
            auto state_ = state.lock();
            while (state_->idle.empty() && state_->inUse >= state_->max)
                state_.wait(wakeup);

            auto reused = takeValid(state_->idle);
            ++state_->inUse;
            if (reused) return Handle(*this, std::move(reused));
        }

        try {
            return Handle(*this, factory());
        } catch (...) {
            auto state_ = state.lock();
            --state_->inUse;
            wakeup.notify_one();
            throw;
        }
    }

    /// The number of resources, idle or in use.
    size_t count() {
        auto state_ = state.lock();
        return state_->inUse + state_->idle.size();
    }

    size_t capacity() { return state.lock()->max; }

    /// Wakes nobody: a caller that already waits sees the new capacity when a handle comes back.
    void incCapacity() { ++state.lock()->max; }

    /// Leaves the resources in use alone. The capacity must not be 0.
    void decCapacity() { --state.lock()->max; }

    /// Drops the idle resources that the validator rejects; none, if it throws.
    void flushBad() {
        auto state_ = state.lock();
        std::vector<ref<R>> valid;
        std::copy_if(state_->idle.begin(), state_->idle.end(), std::back_inserter(valid), std::ref(validator));
        state_->idle.swap(valid);
    }

private:
    struct State {
        size_t inUse = 0;  ///< Counts creations that are under way too.
        size_t max = 0;
        std::vector<ref<R>> idle;  ///< Most recently returned last.
    };

    /// Takes the newest valid resource, or null, dropping the invalid ones on the way to it.
    std::shared_ptr<R> takeValid(std::vector<ref<R>>& idle) {
        while (!idle.empty()) {
            const ref<R> candidate = idle.back();
            idle.pop_back();
            try {
                if (validator(candidate)) return candidate;
            } catch (...) {
                // This caller may have used up the one wake-up that announced the room it now leaves.
                wakeup.notify_one();
                throw;
            }
        }
        return nullptr;
    }

    Factory factory;
    Validator validator;
    Sync<State> state;
    std::condition_variable wakeup;
};

}  // namespace kox
