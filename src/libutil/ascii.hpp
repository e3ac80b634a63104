#pragma once

/// Character classes that, unlike those of <cctype>, ignore the locale and take any `char`.
namespace kox::ascii {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool isLetter(char c) {
    return isUpper(c) || (c >= 'a' && c <= 'z');
}

constexpr bool isAlphanumeric(char c) {
    return isLetter(c) || isDigit(c);
}

constexpr bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

constexpr bool isBlankOrControl(char c) {
    return c == ' ' || isControl(c);
}

}  // namespace kox::ascii
