/*
 * Computes digests with OpenSSL and converts them to text, driven by one table that ties each hash
 * type to its name, size and OpenSSL function. Hashing, printing and name parsing all search this
 * table, so a new algorithm needs an entry here, and its size must not exceed Hash::maxHashSize.
 */
#include "libutil/hash.hpp"

#include <array>

#include <openssl/evp.h>

#include "libutil/digits.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

struct Algorithm {
    HashType type;
    std::string_view name;
    size_t size;
    // A function rather than its result, because the table is constexpr and OpenSSL's getters run
    // only at run time.
    const EVP_MD* (*digest)();
};

constexpr std::array<Algorithm, 4> algorithms{{
    {htMD5, "md5", md5HashSize, EVP_md5},
    {htSHA1, "sha1", sha1HashSize, EVP_sha1},
    {htSHA256, "sha256", sha256HashSize, EVP_sha256},
    {htSHA512, "sha512", sha512HashSize, EVP_sha512},
}};

const Algorithm& algorithmOf(HashType type) {
    for (const auto& algorithm : algorithms)
        if (algorithm.type == type) return algorithm;
    // HashType is based on char, so without the conversion the value would print as a character.
    throw Error("unknown hash type %d", int{type});
}

}  // namespace

std::string Hash::to_string(Base base, bool includeType) const {
    const std::string name(algorithmOf(type).name);
    const std::string prefix = includeType ? name + ':' : "";
    switch (base) {
    case Base64: return prefix + base64Encode(bytes());
    case Base32: return prefix + base32Encode(bytes());
    case Base16: return prefix + base16Encode(bytes());
    case SRI: return name + '-' + base64Encode(bytes());
    }
    throw Error("unknown hash encoding %d", int{base});
}

Hash hashString(HashType type, std::string_view data) {
    const auto& algorithm = algorithmOf(type);
    // Bytes past `hashSize` stay zero: an md5 digest fills 16 of the 64.
    Hash result{.hashSize = algorithm.size, .hash = {}, .type = type};
    if (!EVP_Digest(data.data(), data.size(), result.hash, nullptr, algorithm.digest(), nullptr))
        throw Error("OpenSSL cannot compute %s digests", algorithm.name);
    return result;
}

HashType parseHashType(std::string_view name) {
    for (const auto& algorithm : algorithms)
        if (algorithm.name == name) return algorithm.type;
    throw UsageError("unknown hash algorithm '%s'", name);
}

}  // namespace kox
