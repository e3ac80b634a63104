#pragma once

#include <string_view>

namespace kox {

/// The characters of the name of a store path, as an ECMAScript regular expression.
inline constexpr std::string_view nameRegexStr = R"([0-9a-zA-Z\+\-\._\?=]+)";

}  // namespace kox
