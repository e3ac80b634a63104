#include "libutil/suggestions.hpp"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace kox {

int levenshteinDistance(std::string_view first, std::string_view second) {
    // row[j] is the distance between the part of `first` seen so far and the first j bytes of `second`.
    std::vector<int> row(second.size() + 1);
    std::iota(row.begin(), row.end(), 0);

    for (const char c : first) {
        int diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            const int substituted = diagonal + (c == second[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({substituted, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

std::string Suggestion::to_string() const {
    return '\'' + suggestion + '\'';
}

Suggestions Suggestions::bestMatches(std::set<std::string> candidates, std::string query) {
    Suggestions rated;
    for (const auto& candidate : candidates)
        rated.suggestions.insert({levenshteinDistance(query, candidate), candidate});
    return rated;
}

Suggestions Suggestions::trim(int limit, int maxDistance) const {
    Suggestions nearest;
    for (const auto& suggestion : suggestions) {
        if (std::ssize(nearest.suggestions) >= limit || suggestion.distance > maxDistance) break;
        nearest.suggestions.insert(suggestion);
    }
    return nearest;
}

std::string Suggestions::to_string() const {
    std::string text;
    for (const auto& suggestion : suggestions) {
        if (!text.empty()) text += " or ";
        text += suggestion.to_string();
    }
    return text;
}

Suggestions& Suggestions::operator+=(const Suggestions& other) {
    suggestions.insert(other.suggestions.begin(), other.suggestions.end());
    return *this;
}

}  // namespace kox
