/*
 * Defines the store library's global settings, with defaults that are computed when the program
 * starts.
 */
#include "libstore/globals.hpp"

#include <sys/utsname.h>

#include "libutil/util.hpp"

namespace kox {
namespace {

/// Such as "x86_64-linux".
std::string nativeSystem() {
    utsname host{};
    // A failed `uname` leaves nothing to build a name from, so the result is "unknown".
    return uname(&host) == 0 ? std::string(host.machine) + '-' + toLower(host.sysname) : "unknown";
}

}  // namespace

Settings::Settings()
    : storeDir(this, "/kox/store", "store-dir", "The directory of the stores that are opened from now on."),
      currentSystem(this, nativeSystem(), "current-system", "The system type of this machine."),
      machineList(this, "", "machine-list", "The remote machines that can build.") {}

// Built during static initialization, so initializers in other source files cannot count on it
// being ready.
Settings settings;

const std::string koxVersion = KOX_VERSION;

}  // namespace kox
