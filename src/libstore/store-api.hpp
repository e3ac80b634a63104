#pragma once

#include <string>
#include <string_view>

#include "libstore/path.hpp"
#include "libutil/ref.hpp"
#include "libutil/types.hpp"

namespace kox {

/// A store that holds nothing: it knows its directory, and so how its paths are written.
class Store {
public:
    using Params = StringMap;

    /// Throws Error unless the directory is an absolute path below the root.
    explicit Store(PathView storeDir);

    /// Takes only a path directly in the store directory, and throws BadStorePath for any other text.
    StorePath parseStorePath(std::string_view path) const;

    std::string printStorePath(const StorePath& path) const;

    /// In canonical form.
    const Path storeDir;
};

/// Prepares the library. It may be called any number of times, and a store opens without it.
void initLibStore();

/// Opens a new store. The only URI is "dummy://", and it takes no parameters; all else throws Error.
ref<Store> openStore(const std::string& uri, const Store::Params& params = {});

}  // namespace kox
