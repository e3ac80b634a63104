/*
 * Makes paths absolute and canonical, and takes them apart as text. absPath and canonPath consult
 * the file system only for the current directory or when symbolic links are to be resolved; the
 * functions from dirOf down compare and cut strings, so they do not interpret "..".
 */
#include <cassert>
#include <filesystem>
#include <system_error>

#include "libutil/canon-path.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

Path currentDirectory() {
    std::error_code error;
    const auto directory = std::filesystem::current_path(error);
    if (error) throw SysError(error.value(), "find the current directory", ".");
    return directory.string();
}

Path withSymlinksResolved(PathView path) {
    std::error_code error;
    // The weak form accepts a path whose last components do not exist yet.
    const auto resolved = std::filesystem::weakly_canonical(path, error);
    if (error) throw SysError(error.value(), "resolve", path);
    return resolved.string();
}

PathView withoutTrailingSlashes(PathView path) {
    // For "/" nothing is found, and npos + 1 wraps to 0, which gives an empty view.
    return path.substr(0, path.find_last_not_of('/') + 1);
}

}  // namespace

Path absPath(Path path, std::optional<PathView> dir, bool resolveSymlinks) {
    if (dir && !dir->empty() && !path.starts_with('/')) path = Path(*dir) + '/' + path;
    // Also catches a relative `dir`: "c" with dir "a/b" in "/w" becomes "/w/a/b/c".
    if (!path.starts_with('/')) path = currentDirectory() + '/' + path;
    return canonPath(path, resolveSymlinks);
}

Path canonPath(PathView path, bool resolveSymlinks) {
    assert(path != "");
    if (!path.starts_with('/')) throw Error("path '%s' is not absolute", path);
    return resolveSymlinks ? CanonPath(withSymlinksResolved(path)).abs() : CanonPath(path).abs();
}

Path dirOf(PathView path) {
    const size_t slash = path.rfind('/');
    if (slash == PathView::npos) return ".";
    return slash == 0 ? "/" : Path(path.substr(0, slash));
}

std::string_view baseNameOf(std::string_view path) {
    path = withoutTrailingSlashes(path);
    return path.substr(path.rfind('/') + 1);
}

bool isInDir(std::string_view path, std::string_view dir) {
    path = withoutTrailingSlashes(path);
    dir = withoutTrailingSlashes(dir);
    // The slash test keeps "/ab" out of "/a". The root is trimmed to nothing, so "/a" still lies
    // in "/".
    return path.starts_with(dir) && path.substr(dir.size()).starts_with('/');
}

bool isDirOrInDir(std::string_view path, std::string_view dir) {
    return withoutTrailingSlashes(path) == withoutTrailingSlashes(dir) || isInDir(path, dir);
}

}  // namespace kox
