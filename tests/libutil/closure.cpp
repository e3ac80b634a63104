#include "libutil/closure.hpp"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

namespace kox {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Callback = std::function<void(std::promise<std::set<int>>&)>;

void answer(const Callback& callback, std::set<int> successors) {
    std::promise<std::set<int>> promise;
    promise.set_value(std::move(successors));
    callback(promise);
}

/// A count that is never released shows as a test that hangs.
class ClosureTest : public testing::Test {
protected:
    std::set<int> res;

    void inBackground(std::function<void()> work) { threads.lock()->emplace_back(std::move(work)); }

    /// The message of the failure that the computation ends with.
    std::string failureOf(const std::set<int>& start, const GetEdgesAsync<int>& getEdges) {
        try {
            computeClosure(start, res, getEdges);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no failure";
    }

    void TearDown() override { threads.lock()->clear(); }

private:
    Sync<std::vector<std::jthread>> threads;
};

TEST_F(ClosureTest, looksEachElementUpOnceAcrossThreads) {
    std::atomic<int> lookups = 0;
    computeClosure<int>({0}, res, [&](int n, Callback callback) {
        ++lookups;
        inBackground([=] { answer(callback, {(2 * n) % 101, (2 * n + 1) % 101}); });
    });
    EXPECT_EQ(res.size(), 101);
    EXPECT_EQ(lookups, 101);
}

TEST_F(ClosureTest, doesNotExpandWhatTheResultAlreadyHolds) {
    res = {2};
    computeClosure<int>({0}, res, [](int n, Callback callback) { answer(callback, {n + 1}); });
    EXPECT_THAT(res, ElementsAre(0, 1, 2));
}

TEST_F(ClosureTest, endsWhenTheLookupOfASuccessorThrows) {
    const auto getEdges = [](int n, Callback callback) {
        if (n > 0) throw std::runtime_error(std::to_string(n));
        answer(callback, {1, 2});
    };
    EXPECT_EQ(failureOf({0}, getEdges), "1");
    EXPECT_THAT(res, ElementsAre(0, 1));
}

TEST_F(ClosureTest, waitsForOtherLookupsWhenThatOfAStartElementThrows) {
    std::atomic<bool> answered = false;
    const auto getEdges = [&](int n, Callback callback) {
        if (n == 1) throw std::runtime_error("first");
        inBackground([&answered, callback] {
            std::this_thread::sleep_for(50ms);
            answered = true;
            std::promise<std::set<int>> promise;
            promise.set_exception(std::make_exception_ptr(std::runtime_error("second")));
            callback(promise);
        });
    };
    EXPECT_EQ(failureOf({0, 1}, getEdges), "first");
    EXPECT_TRUE(answered);
}

TEST_F(ClosureTest, countsALookupOnceThatAnswersAndThenThrows) {
    const auto getEdges = [](int n, Callback callback) {
        answer(callback, {1});
        throw std::runtime_error(std::to_string(n));
    };
    EXPECT_EQ(failureOf({0}, getEdges), "1");
}

TEST_F(ClosureTest, ignoresAnAnswerToALookupThatThrew) {
    Callback late;
    const auto getEdges = [&](int, Callback callback) {
        late = std::move(callback);
        throw std::runtime_error("gave up");
    };
    EXPECT_EQ(failureOf({0}, getEdges), "gave up");
    answer(late, {1});
    EXPECT_THAT(res, ElementsAre(0));
}

}  // namespace
}  // namespace kox
