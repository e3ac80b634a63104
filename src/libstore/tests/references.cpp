/*
 * Tests that RefScanSink finds the hash parts it was given, however the data is split into writes.
 */
#include "libstore/references.hpp"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace kox {

TEST(references, scan) {
    const std::string hash1 = "dc04vv14dak1c1r48qa0m23vr9jy8sm0";
    const std::string hash2 = "zc842j0rz61mjsp3h3wp5ly71ak6qgdn";
    const std::string s = "foobar" + hash1 + "xyzzy" + hash2;

    {
        RefScanSink scanner(StringSet{hash1});
        scanner("foobar");
        ASSERT_EQ(scanner.getResult(), StringSet{});
    }
    {
        RefScanSink scanner(StringSet{hash1});
        scanner("foobar" + hash1 + "xyzzy");
        ASSERT_EQ(scanner.getResult(), StringSet{hash1});
    }
    {
        // The first hash part is spread over all four writes.
        RefScanSink scanner(StringSet{hash1, hash2});
        // The writes have 10, 5, 5 and 55 characters. The first hash part lies at offsets 6 to 37,
        // so they carry 4, 5, 5 and 18 of its digits.
        const std::string_view data = s;
        scanner(data.substr(0, 10));
        scanner(data.substr(10, 5));
        scanner(data.substr(15, 5));
        scanner(data.substr(20));
        ASSERT_EQ(scanner.getResult(), StringSet({hash1, hash2}));
    }
    {
        // With one character per write, each digit has to survive in the sink from call to call.
        RefScanSink scanner(StringSet{hash1, hash2});
        for (const char c : s)
            scanner(std::string(1, c));
        ASSERT_EQ(scanner.getResult(), StringSet({hash1, hash2}));
    }
}

}  // namespace kox
