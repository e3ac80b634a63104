#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kox::git {

/// One line of the output of `git ls-remote --symref`.
struct LsRemoteRefLine {
    enum class Kind { Symbolic, Object };

    Kind kind;
    std::string target;                    ///< Another reference if symbolic, and else an object name.
    std::optional<std::string> reference;  ///< The reference that points to the target.
};

/// Parses "ref: <target>[\t<reference>]" or "<object name>\t<reference>", without a line ending.
/// Returns nothing for any other text.
std::optional<LsRemoteRefLine> parseLsRemoteLine(std::string_view line);

}  // namespace kox::git
