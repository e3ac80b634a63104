#include <algorithm>
#include <compare>
#include <tuple>

#include "libexpr/primops/families.hpp"
#include "libutil/ascii.hpp"

namespace kox::primops {
namespace {

constexpr std::string_view separators = ".-";

/// Takes the next run of digits, or of other characters, off a version. Empty once there is none.
std::string_view takeComponent(std::string_view& version) {
    version.remove_prefix(std::min(version.find_first_not_of(separators), version.size()));
    const auto endsComponent = [&](char c) {
        return ascii::isDigit(c) != ascii::isDigit(version.front()) || separators.find(c) != std::string_view::npos;
    };
    const std::string_view component(version.begin(), std::find_if(version.begin(), version.end(), endsComponent));
    version.remove_prefix(component.size());
    return component;
}

/// Components are ordered as their keys are. Numbers stay text, so they can have any length.
auto sortKey(std::string_view component) {
    enum Kind { preRelease, missing, word, number };
    using Key = std::tuple<Kind, size_t, std::string_view>;

    if (component.empty()) return Key{missing, 0, ""};
    if (!ascii::isDigit(component.front())) return Key{component == "pre" ? preRelease : word, 0, component};
    component.remove_prefix(std::min(component.find_first_not_of('0'), component.size()));
    return Key{number, component.size(), component};
}

void splitVersion(EvalState& state, Arguments args, Value& result) {
    auto version = state.forceString(args[0], "while evaluating the first argument passed to builtins.splitVersion");

    ValueVector components;
    for (auto component = takeComponent(version); !component.empty(); component = takeComponent(version))
        components.push_back(allocString(component));
    result.mkList(components);
}

/// -1, 0 or 1, as the first version is older than the second, the same, or newer.
void compareVersions(EvalState& state, Arguments args, Value& result) {
    auto a = state.forceString(args[0], "while evaluating the first argument passed to builtins.compareVersions");
    auto b = state.forceString(args[1], "while evaluating the second argument passed to builtins.compareVersions");

    auto order = std::strong_ordering::equal;
    while (std::is_eq(order) && !(a.empty() && b.empty()))
        order = sortKey(takeComponent(a)) <=> sortKey(takeComponent(b));
    result.mkInt(std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0);
}

/// Splits at the first dash that a digit follows. Without one, the version is empty.
void parseDrvName(EvalState& state, Arguments args, Value& result) {
    const auto text = state.forceString(args[0], "while evaluating the first argument passed to builtins.parseDrvName");
    const auto beginsVersion = [](char c, char next) { return c == '-' && ascii::isDigit(next); };
    const size_t dash = std::adjacent_find(text.begin(), text.end(), beginsVersion) - text.begin();

    BindingsBuilder parts(2);
    parts.add(state.symbols.create("name"), allocString(text.substr(0, dash)));
    parts.add(state.symbols.create("version"), allocString(text.substr(std::min(dash + 1, text.size()))));
    result.mkAttrs(parts.finish());
}

}  // namespace

std::span<const PrimOp> versions() {
    static constexpr PrimOp table[] = {
        {"splitVersion", 1, splitVersion},
        {"compareVersions", 2, compareVersions},
        {"parseDrvName", 1, parseDrvName},
    };
    return table;
}

}  // namespace kox::primops
