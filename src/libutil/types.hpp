#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kox {

using Strings = std::list<std::string>;
using StringSet = std::set<std::string>;
using StringMap = std::map<std::string, std::string>;

/// A file system path as text, in no particular form. CanonPath is the type that guarantees one.
using Path = std::string;
using PathView = std::string_view;
using PathSet = std::set<Path>;

}  // namespace kox
