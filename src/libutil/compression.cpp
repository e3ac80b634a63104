/*
 * Compresses or decompresses whole strings or a series of writes, with one sink class for both
 * directions. Data enters through write, passes the codec in steps that each fill at most one
 * fixed output buffer, and goes on to the target. The codec may hold data back until finish drains
 * it, so the result is incomplete without that call.
 */
#include "libutil/compression.hpp"

#include <array>
#include <utility>

#include "libutil/codec.hpp"

namespace kox {
namespace {

/// Pushes its data through a codec, in either direction, and on into a target.
class CodecSink final : public CompressionSink {
public:
    CodecSink(std::unique_ptr<Codec> codec, Sink& target) : codec(std::move(codec)), target(target) {}

    void write(std::string_view data) override {
        while (!data.empty()) {
            // Only a Brotli decoder completes before finish, so this catches bytes after its
            // stream, and data written to a sink that is already finished.
            if (complete) throw CompressionError("there is data after the end of the compressed stream");
            step(data, false);
        }
    }

    void finish() override {
        flush();
        std::string_view noInput;
        // The last step may write nothing, as in a plain copy, so zero bytes mean truncation only
        // while the stream is incomplete. Empty input thus passes for "none" but fails in the real
        // decoders.
        while (!complete)
            if (step(noInput, true) == 0 && !complete) throw CompressionError("the compressed data is truncated");
    }

private:
    /// Removes from `input` what the codec reads, and returns how much it wrote.
    size_t step(std::string_view& input, bool finishing) {
        Codec::Buffers buffers{reinterpret_cast<const uint8_t*>(input.data()), input.size(),
                               reinterpret_cast<uint8_t*>(output.data()), output.size()};
        complete = codec->step(buffers, finishing);
        input.remove_prefix(input.size() - buffers.inSize);

        const size_t written = output.size() - buffers.outSize;
        if (written > 0) target({output.data(), written});
        return written;
    }

    std::unique_ptr<Codec> codec;
    Sink& target;
    std::array<char, 32 << 10> output{};
    bool complete = false;
};

void writeAndFinish(FinishSink& sink, std::string_view data) {
    sink(data);
    sink.finish();
}

}  // namespace

std::string compress(const std::string& method, std::string_view data, bool parallel, int level) {
    StringSink compressed;
    writeAndFinish(*makeCompressionSink(method, compressed, parallel, level), data);
    // A member is not moved implicitly on return. The sink that refers to it is gone by now.
    return std::move(compressed.s);
}

ref<CompressionSink> makeCompressionSink(const std::string& method, Sink& target, bool /*parallel*/, int level) {
    // Only -1 means the default. A level of -2 goes on to the codec, which rejects it unless it is
    // a plain copy.
    auto encoder = makeEncoder(method, level == -1 ? std::nullopt : std::optional(level));
    return ref<CompressionSink>(std::make_shared<CodecSink>(std::move(encoder), target));
}

std::string decompress(const std::string& method, std::string_view data) {
    StringSink decompressed;
    writeAndFinish(*makeDecompressionSink(method, decompressed), data);
    return std::move(decompressed.s);
}

std::unique_ptr<FinishSink> makeDecompressionSink(const std::string& method, Sink& target) {
    return std::make_unique<CodecSink>(makeDecoder(method), target);
}

}  // namespace kox
