#include "libutil/closure.hpp"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace kox {

using Nodes = std::set<std::string>;

const std::map<std::string, Nodes> testGraph = {
    {"A", {"B", "C", "G"}},
    {"B", {"A"}},  // a cycle
    {"C", {"F"}},
    {"D", {"A"}},  // not reachable from A
    {"E", {}},
    {"F", {}},
    {"G", {"G"}},  // its own successor
};

TEST(closure, correctClosure) {
    const auto getEdges = [](const std::string currentNode, auto processEdges) {
        std::promise<Nodes> promisedNodes;
        promisedNodes.set_value(testGraph.at(currentNode));
        processEdges(promisedNodes);
    };

    Nodes aClosure;
    computeClosure<std::string>({"A"}, aClosure, getEdges);

    const Nodes expectedClosure = {"A", "B", "C", "F", "G"};
    ASSERT_EQ(aClosure, expectedClosure);
}

TEST(closure, properlyHandlesDirectExceptions) {
    struct TestExn {};
    const auto getEdges = [](const std::string, auto) { throw TestExn(); };

    Nodes aClosure;
    EXPECT_THROW(computeClosure<std::string>({"A"}, aClosure, getEdges), TestExn);
}

TEST(closure, properlyHandlesExceptionsInPromise) {
    struct TestExn {};
    const auto getEdges = [](const std::string, auto processEdges) {
        std::promise<Nodes> promise;
        try {
            throw TestExn();
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
        processEdges(promise);
    };

    Nodes aClosure;
    EXPECT_THROW(computeClosure<std::string>({"A"}, aClosure, getEdges), TestExn);
}

}  // namespace kox
