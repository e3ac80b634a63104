#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "libutil/error.hpp"

namespace kox {

class BadURL : public Error {
public:
    using Error::Error;
};

/// A URL taken apart: scheme://authority/path?query#fragment.
struct ParsedURL {
    std::string url;   ///< The text that was parsed.
    std::string base;  ///< That text without the query and the fragment.
    std::string scheme;
    std::optional<std::string> authority;      ///< User, host and port. Nothing if there is no "//".
    std::string path;                          ///< As written: decoding would confuse "%2F" with "/".
    std::map<std::string, std::string> query;  ///< Decoded.
    std::string fragment;                      ///< Decoded.

    /// A text that parses to an equal value.
    std::string to_string() const;

    /// Ignores `url` and `base`, in which two spellings of one URL differ.
    bool operator==(const ParsedURL& other) const;
};

/// Accepts any scheme. Throws BadURL for a text that is no URL, and for a file URL that names a host.
ParsedURL parseURL(const std::string& url);

/// Decodes "a=1&b=2". A name without "=" gets the empty value, and the last of equal names wins.
std::map<std::string, std::string> decodeQuery(const std::string& query);

/// Throws BadURL for a "%" that two hexadecimal digits do not follow.
std::string percentDecode(std::string_view text);

}  // namespace kox
