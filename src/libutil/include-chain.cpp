/*
 * Extends a copy, so siblings may include the same file and only a file's own ancestors are
 * refused.
 */
#include "libutil/include-chain.hpp"

#include "libutil/util.hpp"

namespace kox {

IncludeChain IncludeChain::enter(const Path& file) const {
    IncludeChain longer = *this;
    if (!longer.files.insert(absPath(file, {}, true)).second) throw FormatError("file '%s' includes itself", file);
    return longer;
}

}  // namespace kox
