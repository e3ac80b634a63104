#include <algorithm>

#include "libutil/util.hpp"

namespace kox {
namespace {

constexpr char escape = '\x1b';
constexpr size_t tabWidth = 8;

/// The first position from `start` on whose byte is outside the range, or the end.
size_t skipBytes(std::string_view text, size_t start, unsigned char low, unsigned char high) {
    const auto inRange = [&](unsigned char byte) { return byte >= low && byte <= high; };
    return std::find_if_not(text.begin() + start, text.end(), inRange) - text.begin();
}

/// The length of the ECMA-48 sequence that `text` begins with, or of as much of it as is there.
size_t escapeLength(std::string_view text) {
    if (text.starts_with("\x1b]")) {
        // An operating system command ends with a bell, or where its terminating sequence begins.
        const size_t end = text.find_first_of("\a\x1b", 1);
        return end == std::string_view::npos ? text.size() : end + (text[end] == '\a' ? 1 : 0);
    }
    const size_t last = text.starts_with("\x1b[") ? skipBytes(text, 2, ' ', '?') : skipBytes(text, 1, ' ', '/');
    return skipBytes(text.substr(0, last + 1), last, '0', '~');
}

size_t characterLength(std::string_view text) {
    const bool isMultiByte = static_cast<unsigned char>(text.front()) >= 0xc0;
    return isMultiByte ? skipBytes(text.substr(0, 4), 1, 0x80, 0xbf) : 1;
}

bool setsColour(std::string_view sequence) {
    return sequence.starts_with("\x1b[") && sequence.ends_with('m');
}

}  // namespace

std::string filterANSIEscapes(const std::string& s, bool filterAll, unsigned int width) {
    std::string filtered;
    size_t shown = 0;
    size_t column = 0;
    const auto show = [&](std::string_view character) {
        if (shown++ < width) filtered += character;
        column = character == "\n" || character == "\r" ? 0 : column + 1;
    };

    // The loop goes on past the width, so as not to lose the sequence that resets the colour.
    for (std::string_view rest = s; !rest.empty();) {
        const auto piece = rest.substr(0, rest.front() == escape ? escapeLength(rest) : characterLength(rest));
        rest.remove_prefix(piece.size());

        if (piece.front() == escape) {
            if (!filterAll && setsColour(piece)) filtered += piece;
        } else if (piece == "\t") {
            do {
                show(" ");
            } while (column % tabWidth != 0);
        } else {
            show(piece);
        }
    }
    return filtered;
}

}  // namespace kox
