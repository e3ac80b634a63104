#include "libutil/compression.hpp"

#include <gtest/gtest.h>

namespace kox {

constexpr const char* sample = "slfja;sljfklsa;jfklsjfkl;sdjfkl;sadjfkl;sdjf;lsdfjsadlf";

TEST(compress, compressWithUnknownMethod) {
    ASSERT_THROW(compress("invalid-method", "something-to-compress"), UnknownCompressionMethod);
}

TEST(compress, noneMethodDoesNothingToTheInput) {
    const auto o = compress("none", "this-is-a-test");
    ASSERT_EQ(o, "this-is-a-test");
}

#define TEST_PASSES_THROUGH(name, method)       \
    TEST(decompress, name) {                    \
        const char* str = sample;               \
        const auto o = decompress(method, str); \
        ASSERT_EQ(o, str);                      \
    }

TEST_PASSES_THROUGH(decompressNoneCompressed, "none")
TEST_PASSES_THROUGH(decompressEmptyCompressed, "")

#define TEST_ROUND_TRIP(name, method)                             \
    TEST(decompress, name) {                                      \
        const char* str = sample;                                 \
        const auto o = decompress(method, compress(method, str)); \
        ASSERT_EQ(o, str);                                        \
    }

TEST_ROUND_TRIP(decompressXzCompressed, "xz")
TEST_ROUND_TRIP(decompressBzip2Compressed, "bzip2")
TEST_ROUND_TRIP(decompressBrCompressed, "br")

TEST(decompress, decompressInvalidInputThrowsCompressionError) {
    const char* method = "bzip2";
    const char* str = "this is a string that does not qualify as valid bzip2 data";
    ASSERT_THROW(decompress(method, str), CompressionError);
}

TEST(makeCompressionSink, noneSinkDoesNothingToInput) {
    const char* inputString = sample;
    StringSink strSink;
    const auto sink = makeCompressionSink("none", strSink);

    (*sink)(inputString);
    sink->finish();
    ASSERT_STREQ(strSink.s.c_str(), inputString);
}

TEST(makeCompressionSink, compressAndDecompress) {
    const char* inputString = sample;
    StringSink strSink;
    const auto decompressionSink = makeDecompressionSink("bzip2", strSink);
    const auto sink = makeCompressionSink("bzip2", *decompressionSink);

    (*sink)(inputString);
    sink->finish();
    decompressionSink->finish();
    ASSERT_STREQ(strSink.s.c_str(), inputString);
}

}  // namespace kox
