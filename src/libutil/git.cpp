/*
 * Splits a line at its first tab into target and reference, then checks both parts with isName
 * before returning them.
 */
#include "libutil/git.hpp"

#include <algorithm>

#include "libutil/ascii.hpp"

namespace kox::git {
namespace {

bool isName(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), ascii::isBlankOrControl);
}

}  // namespace

std::optional<LsRemoteRefLine> parseLsRemoteLine(std::string_view line) {
    using Kind = LsRemoteRefLine::Kind;
    constexpr std::string_view symbolicPrefix = "ref: ";

    const Kind kind = line.starts_with(symbolicPrefix) ? Kind::Symbolic : Kind::Object;
    if (kind == Kind::Symbolic) line.remove_prefix(symbolicPrefix.size());

    const size_t tab = line.find('\t');
    // Without a tab, `tab` is npos and substr takes the whole rest as the target.
    LsRemoteRefLine parsed{kind, std::string(line.substr(0, tab)), std::nullopt};
    if (tab != std::string_view::npos) parsed.reference = line.substr(tab + 1);

    if (!isName(parsed.target)) return std::nullopt;
    // Only a symbolic line may lack a reference: "ref: refs/heads/main" passes, but a lone object
    // name does not.
    if (parsed.reference ? !isName(*parsed.reference) : kind == Kind::Object) return std::nullopt;
    return parsed;
}

}  // namespace kox::git
