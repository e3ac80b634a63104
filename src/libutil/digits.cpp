#include "libutil/digits.hpp"

#include <bit>

namespace kox {
namespace {

/// The size of the alphabet is a power of two.
std::string encodeNumber(std::string_view data, std::string_view alphabet) {
    const size_t digitBits = std::countr_zero(alphabet.size());

    std::string digits;
    size_t bits = 0;
    // Zeros in front fill up the first digit, so that the last one ends with the last byte.
    size_t bitCount = (digitBits - data.size() * 8 % digitBits) % digitBits;
    for (const unsigned char byte : data) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= digitBits; bitCount -= digitBits)
            digits += alphabet[(bits >> (bitCount - digitBits)) % alphabet.size()];
    }
    return digits;
}

}  // namespace

std::string base32Encode(std::string_view data) {
    return encodeNumber(data, base32Alphabet);
}

std::string base16Encode(std::string_view data) {
    return encodeNumber(data, "0123456789abcdef");
}

}  // namespace kox
