/*
 * Keeps paths absolute and canonical by working on their text. The constructors start from the
 * root or a base and apply one component at a time through push and pop, so ".." undoes the
 * component before it. The root is the one path that ends in a slash, which push, pop and
 * absOrEmpty have to allow for.
 */
#include "libutil/canon-path.hpp"

#include "libutil/util.hpp"

namespace kox {

CanonPath::CanonPath(std::string_view raw) : CanonPath(raw, CanonPath(unchecked_t{}, "/")) {}

CanonPath::CanonPath(std::string_view raw, const CanonPath& base) : path(raw.starts_with('/') ? "/" : base.path) {
    for (const auto& component : tokenizeString<Strings>(raw, "/")) {
        if (component == "..")
            pop();
        else if (component != ".")
            push(component);
    }
}

const std::string& CanonPath::absOrEmpty() const {
    static const std::string empty;
    return isRoot() ? empty : path;
}

std::optional<CanonPath> CanonPath::parent() const {
    if (isRoot()) return std::nullopt;
    CanonPath result = *this;
    result.pop();
    return result;
}

void CanonPath::pop() {
    // Cuts "/a/b" to "/a". The minimum of 1 keeps the slash when "/a" is cut, and leaves the root
    // as it is, so ".." cannot climb above it.
    path.resize(std::max<size_t>(path.rfind('/'), 1));
}

bool CanonPath::isWithin(const CanonPath& ancestor) const {
    return isDirOrInDir(path, ancestor.path);
}

CanonPath CanonPath::removePrefix(const CanonPath& prefix) const {
    if (!isWithin(prefix)) throw Error("path '%s' is not within '%s'", path, prefix.path);
    // The rest begins with a slash, or without one if the prefix is the root; the constructor
    // resolves both against the root.
    return CanonPath(std::string_view(path).substr(prefix.path.size()));
}

void CanonPath::extend(const CanonPath& x) {
    // Through absOrEmpty, the root extended by "/b" gives "/b" and not "//b".
    if (!x.isRoot()) path = absOrEmpty() + x.path;
}

CanonPath CanonPath::operator+(const CanonPath& x) const {
    CanonPath result = *this;
    result.extend(x);
    return result;
}

void CanonPath::push(std::string_view component) {
    if (component.empty() || component == "." || component == ".." || component.find('/') != std::string_view::npos)
        throw Error("'%s' is not a path component", component);
    // Copied first, since the component may be a view into this very path.
    const std::string copy(component);
    if (!isRoot()) path += '/';
    path += copy;
}

CanonPath CanonPath::operator+(std::string_view component) const {
    CanonPath result = *this;
    result.push(component);
    return result;
}

bool CanonPath::isAllowed(const std::set<CanonPath>& allowed) const {
    // The descendants sort together, but not always right after this path: "/aé" comes between "/a" and
    // "/a/b". They do come right after their common prefix.
    const auto descendant = allowed.lower_bound(CanonPath(unchecked_t{}, absOrEmpty() + '/'));
    // With "/a/b" allowed, "/a" passes here, as a path that leads to it, and "/a/b/c" passes in
    // the loop below, as a path inside it.
    if (descendant != allowed.end() && descendant->isWithin(*this)) return true;

    for (std::optional<CanonPath> ancestor = *this; ancestor; ancestor = ancestor->parent())
        if (allowed.contains(*ancestor)) return true;
    return false;
}

}  // namespace kox
