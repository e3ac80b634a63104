#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kox {

/// One direction of one compression method, behind the interface that the compression sinks drive.
class Codec {
public:
    /// The input that is not read yet, and the room for output that is not written yet.
    struct Buffers {
        const uint8_t* in;
        size_t inSize;
        uint8_t* out;
        size_t outSize;
    };

    Codec() = default;
    Codec(const Codec&) = delete;
    Codec& operator=(const Codec&) = delete;
    virtual ~Codec() = default;

    /// Converts what it can, advances the buffers, and returns whether the stream is complete.
    /// `finishing` says that there is no more input; without it, there must be some.
    /// Throws CompressionError.
    virtual bool step(Buffers& buffers, bool finishing) = 0;
};

/// Both throw UnknownCompressionMethod. Without a level, the method's default applies.
std::unique_ptr<Codec> makeEncoder(std::string_view method, std::optional<int> level);
std::unique_ptr<Codec> makeDecoder(std::string_view method);

}  // namespace kox
