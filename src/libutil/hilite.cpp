/*
 * Reduces the matches to sorted start and end offsets, merges those that meet, and copies the text
 * with markers around each merged span.
 */
#include "libutil/hilite.hpp"

#include <algorithm>
#include <utility>

#include "libutil/error.hpp"

namespace kox {

std::string hiliteMatches(std::string_view text, std::vector<std::smatch> matches, std::string_view before,
                          std::string_view after) {
    std::vector<std::pair<size_t, size_t>> spans;
    // `empty()` is true for a search that found nothing, not for a match of zero length.
    for (const auto& match : matches)
        if (!match.empty()) spans.emplace_back(match.position(), match.position() + match.length());
    std::sort(spans.begin(), spans.end());

    std::string marked;
    size_t copied = 0;
    for (auto span = spans.begin(); span != spans.end();) {
        auto [start, end] = *span;
        // Spans 0-3, 2-5 and 5-6 merge into 0-6; `<=` is what joins spans that merely touch.
        for (; span != spans.end() && span->first <= end; ++span)
            end = std::max(end, span->second);
        if (end > text.size()) throw Error("a match lies outside the text to highlight");

        marked.append(text.substr(copied, start - copied));
        marked.append(before).append(text.substr(start, end - start)).append(after);
        copied = end;
    }
    return marked.append(text.substr(copied));
}

}  // namespace kox
