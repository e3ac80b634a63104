#pragma once

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <set>

#include "libutil/sync.hpp"

namespace kox {

/// Looks up the successors of an element. It puts them, or an exception, into a promise and calls the
/// callback with that promise exactly once: before it returns, or later from any thread.
/// It may throw instead; a call of the callback that comes after that is ignored.
template <typename T>
using GetEdgesAsync = std::function<void(const T&, std::function<void(std::promise<std::set<T>>&)>)>;

/// Adds to `res` everything that is reachable from `startElts`, these included.
/// What `res` already holds counts as visited, and is not looked up.
///
/// After a failure no new lookup starts. The first failure is rethrown once the lookups that are under
/// way have ended, and `res` keeps what was found until then.
template <typename T>
void computeClosure(const std::set<T> startElts, std::set<T>& res, GetEdgesAsync<T> getEdgesAsync) {
    struct State {
        size_t pending;
        std::set<T>& res;
        std::exception_ptr exc;
    };
    Sync<State> state_(State{0, res, nullptr});
    std::condition_variable done;

    const auto recordFailure = [&] {
        auto state = state_.lock();
        if (!state->exc) state->exc = std::current_exception();
    };

    const auto release = [&] {
        auto state = state_.lock();
        assert(state->pending);
        // Notifying under the lock keeps the waiter from destroying `done` first.
        if (--state->pending == 0) done.notify_one();
    };

    // A callback and a throwing edge function can race to release the same count. The first one does.
    enum class Lookup { open, answered, abandoned };

    std::function<void(const T&)> enqueue = [&](const T& current) {
        const auto lookup = std::make_shared<std::atomic<Lookup>>(Lookup::open);
        {
            auto state = state_.lock();
            if (state->exc || !state->res.insert(current).second) return;
            ++state->pending;
        }

        try {
            getEdgesAsync(current, [&, lookup](std::promise<std::set<T>>& prom) {
                auto before = Lookup::open;
                lookup->compare_exchange_strong(before, Lookup::answered);
                if (before == Lookup::abandoned) return;
                try {
                    for (const auto& successor : prom.get_future().get())
                        enqueue(successor);
                } catch (...) {
                    recordFailure();
                }
                release();
            });
        } catch (...) {
            recordFailure();
            auto before = Lookup::open;
            if (lookup->compare_exchange_strong(before, Lookup::abandoned)) release();
        }
    };

    try {
        for (const auto& start : startElts)
            enqueue(start);
    } catch (...) {
        recordFailure();
    }

    auto state = state_.lock();
    while (state->pending)
        state.wait(done);
    if (state->exc) std::rethrow_exception(state->exc);
}

}  // namespace kox
