/*
 * Puts liblzma, libbz2, Brotli and a plain copy behind one stepwise interface. A factory picks the
 * class by the method's name; its constructor starts the library's stream, which is freed with the
 * object. A step lends the caller's buffers to the library, moves them past what was read and
 * written, and turns an error status into a CompressionError. Unread input or pending output is
 * normal after a step, so the caller repeats it, first with input and then with finishing set,
 * until it returns true.
 */
#include "libutil/codec.hpp"

#include <algorithm>
#include <limits>

#include <brotli/decode.h>
#include <brotli/encode.h>
#include <bzlib.h>
#include <lzma.h>

#include "libutil/compression.hpp"

namespace kox {
namespace {

void advance(Codec::Buffers& buffers, size_t read, size_t written) {
    buffers = {buffers.in + read, buffers.inSize - read, buffers.out + written, buffers.outSize - written};
}

void require(bool succeeded, std::string_view method, std::string_view problem) {
    if (!succeeded) throw CompressionError("%s: %s", method, normaltxt(problem));
}

int checkedLevel(std::string_view method, int level, int lowest, int highest) {
    if (level < lowest || level > highest)
        throw CompressionError("%s: level %d is not between %d and %d", method, level, lowest, highest);
    return level;
}

constexpr std::string_view cannotStart = "the codec cannot start";
constexpr std::string_view cannotEncode = "the encoder failed";
constexpr std::string_view cannotDecode = "the data is corrupt or of another format";

class Copier final : public Codec {
public:
    bool step(Buffers& buffers, bool finishing) override {
        // The smaller side limits the step, and the rest waits for the next one: 100000 bytes
        // through a 32768-byte output take three full steps and one of 1696.
        const size_t size = std::min(buffers.inSize, buffers.outSize);
        std::copy_n(buffers.in, size, buffers.out);
        advance(buffers, size, size);
        return finishing;
    }
};

class XzCodec : public Codec {
public:
    // Runs even if a derived constructor throws, because this base is complete by then. lzma_end
    // accepts a stream that is still zeroed.
    ~XzCodec() override { lzma_end(&stream); }

    bool step(Buffers& buffers, bool finishing) override {
        stream.next_in = buffers.in;
        stream.avail_in = buffers.inSize;
        stream.next_out = buffers.out;
        stream.avail_out = buffers.outSize;
        // liblzma answers a first call without progress with LZMA_OK, and only a second in a row
        // with LZMA_BUF_ERROR, which fails below. Truncated data therefore shows first as a
        // finishing step that writes nothing.
        const lzma_ret status = lzma_code(&stream, finishing ? LZMA_FINISH : LZMA_RUN);
        require(status == LZMA_OK || status == LZMA_STREAM_END, "xz", failure);
        buffers = {stream.next_in, stream.avail_in, stream.next_out, stream.avail_out};
        return status == LZMA_STREAM_END;
    }

protected:
    explicit XzCodec(std::string_view failure) : failure(failure) {}

    lzma_stream stream{};

private:
    std::string_view failure;
};

class XzEncoder final : public XzCodec {
public:
    explicit XzEncoder(std::optional<int> level) : XzCodec(cannotEncode) {
        const int preset = checkedLevel("xz", level.value_or(LZMA_PRESET_DEFAULT), 0, 9);
        require(lzma_easy_encoder(&stream, preset, LZMA_CHECK_CRC64) == LZMA_OK, "xz", cannotStart);
    }
};

class XzDecoder final : public XzCodec {
public:
    XzDecoder() : XzCodec(cannotDecode) {
        constexpr auto noMemoryLimit = std::numeric_limits<uint64_t>::max();
        // LZMA_CONCATENATED accepts several streams in a row. It also holds LZMA_STREAM_END back
        // until LZMA_FINISH, since more input could follow, so step does not report completion
        // before the input has ended.
        require(lzma_stream_decoder(&stream, noMemoryLimit, LZMA_CONCATENATED) == LZMA_OK, "xz", cannotStart);
    }
};

/// Runs `code` on the buffers, which libbz2 wants as non-const characters with 32-bit sizes.
template <typename Code>
int runBzip2(bz_stream& stream, Codec::Buffers& buffers, Code code) {
    constexpr size_t largest = std::numeric_limits<unsigned int>::max();
    // Clipping loses nothing, because only what libbz2 really used is subtracted afterwards. Of
    // 5368709120 input bytes, one call is offered 4294967295, and the others stay in the buffers
    // for later steps.
    const auto inSize = static_cast<unsigned int>(std::min(buffers.inSize, largest));
    const auto outSize = static_cast<unsigned int>(std::min(buffers.outSize, largest));
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(buffers.in));
    stream.avail_in = inSize;
    stream.next_out = reinterpret_cast<char*>(buffers.out);
    stream.avail_out = outSize;
    const int status = code(&stream);
    advance(buffers, inSize - stream.avail_in, outSize - stream.avail_out);
    return status;
}

class Bzip2Encoder final : public Codec {
public:
    explicit Bzip2Encoder(std::optional<int> level) {
        const int blockSize = checkedLevel("bzip2", level.value_or(9), 1, 9);
        require(BZ2_bzCompressInit(&stream, blockSize, 0, 0) == BZ_OK, "bzip2", cannotStart);
    }

