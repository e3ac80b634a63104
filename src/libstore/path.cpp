/*
 * Builds and checks store paths. A path made from a digest or from random digits goes through the
 * constructor that takes a base name, so the checks there of the hash part, the dash and the name
 * cover it too.
 */
#include "libstore/path.hpp"

#include <algorithm>
#include <random>

#include "libutil/ascii.hpp"
#include "libutil/digits.hpp"
#include "libutil/hash.hpp"

namespace kox {
namespace {

bool isNameCharacter(char c) {
    return ascii::isAlphanumeric(c) || std::string_view("+-._?=").find(c) != std::string_view::npos;
}

/// Folds a digest of any size into as many bytes as the digits of a hash part hold.
std::string hashPartOf(const Hash& hash) {
    // 32 digits of 5 bits hold 20 bytes. For a 32-byte digest, bytes 20 to 31 are XORed onto bytes
    // 0 to 11, so the whole digest counts.
    std::string folded(StorePath::HashLen * 5 / 8, '\0');
    for (size_t i = 0; i < hash.hashSize; ++i)
        folded[i % folded.size()] ^= hash.bytes()[i];
    return base32Encode(folded);
}

}  // namespace

StorePath::StorePath(std::string_view baseName) : baseName(baseName) {
    // The size is tested first because the other tests read up to index 32.
    if (baseName.size() <= HashLen || baseName[HashLen] != '-' ||
        !std::all_of(baseName.begin(), baseName.begin() + HashLen, isBase32Digit))
        throw BadStorePath("'%s' does not begin with a hash part of %d base-32 digits and a dash", baseName, HashLen);
    if (!isValidName(name()))
        throw BadStorePath("the name in '%s' is not 1 to %d letters, digits or characters of '+-._?='", baseName,
                           MaxPathLen);
}

StorePath::StorePath(const Hash& hash, std::string_view name) : StorePath(hashPartOf(hash) + '-' + std::string(name)) {}

StorePath StorePath::random(std::string_view name) {
    std::random_device entropy;
    std::string hashPart(HashLen, '\0');
    for (char& digit : hashPart)
        digit = base32Alphabet[entropy() % base32Alphabet.size()];
    return StorePath(hashPart + '-' + std::string(name));
}

bool StorePath::isValidName(std::string_view name) {
    return !name.empty() && name.size() <= MaxPathLen && std::all_of(name.begin(), name.end(), isNameCharacter);
}

}  // namespace kox
