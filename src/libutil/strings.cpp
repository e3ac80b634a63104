#include <algorithm>
#include <vector>

#include "libutil/ascii.hpp"
#include "libutil/util.hpp"

namespace kox {

bool hasPrefix(std::string_view s, std::string_view prefix) {
    return s.starts_with(prefix);
}

bool hasSuffix(std::string_view s, std::string_view suffix) {
    return s.ends_with(suffix);
}

std::pair<std::string_view, std::string_view> getLine(std::string_view s) {
    const size_t newline = s.find('\n');
    if (newline == std::string_view::npos) return {s, s.substr(s.size())};

    auto line = s.substr(0, newline);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return {line, s.substr(newline + 1)};
}

std::string toLower(const std::string& s) {
    std::string lower = s;
    for (char& c : lower)
        if (ascii::isUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string rewriteStrings(std::string s, const StringMap& rewrites) {
    std::string rewritten;
    for (std::string_view rest = s; !rest.empty();) {
        // A key sorts after its prefixes, so from the back the longest match comes first.
        const auto match = std::find_if(rewrites.rbegin(), rewrites.rend(), [&](const auto& rewrite) {
            return !rewrite.first.empty() && rest.starts_with(rewrite.first);
        });
        if (match == rewrites.rend()) {
            rewritten += rest.front();
            rest.remove_prefix(1);
        } else {
            rewritten += match->second;
            rest.remove_prefix(match->first.size());
        }
    }
    return rewritten;
}

std::string replaceStrings(std::string s, std::string_view from, std::string_view to) {
    return rewriteStrings(std::move(s), {{std::string(from), std::string(to)}});
}

std::string trim(std::string_view s, std::string_view whitespace) {
    s.remove_prefix(std::min(s.find_first_not_of(whitespace), s.size()));
    return std::string(s.substr(0, s.find_last_not_of(whitespace) + 1));
}

std::string chomp(std::string_view s) {
    return std::string(s.substr(0, s.find_last_not_of(" \n\r\t") + 1));
}

template <typename C>
C tokenizeString(std::string_view s, std::string_view separators) {
    C tokens;
    size_t start = s.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const size_t end = s.find_first_of(separators, start);
        tokens.insert(tokens.end(), std::string(s.substr(start, end - start)));
        start = s.find_first_not_of(separators, end);
    }
    return tokens;
}

template Strings tokenizeString(std::string_view, std::string_view);
template StringSet tokenizeString(std::string_view, std::string_view);
template std::vector<std::string> tokenizeString(std::string_view, std::string_view);

}  // namespace kox
