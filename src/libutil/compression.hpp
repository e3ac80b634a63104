#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "libutil/error.hpp"
#include "libutil/ref.hpp"
#include "libutil/serialise.hpp"

/// Compression by the name of a method: "xz", "bzip2", "br" (Brotli), or "none" and "", which change
/// nothing. The sinks work in bounded memory, and do not own their targets.
namespace kox {

class UnknownCompressionMethod : public Error {
public:
    using Error::Error;
};

/// The data is truncated, corrupt or of another format, or the level is out of range.
/// Brotli has no checksum, so damage that leaves its data well-formed goes unnoticed.
class CompressionError : public Error {
public:
    using Error::Error;
};

struct CompressionSink : BufferedSink, FinishSink {
    using BufferedSink::operator();
    using BufferedSink::write;
    using FinishSink::finish;
};

/// `level` is on the method's own scale, and -1 picks its default.
/// `parallel` permits the use of threads, which no method here makes.
std::string compress(const std::string& method, std::string_view data, bool parallel = false, int level = -1);
ref<CompressionSink> makeCompressionSink(const std::string& method, Sink& target, bool parallel = false,
                                         int level = -1);

std::string decompress(const std::string& method, std::string_view data);

/// The sink reports bad data from `finish` at the latest.
std::unique_ptr<FinishSink> makeDecompressionSink(const std::string& method, Sink& target);

}  // namespace kox
