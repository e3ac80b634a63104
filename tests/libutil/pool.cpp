/*
 * Tests how Pool lends, waits, validates and recovers from exceptions. The fixture's factory and
 * validator consult flags that a test sets beforehand, and the serial number of a borrowed
 * resource tells whether it is new or reused. Capacity starts at 1, so one held handle is enough
 * to make other threads wait.
 */
#include "libutil/pool.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kox {
namespace {

using namespace std::chrono_literals;

/// A pool of serial numbers, counting from 0. A lost wake-up shows as a test that hangs.
class PoolTest : public testing::Test {
protected:
    std::atomic<int> created = 0;
    // Both flags work once: exchange clears them as they are read, so just one of two competing
    // waiters can fail.
    std::atomic<bool> failNextCreation = false;
    std::atomic<bool> failNextValidation = false;
    // While this is empty it differs from every number, so all resources are valid.
    std::optional<int> invalidNumber;
    std::function<void()> duringCreation = [] {};

    // Declared after the members its callbacks use, so that it is built after them and destroyed
    // before them.
    Pool<int> pool{1, [this] { return create(); }, [this](const ref<int>& number) { return validate(*number); }};

    /// Borrows a resource on another thread, which must have to wait for it.
    std::future<int> startWaiter() {
        // The number is copied out and the temporary handle dies at once, which gives the resource
        // back for the next waiter.
        auto number = std::async(std::launch::async, [this] { return *pool.get(); });
        EXPECT_EQ(number.wait_for(50ms), std::future_status::timeout);
        return number;
    }

    /// Lets two waiters compete for what `holder` gives back, and counts those that get an exception.
    int failuresAmongTwoWaiters(std::optional<Pool<int>::Handle>& holder) {
        std::future<int> waiters[] = {startWaiter(), startWaiter()};
        holder.reset();

        int failures = 0;
        for (auto& waiter : waiters) {
            try {
                waiter.get();
            } catch (const std::runtime_error&) {
                ++failures;
            }
        }
        return failures;
    }

    /// Leaves the resources 0, 1 and 2 idle, having given them back in that order.
    void makeThreeIdle() {
        // Without the two extra places the second get() below would wait forever for a handle this
        // same thread holds.
        pool.incCapacity();
        pool.incCapacity();
        std::optional<Pool<int>::Handle> holders[] = {pool.get(), pool.get(), pool.get()};
        for (auto& holder : holders)
            holder.reset();
    }

private:
    ref<int> create() {
        if (failNextCreation.exchange(false)) throw std::runtime_error("cannot create");
        duringCreation();
        return make_ref<int>(created++);
    }

    bool validate(int number) {
        if (failNextValidation.exchange(false)) throw std::runtime_error("cannot validate");
        return number != invalidNumber;
    }
};

TEST_F(PoolTest, aWaiterGetsTheResourceThatComesBack) {
    std::optional holder(pool.get());
    auto waiter = startWaiter();
    holder.reset();
    EXPECT_EQ(waiter.get(), 0);
}

TEST_F(PoolTest, aThrowingValidatorLeavesNoWaiterAsleep) {
    std::optional holder(pool.get());
    failNextValidation = true;
    EXPECT_EQ(failuresAmongTwoWaiters(holder), 1);
    EXPECT_EQ(pool.count(), 1);
}

TEST_F(PoolTest, aThrowingFactoryLeavesNoWaiterAsleep) {
    std::optional holder(pool.get());
    // A bad resource is not lent again, which forces the waiters into the factory. The failure
    // flag is set only after the first get(), which needs the factory to succeed.
    holder->markBad();
    failNextCreation = true;
    EXPECT_EQ(failuresAmongTwoWaiters(holder), 1);
    EXPECT_EQ(pool.count(), 1);
}

TEST_F(PoolTest, aMovedHandleStaysBad) {
    {
        auto handle = pool.get();
        handle.markBad();
        // If the mark stayed behind in `handle`, the resource would go back as a good one and the
        // count would be 1.
        const auto moved = std::move(handle);
    }
    EXPECT_EQ(pool.count(), 0);
}

TEST_F(PoolTest, theNewestIdleResourceComesFirst) {
    pool.incCapacity();
    {
        // Locals are destroyed in reverse order, so number 1 goes back first and number 0 last,
        // which makes 0 the newest.
        const auto returnedLast = pool.get();
        const auto returnedFirst = pool.get();
    }
    EXPECT_EQ(*pool.get(), 0);
}

TEST_F(PoolTest, getPassesOverAnInvalidResourceToAnOlderOne) {
    makeThreeIdle();
    invalidNumber = 2;
    // Number 2 is the newest but invalid, so it is dropped and 1 is next; 0 and 1 remain.
    EXPECT_EQ(*pool.get(), 1);
    EXPECT_EQ(pool.count(), 2);
}

TEST_F(PoolTest, flushBadKeepsTheValidResourcesInOrder) {
    makeThreeIdle();
    invalidNumber = 1;
    pool.flushBad();
    EXPECT_EQ(pool.count(), 2);

    // Holding this handle makes the next get() reach the older resource.
    auto newest = pool.get();
    EXPECT_EQ(*newest, 2);
    EXPECT_EQ(*pool.get(), 0);
}

TEST_F(PoolTest, theFactoryRunsWithoutTheLock) {
    // Lives outside the callback because the destructor of a future from std::async waits for its
    // task. Inside, a pool that held its lock would deadlock instead of failing after ten seconds.
    std::future<size_t> count;
    duringCreation = [&] {
        count = std::async(std::launch::async, [this] { return pool.count(); });
        EXPECT_EQ(count.wait_for(10s), std::future_status::ready);
    };
    pool.get();
    // The resource was still being made when it was counted, so a creation under way already takes
    // up its place.
    EXPECT_EQ(count.get(), 1);
}

TEST_F(PoolTest, threadsNeverShareAResource) {
    pool.incCapacity();
    std::atomic<int> holders[2] = {};
    // Declared after `holders`, so the threads are joined before the counters go away.
    std::vector<std::jthread> threads(8);
    for (auto& thread : threads) {
        thread = std::jthread([&] {
            for (int round = 0; round < 500; ++round) {
                auto handle = pool.get();
                ASSERT_LT(*handle, 2);
                EXPECT_EQ(holders[*handle]++, 0);
                std::this_thread::yield();
                // Must come before the handle is given back at the end of the round, or the next
                // borrower could still see a 1.
                --holders[*handle];
            }
        });
    }
}

}  // namespace
}  // namespace kox
