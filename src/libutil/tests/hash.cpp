#include "libutil/hash.hpp"

#include <string_view>

#include <gtest/gtest.h>

namespace kox {

// The messages and digests are the published ones of RFC 1321 and FIPS 180. The padding of the two long
// messages spills into a second block.

constexpr std::string_view message56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
constexpr std::string_view message112 = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmn"
                                        "hijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

#define TEST_DIGEST(name, type, input, expected)                 \
    TEST(hashString, name) {                                     \
        const auto hash = hashString(type, input);               \
        ASSERT_EQ(hash.to_string(Base::Base16, true), expected); \
    }

TEST_DIGEST(testKnownMD5Hashes1, htMD5, "", "md5:d41d8cd98f00b204e9800998ecf8427e")
TEST_DIGEST(testKnownMD5Hashes2, htMD5, "abc", "md5:900150983cd24fb0d6963f7d28e17f72")

TEST_DIGEST(testKnownSHA1Hashes1, htSHA1, "abc", "sha1:a9993e364706816aba3e25717850c26c9cd0d89d")
TEST_DIGEST(testKnownSHA1Hashes2, htSHA1, message56, "sha1:84983e441c3bd26ebaae4aa1f95129e5e54670f1")

TEST_DIGEST(testKnownSHA256Hashes1, htSHA256, "abc",
            "sha256:ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")
TEST_DIGEST(testKnownSHA256Hashes2, htSHA256, message56,
            "sha256:248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1")

TEST_DIGEST(testKnownSHA512Hashes1, htSHA512, "abc",
            "sha512:ddaf35a193617abacc417349ae20413112e6fa4e89a9"
            "7ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd"
            "454d4423643ce80e2a9ac94fa54ca49f")
TEST_DIGEST(testKnownSHA512Hashes2, htSHA512, message112,
            "sha512:8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa1"
            "7299aeadb6889018501d289e4900f7e4331b99dec4b5433a"
            "c7d329eeb6dd26545e96e55b874be909")

}  // namespace kox
