/*
 * Converts between bytes and padded base-64 text, in both directions through one alphabet, where
 * the position of a character is its 6-bit value.
 */
#include <cstdint>

#include "libutil/util.hpp"

namespace kox {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string base64Encode(std::string_view data) {
    std::string text;
    for (size_t start = 0; start < data.size(); start += 3) {
        const auto bytes = data.substr(start, 3);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
        // A group of n bytes fills n + 1 digits, and "=" the rest: the byte "M" gives "TQ==".
        for (size_t i = 0; i < 4; ++i)
            text += i <= bytes.size() ? alphabet[(group >> (18 - 6 * i)) % 64] : '=';
    }
    return text;
}

std::string base64Decode(std::string_view text) {
    // Only padding at the end is cut off, so a "=" between digits is rejected below as an invalid
    // character.
    const auto digits = text.substr(0, text.find_last_not_of('=') + 1);

    std::string data;
    size_t bits = 0;
    size_t bitCount = 0;
    for (const char c : digits) {
        const size_t digit = alphabet.find(c);
        if (digit == std::string_view::npos) throw Error("invalid character '%s' in base-64 text", c);
        // Bits already used stay above the others, but the cast to char drops them.
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            data += static_cast<char>(bits >> bitCount);
        }
    }

    if (text.size() % 4 != 0 || text.size() - digits.size() > 2)
        throw Error("base-64 text is truncated or wrongly padded");
    return data;
}

}  // namespace kox