    ~Bzip2Encoder() override { BZ2_bzCompressEnd(&stream); }

    bool step(Buffers& buffers, bool finishing) override {
        // To libbz2, BZ_RUN without any progress is an error, so a step that is not finishing
        // needs input.
        const int action = finishing ? BZ_FINISH : BZ_RUN;
        const int status = runBzip2(stream, buffers, [&](bz_stream* s) { return BZ2_bzCompress(s, action); });
        require(status >= BZ_OK, "bzip2", cannotEncode);
        return status == BZ_STREAM_END;
    }

private:
    bz_stream stream{};
};

class Bzip2Decoder final : public Codec {
public:
    Bzip2Decoder() { start(); }
    ~Bzip2Decoder() override { BZ2_bzDecompressEnd(&stream); }

    /// A file may hold several streams in a row, and libbz2 stops after each.
    bool step(Buffers& buffers, bool finishing) override {
        // The restart waits for more input, because only then is it known that another stream
        // follows. With streams A and B in one buffer, one step ends A and returns false with B
        // unread, and the next sets up a fresh decoder for B. If the input ends instead,
        // everything is already written.
        if (betweenStreams) {
            if (finishing) return true;
            BZ2_bzDecompressEnd(&stream);
            start();
        }
        const int status = runBzip2(stream, buffers, BZ2_bzDecompress);
        require(status >= BZ_OK, "bzip2", cannotDecode);
        betweenStreams = status == BZ_STREAM_END;
        // The flag needs a stream that really ended, so empty input counts as incomplete.
        return betweenStreams && finishing;
    }

private:
    void start() { require(BZ2_bzDecompressInit(&stream, 0, 0) == BZ_OK, "bzip2", cannotStart); }

    bz_stream stream{};
    bool betweenStreams = false;
};

class BrotliEncoder final : public Codec {
public:
    explicit BrotliEncoder(std::optional<int> level) {
        const int quality =
            checkedLevel("br", level.value_or(BROTLI_DEFAULT_QUALITY), BROTLI_MIN_QUALITY, BROTLI_MAX_QUALITY);
        require(state && BrotliEncoderSetParameter(state.get(), BROTLI_PARAM_QUALITY, quality), "br", cannotStart);
    }

    bool step(Buffers& buffers, bool finishing) override {
        const auto operation = finishing ? BROTLI_OPERATION_FINISH : BROTLI_OPERATION_PROCESS;
        const bool succeeded = BrotliEncoderCompressStream(state.get(), operation, &buffers.inSize, &buffers.in,
                                                           &buffers.outSize, &buffers.out, nullptr);
        require(succeeded, "br", cannotEncode);
        return BrotliEncoderIsFinished(state.get());
    }

private:
    std::unique_ptr<BrotliEncoderState, void (*)(BrotliEncoderState*)> state{
        BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), BrotliEncoderDestroyInstance};
};

class BrotliDecoder final : public Codec {
public:
    BrotliDecoder() { require(state != nullptr, "br", cannotStart); }

    bool step(Buffers& buffers, bool /*finishing*/) override {
        const auto status = BrotliDecoderDecompressStream(state.get(), &buffers.inSize, &buffers.in, &buffers.outSize,
                                                          &buffers.out, nullptr);
        require(status != BROTLI_DECODER_RESULT_ERROR, "br", cannotDecode);
        // Brotli data marks its own end, so the answer does not depend on finishing. Unlike the xz
        // and bzip2 decoders, this one takes a single stream, and leaves what follows it in the
        // buffers.
        return status == BROTLI_DECODER_RESULT_SUCCESS;
    }

private:
    std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> state{
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance};
};

// Encoders are given the level, decoders no argument. A plain copy ignores the level, so one that
// the other methods would reject passes there.
template <typename Xz, typename Bzip2, typename Brotli, typename... Args>
std::unique_ptr<Codec> makeCodec(std::string_view method, Args... args) {
    if (method == "none" || method.empty()) return std::make_unique<Copier>();
    if (method == "xz") return std::make_unique<Xz>(args...);
    if (method == "bzip2") return std::make_unique<Bzip2>(args...);
    if (method == "br") return std::make_unique<Brotli>(args...);
    throw UnknownCompressionMethod("unknown compression method '%s'", method);
}

}  // namespace

std::unique_ptr<Codec> makeEncoder(std::string_view method, std::optional<int> level) {
    return makeCodec<XzEncoder, Bzip2Encoder, BrotliEncoder>(method, level);
}

std::unique_ptr<Codec> makeDecoder(std::string_view method) {
    return makeCodec<XzDecoder, Bzip2Decoder, BrotliDecoder>(method);
}

}  // namespace kox
