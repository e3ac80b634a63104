#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "libstore/path.hpp"
#include "libutil/serialise.hpp"
#include "libutil/types.hpp"

namespace kox {

/// Finds out which of some store paths the data refers to, by looking for their hash parts.
/// It reads the data once, with at most one lookup for each byte, however many hash parts there are.
class RefScanSink : public Sink {
public:
    explicit RefScanSink(StringSet&& hashes) : hashes(std::move(hashes)) {}

    void operator()(std::string_view data) override;

    /// The hash parts that have occurred so far.
    StringSet& getResult() { return found; }

private:
    StringSet hashes;
    StringSet found;
    std::string tail;  ///< The base-32 digits that the data ended with; fewer than StorePath::HashLen.
};

}  // namespace kox
