#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace kox {

/// An append-only vector whose elements never move, so references to them live as long as it does.
/// Indexes have 32 bits; the process aborts before they would run out. Not thread-safe.
template <typename T, size_t ChunkSize>
class ChunkedVector {
public:
    /// `reserve` counts chunks, not elements, and is no limit.
    explicit ChunkedVector(uint32_t reserve) {
        chunks.reserve(reserve);
        addChunk();
    }

    /// A copy's last chunk would lack its spare capacity, and move its elements on the next `add`.
    ChunkedVector(const ChunkedVector&) = delete;
    ChunkedVector& operator=(const ChunkedVector&) = delete;

    /// A move takes the chunks along, so every element keeps its address.
    /// The source is left without a chunk: it may only be assigned to or destroyed.
    ChunkedVector(ChunkedVector&&) noexcept = default;
    ChunkedVector& operator=(ChunkedVector&&) noexcept = default;

    uint32_t size() const { return size_; }

    /// Returns the stored element and its index. If it throws, nothing was added.
    std::pair<T&, uint32_t> add(T value) {
        auto& chunk = chunks.back().size() < ChunkSize ? chunks.back() : addChunk();
        chunk.push_back(std::move(value));
        return {chunk.back(), size_++};
    }

    /// `idx` must be below `size()`.
    const T& operator[](uint32_t idx) const { return chunks[idx / ChunkSize][idx % ChunkSize]; }

    /// Calls `fn` with each element, in index order.
    template <typename Fn>
    void forEach(Fn fn) const {
        for (const auto& chunk : chunks)
            for (const auto& element : chunk)
                fn(element);
    }

private:
    /// Kept out of line so that the common path of `add` stays small.
    [[gnu::noinline]] std::vector<T>& addChunk() {
        const size_t sizeAfterAdd = size_t{size_} + 1;
        if (sizeAfterAdd >= std::numeric_limits<uint32_t>::max() - ChunkSize) std::abort();

        std::vector<T> chunk;
        chunk.reserve(ChunkSize);
        return chunks.emplace_back(std::move(chunk));
    }

    uint32_t size_ = 0;
    std::vector<std::vector<T>> chunks;  ///< Empty only once moved from; all but the last are full.
};

}  // namespace kox
