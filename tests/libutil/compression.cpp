#include "libutil/compression.hpp"

#include <algorithm>
#include <random>

#include "support.hpp"

namespace kox {
namespace {

/// Larger than the buffers of the sinks, also when compressed.
std::string noise() {
    std::string data(200'000, '\0');
    std::generate(data.begin(), data.end(), std::minstd_rand());
    return data;
}

void feed(FinishSink& sink, std::string_view data, size_t pieceSize) {
    for (size_t start = 0; start < data.size(); start += pieceSize)
        sink(data.substr(start, pieceSize));
    sink.finish();
}

class CompressionTest : public testing::TestWithParam<std::string> {
protected:
    const std::string method = GetParam();
    static constexpr int fastest = 1;
};

TEST_P(CompressionTest, restoresDataHoweverItIsCut) {
    for (const auto& data : {std::string(), noise()}) {
        for (const size_t pieceSize : {7, 50'000}) {
            SCOPED_TRACE(fmt("%d bytes in pieces of %d", data.size(), pieceSize));
            StringSink packed;
            StringSink restored;
            feed(*makeCompressionSink(method, packed, false, fastest), data, pieceSize);
            feed(*makeDecompressionSink(method, restored), packed.s, pieceSize);
            EXPECT_TRUE(restored.s == data);
        }
    }
}

TEST_P(CompressionTest, deliversHugeOutputInSmallPieces) {
    struct : Sink {
        size_t total = 0;
        size_t largest = 0;
        void operator()(std::string_view data) override {
            total += data.size();
            largest = std::max(largest, data.size());
        }
    } meter;

    const std::string zeros(4 << 20, '\0');
    feed(*makeDecompressionSink(method, meter), compress(method, zeros, false, fastest), zeros.size());
    EXPECT_EQ(meter.total, zeros.size());
    EXPECT_LE(meter.largest, 64 << 10);
}

TEST_P(CompressionTest, rejectsEveryTruncationAndTrailingGarbage) {
    const auto packed = compress(method, "some text, some text, some more text");
    for (size_t size = 0; size < packed.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THAT(errorOf<CompressionError>([&] { decompress(method, packed.substr(0, size)); }),
                    HasSubstr("truncated"));
    }
    EXPECT_THROW(decompress(method, packed + "trailing garbage"), CompressionError);
}

TEST_P(CompressionTest, rejectsALevelOutOfRange) {
    EXPECT_THAT(errorOf<CompressionError>([&] { compress(method, "", false, 99); }), HasSubstr("level 99"));
}

INSTANTIATE_TEST_SUITE_P(Methods, CompressionTest, testing::Values("xz", "bzip2", "br"),
                         [](const auto& row) { return row.param; });

TEST(Compression, xzAndBzip2ReadSeveralStreamsAndNoticeDamage) {
    for (const char* method : {"xz", "bzip2"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(decompress(method, compress(method, "one") + compress(method, "two")), "onetwo");

        auto damaged = compress(method, noise(), false, 1);
        damaged[damaged.size() / 2] ^= 1;
        EXPECT_THAT(errorOf<CompressionError>([&] { decompress(method, damaged); }), HasSubstr("corrupt"));
    }
}

}  // namespace
}  // namespace kox
