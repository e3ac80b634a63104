#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace kox {

/// `text` with `before` and `after` around each match. The matches may come in any order; those that
/// overlap or touch are marked as one. Throws Error for a match that does not fit into `text`.
std::string hiliteMatches(std::string_view text, std::vector<std::smatch> matches, std::string_view before,
                          std::string_view after);

}  // namespace kox
