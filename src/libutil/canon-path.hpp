#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace kox {

/// An absolute path in canonical form: "/", or components that each follow one slash, none of them
/// empty, "." or "..". It is text only, and never looks at the file system.
///
/// The views that it hands out are valid while the object lives unchanged.
class CanonPath {
public:
    /// Makes any text canonical. A relative one is taken from the root, and ".." stops there.
    CanonPath(std::string_view raw);

    explicit CanonPath(const char* raw) : CanonPath(std::string_view(raw)) {}

    /// Selects the constructor that trusts its text to be canonical.
    struct unchecked_t {};
    CanonPath(unchecked_t, std::string path) : path(std::move(path)) {}

    /// Takes a relative text from `base` instead of the root.
    CanonPath(std::string_view raw, const CanonPath& base);

    bool isRoot() const { return path.size() <= 1; }

    explicit operator std::string_view() const { return path; }

    const std::string& abs() const { return path; }

    /// Empty for the root, so that a slash and a component can follow any path.
    const std::string& absOrEmpty() const;

    const char* c_str() const { return path.c_str(); }

    /// The path without its leading slash.
    std::string_view rel() const { return std::string_view(path).substr(1); }

    /// Yields the components from left to right; enough for a range loop.
    struct Iterator {
        explicit Iterator(std::string_view remaining) : remaining(remaining), slash(remaining.find('/')) {}

        bool operator!=(const Iterator& x) const { return remaining.data() != x.remaining.data(); }

        const std::string_view operator*() const { return remaining.substr(0, slash); }

        void operator++() {
            *this = Iterator(remaining.substr(slash == std::string_view::npos ? remaining.size() : slash + 1));
        }

        std::string_view remaining;
        size_t slash;
    };

    Iterator begin() const { return Iterator(rel()); }
    Iterator end() const { return Iterator(rel().substr(path.size() - 1)); }

    /// Nothing for the root.
    std::optional<CanonPath> parent() const;

    /// Drops the last component. The root stays as it is.
    void pop();

    /// The text before the last slash, which is empty for "/foo". Nothing for the root.
    std::optional<std::string_view> dirOf() const {
        if (isRoot()) return std::nullopt;
        return std::string_view(path).substr(0, path.rfind('/'));
    }

    /// The last component. Nothing for the root.
    std::optional<std::string_view> baseName() const {
        if (isRoot()) return std::nullopt;
        return std::string_view(path).substr(path.rfind('/') + 1);
    }

    bool operator==(const CanonPath& x) const { return path == x.path; }
    bool operator!=(const CanonPath& x) const { return path != x.path; }

    /// The separator sorts before the other ASCII characters, so "foo" < "foo/bar" < "foo!".
    /// Bytes are signed, so those beyond ASCII sort before even the separator.
    bool operator<(const CanonPath& x) const {
        // Doubling leaves the separator a rank of its own, just below that of the zero byte.
        const auto rank = [](char c) { return c == '/' ? -1 : 2 * static_cast<signed char>(c); };
        return std::lexicographical_compare(path.begin(), path.end(), x.path.begin(), x.path.end(),
                                            [&](char c_i, char c_j) { return rank(c_i) < rank(c_j); });
    }

    /// Whether this is `ancestor` or lies below it.
    bool isWithin(const CanonPath& ancestor) const;

    /// Throws Error unless this is within `prefix`.
    CanonPath removePrefix(const CanonPath& prefix) const;

    /// Appends the components of `x`.
    void extend(const CanonPath& x);
    CanonPath operator+(const CanonPath& x) const;

    /// Appends one component. Throws Error if the text is not exactly that.
    void push(std::string_view component);
    CanonPath operator+(std::string_view component) const;

    /// Whether this is within one of the allowed paths, or on the way to one.
    bool isAllowed(const std::set<CanonPath>& allowed) const;

private:
    std::string path;
};

}  // namespace kox
