#pragma once

#include <compare>
#include <set>
#include <string>
#include <string_view>

namespace kox {

/// The least number of single-byte insertions, deletions and substitutions that turn one text into the other.
int levenshteinDistance(std::string_view first, std::string_view second);

/// A word that the user may have meant.
class Suggestion {
public:
    int distance;  ///< From the word that the user wrote.
    std::string suggestion;

    /// The word in single quotes.
    std::string to_string() const;

    /// Nearest first, then in alphabetical order.
    auto operator<=>(const Suggestion&) const = default;
};

/// The candidates for a "did you mean" hint.
class Suggestions {
public:
    std::set<Suggestion> suggestions;

    /// Rates every candidate against `query`, however far off it is.
    static Suggestions bestMatches(std::set<std::string> candidates, std::string query);

    /// The nearest `limit` suggestions among those within `maxDistance`.
    Suggestions trim(int limit, int maxDistance) const;

    /// Such as "'a' or 'b'".
    std::string to_string() const;

    Suggestions& operator+=(const Suggestions& other);
};

}  // namespace kox
