/*
 * Slides a window of 32 base-32 digits over the data and looks up each full window among the
 * wanted hash parts.
 */
#include "libstore/references.hpp"

#include "libutil/digits.hpp"

namespace kox {

void RefScanSink::operator()(std::string_view data) {
    for (const char c : data) {
        if (!isBase32Digit(c)) {
            tail.clear();
            continue;
        }
        tail += c;
        if (tail.size() == StorePath::HashLen) {
            if (hashes.contains(tail)) found.insert(tail);
            // Only the oldest digit goes, so a hash part inside a longer run of digits is found.
            tail.erase(0, 1);
        }
    }
}

}  // namespace kox
