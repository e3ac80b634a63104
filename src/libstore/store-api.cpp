#include "libstore/store-api.hpp"

#include "libstore/globals.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

Path checkedStoreDir(PathView directory) {
    if (directory.starts_with('/'))
        if (auto canonical = canonPath(directory); canonical != "/") return canonical;
    throw Error("the store directory '%s' is not an absolute path below the root", directory);
}

}  // namespace

Store::Store(PathView storeDir) : storeDir(checkedStoreDir(storeDir)) {}

StorePath Store::parseStorePath(std::string_view path) const {
    if (!path.starts_with(storeDir + '/')) throw BadStorePath("path '%s' is not in the store '%s'", path, storeDir);
    try {
        return StorePath(path.substr(storeDir.size() + 1));
    } catch (const BadStorePath& e) {
        throw BadStorePath("path '%s' is not a store path: %s", path, normaltxt(e.msg()));
    }
}

std::string Store::printStorePath(const StorePath& path) const {
    return storeDir + '/' + std::string(path.to_string());
}

void initLibStore() {
    // The dummy store, the only kind there is, needs no preparation.
}

ref<Store> openStore(const std::string& uri, const Store::Params& params) {
    // Only the scheme is quoted, since the rest of a URI can hold a password.
    if (uri != "dummy://")
        throw Error("cannot open this '%s' store: the only store URI is 'dummy://'", uri.substr(0, uri.find(':')));
    if (!params.empty()) throw Error("the dummy store has no parameter '%s'", params.begin()->first);
    return make_ref<Store>(settings.storeDir.get());
}

}  // namespace kox
