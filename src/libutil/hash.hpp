#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kox {

enum HashType : char { htMD5 = 42, htSHA1, htSHA256, htSHA512 };

inline constexpr size_t md5HashSize = 16;
inline constexpr size_t sha1HashSize = 20;
inline constexpr size_t sha256HashSize = 32;
inline constexpr size_t sha512HashSize = 64;

/// The text forms of a digest. SRI is that of Subresource Integrity: the algorithm, a dash, and base 64.
enum Base : int { Base64, Base32, Base16, SRI };

/// A digest, and the algorithm that made it.
struct Hash {
    static constexpr size_t maxHashSize = 64;

    size_t hashSize;
    uint8_t hash[maxHashSize];
    HashType type;

    /// The `hashSize` bytes that are in use.
    std::string_view bytes() const { return {reinterpret_cast<const char*>(hash), hashSize}; }

    /// `includeType` puts the algorithm's name and a colon in front. SRI names the algorithm anyway.
    std::string to_string(Base base, bool includeType) const;
};

Hash hashString(HashType type, std::string_view data);

/// Takes "md5", "sha1", "sha256" or "sha512", and throws UsageError for any other name.
HashType parseHashType(std::string_view name);

}  // namespace kox
