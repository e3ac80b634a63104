#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "libutil/error.hpp"
#include "libutil/types.hpp"

namespace kox {

// Paths (paths.cpp)

/// `path` in canonical form, taken from `dir`, or else from the current directory, if it is relative.
Path absPath(Path path, std::optional<PathView> dir = {}, bool resolveSymlinks = false);

/// `path` without ".", "..", repeated slashes or a trailing one. Only `resolveSymlinks` makes it look at
/// the file system. Throws Error for a relative path; the empty path fails an assertion.
Path canonPath(PathView path, bool resolveSymlinks = false);

/// The text before the last slash: "/" if that is empty, and "." if there is no slash.
Path dirOf(PathView path);

/// The last component, trailing slashes ignored. The result is a view into `path`.
std::string_view baseNameOf(std::string_view path);

/// Whether `path` lies below `dir`, by whole components. Neither is made canonical first.
bool isInDir(std::string_view path, std::string_view dir);
bool isDirOrInDir(std::string_view path, std::string_view dir);

// Files (files.cpp)

/// A dangling symbolic link exists. Throws SysError if it cannot find out.
bool pathExists(const Path& path);

/// Throws SysError.
std::string readFile(const Path& path);

// Processes (processes.cpp)

/// Whether a status from `wait` stands for a normal exit with code 0.
bool statusOk(int status);

// Base 64, with the alphabet and the padding of RFC 4648 (base64.cpp)

std::string base64Encode(std::string_view data);

/// Throws Error for a foreign character, white space included, and for wrong padding.
std::string base64Decode(std::string_view text);

// Terminal text (terminal.cpp)

/// Makes UTF-8 text fit for a terminal: expands tabs to every eighth column, keeps at most `width`
/// characters, and removes escape sequences. Those that set colours stay, unless `filterAll`.
std::string filterANSIEscapes(const std::string& s, bool filterAll = false,
                              unsigned int width = std::numeric_limits<unsigned int>::max());

// Strings (strings.cpp)

bool hasPrefix(std::string_view s, std::string_view prefix);
bool hasSuffix(std::string_view s, std::string_view suffix);

/// The first line, without its "\n" or "\r\n", and the rest. Both are views into `s`.
std::pair<std::string_view, std::string_view> getLine(std::string_view s);

/// Changes ASCII letters only, whatever the locale.
std::string toLower(const std::string& s);

/// Replaces the keys of `rewrites` by their values in one pass, so a replacement is never rewritten.
/// The longest key wins where several begin, and an empty key matches nowhere.
std::string rewriteStrings(std::string s, const StringMap& rewrites);

/// `rewriteStrings` with a single key.
std::string replaceStrings(std::string s, std::string_view from, std::string_view to);

/// Removes the given characters from both ends.
std::string trim(std::string_view s, std::string_view whitespace = " \n\r\t");

/// Removes white space from the end.
std::string chomp(std::string_view s);

/// The non-empty pieces between separator characters.
/// The library provides it for Strings, StringSet and std::vector<std::string>.
template <typename C>
C tokenizeString(std::string_view s, std::string_view separators = " \t\n\r");

/// Joins strings. A separator follows only non-empty text, so leading empty elements leave no trace.
template <typename C>
std::string concatStringsSep(const std::string_view sep, const C& ss) {
    size_t size = 0;
    for (const auto& element : ss)
        size += sep.size() + std::string_view(element).size();

    std::string s;
    s.reserve(size);
    for (const auto& element : ss) {
        if (!s.empty()) s += sep;
        s += element;
    }
    return s;
}

/// Puts each element in single quotes, without escaping anything.
template <typename C>
Strings quoteStrings(const C& c) {
    Strings res;
    for (const auto& element : c)
        res.push_back('\'' + std::string(element) + '\'');
    return res;
}

// Numbers

namespace detail {

template <typename N>
std::optional<N> lexicalCast(std::string_view s) {
    try {
        return boost::lexical_cast<N>(s.data(), s.size());
    } catch (const boost::bad_lexical_cast&) {
        return std::nullopt;
    }
}

}  // namespace detail

/// The whole of `s` as a decimal integer, or nothing if it is none or `N` cannot hold it.
template <typename N>
std::optional<N> string2Int(const std::string_view s) {
    // lexical_cast lets a negative number wrap around.
    if (std::is_unsigned_v<N> && s.starts_with('-')) return std::nullopt;

    // It also reads a type of one byte as a character.
    using Wide = std::conditional_t<sizeof(N) == 1, int, N>;
    const auto number = detail::lexicalCast<Wide>(s);
    if (!number || static_cast<N>(*number) != *number) return std::nullopt;
    return static_cast<N>(*number);
}

/// The whole of `s` as a floating-point number, or nothing if it is none.
template <typename N>
std::optional<N> string2Float(const std::string_view s) {
    return detail::lexicalCast<N>(s);
}

// Maps

/// A pointer to the value under `key`, or null.
template <typename T>
auto* get(T& map, const typename T::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// The value under `key`, or else `defaultValue` itself: mind the life of a temporary.
template <typename T>
const typename T::mapped_type& getOr(T& map, const typename T::key_type& key,
                                     const typename T::mapped_type& defaultValue) {
    const auto* value = get(map, key);
    return value ? *value : defaultValue;
}

}  // namespace kox
