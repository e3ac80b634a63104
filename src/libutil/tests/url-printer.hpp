#pragma once

#include <map>
#include <ostream>
#include <string>

#include "libutil/url.hpp"

namespace kox {

inline std::string print_map(std::map<std::string, std::string> m) {
    std::string text = "{ ";
    for (const auto& [key, value] : m)
        text += "{ " + key + " = " + value + " } ";
    return text + "}";
}

/// How googletest shows a ParsedURL in a failed comparison.
inline std::ostream& operator<<(std::ostream& os, const ParsedURL& p) {
    return os << "\n"
              << "url:       " << p.url << "\n"
              << "base:      " << p.base << "\n"
              << "scheme:    " << p.scheme << "\n"
              << "authority: " << p.authority.value_or("") << "\n"
              << "path:      " << p.path << "\n"
              << "query:     " << print_map(p.query) << "\n"
              << "fragment:  " << p.fragment << "\n";
}

}  // namespace kox
