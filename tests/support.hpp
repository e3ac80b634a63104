#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "libutil/util.hpp"

namespace kox {

using testing::HasSubstr;

/// The report, without colours, of the `E` that `action` throws.
/// If it throws nothing the test fails; any other exception passes through, and so fails it too.
template <typename E = Error, typename Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const E& e) {
        return filterANSIEscapes(e.what(), true);
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

/// A new directory, which is removed with all that it holds at the end of the scope.
class TempDir {
public:
    TempDir() {
        if (!mkdtemp(root.data())) throw SysError(errno, "create", root);
        root = std::filesystem::canonical(root);
    }

    TempDir(const TempDir&) = delete;

    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    Path operator/(const std::string& name) const { return root + '/' + name; }

    /// Returns the path of the file.
    Path write(const std::string& name, std::string_view contents) const {
        std::filesystem::create_directories(dirOf(*this / name));
        std::ofstream(*this / name) << contents;
        return *this / name;
    }

private:
    Path root = testing::TempDir() + "kox-XXXXXX";
};

}  // namespace kox
