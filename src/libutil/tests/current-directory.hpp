#pragma once

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace kox {

/// Asks the C library, not the library under test, for the current directory.
[[nodiscard]] inline testing::AssertionResult readCurrentDirectory(std::string& cwd) {
    std::array<char, 4096> buffer{};
    if (!getcwd(buffer.data(), buffer.size())) return testing::AssertionFailure() << "getcwd: " << std::strerror(errno);
    cwd = buffer.data();
    return testing::AssertionSuccess();
}

}  // namespace kox
