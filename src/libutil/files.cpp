/*
 * Checks for and reads files through C library calls, and turns their failures into SysErrors that
 * carry errno and the path.
 */
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "libutil/util.hpp"

namespace kox {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// The system would stop reading at a NUL byte, and so act on another file.
const char* systemPath(const Path& path) {
    if (path.find('\0') != Path::npos) throw SysError(EINVAL, "use the path", path);
    return path.c_str();
}

}  // namespace

bool pathExists(const Path& path) {
    // lstat does not follow a final symbolic link, so a dangling link counts as existing.
    struct stat status {};
    if (lstat(systemPath(path), &status) == 0) return true;
    // ENOTDIR means that a parent is not a directory. Other errors, such as EACCES, leave the
    // question open and so throw.
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw SysError(errno, "get the status of", path);
}

std::string readFile(const Path& path) {
    const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(systemPath(path), "re"));
    if (!file) throw SysError(errno, "open", path);

    std::string contents;
    std::array<char, BUFSIZ> buffer{};
    while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), file.get()))
        contents.append(buffer.data(), size);
    // fread returns 0 both at the end and on failure; only ferror tells them apart.
    if (std::ferror(file.get())) throw SysError(errno, "read", path);
    return contents;
}

}  // namespace kox
