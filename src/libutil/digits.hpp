#pragma once

#include <string>
#include <string_view>

namespace kox {

/// The digits of the hash parts of store paths: 0 to 9, and the letters without e, o, t and u.
inline constexpr std::string_view base32Alphabet = "0123456789abcdfghijklmnpqrsvwxyz";

constexpr bool isBase32Digit(char c) {
    return base32Alphabet.find(c) != std::string_view::npos;
}

/// `data` as one big-endian number in base 32: most significant digit first, leading zeros kept.
std::string base32Encode(std::string_view data);

/// Two lower-case hexadecimal digits for each byte.
std::string base16Encode(std::string_view data);

}  // namespace kox
