#pragma once

#include "libutil/types.hpp"

namespace kox {

/// The files that are being read, for formats in which one file can pull in another.
class IncludeChain {
public:
    /// The chain for reading `file` next.
    /// Throws FormatError if that file is in the chain already, under whatever name.
    [[nodiscard]] IncludeChain enter(const Path& file) const;

private:
    PathSet files;  ///< With symbolic links resolved.
};

}  // namespace kox
