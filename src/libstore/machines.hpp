#pragma once

#include <set>
#include <string>
#include <vector>

#include "libutil/ref.hpp"

namespace kox {

class Store;

/// A remote machine that can build.
struct Machine {
    /// A `storeUri` without "://" is an address, and gets "ssh://" in front.
    Machine(const std::string& storeUri, std::vector<std::string> systemTypes, const std::string& sshKey,
            unsigned int maxJobs, unsigned int speedFactor, std::set<std::string> supportedFeatures,
            std::set<std::string> mandatoryFeatures, const std::string& sshPublicHostKey);

    /// Whether the machine has all of these features. A mandatory feature counts as supported.
    bool allSupported(const std::set<std::string>& features) const;

    /// Whether these features include all that the machine insists on.
    bool mandatoryMet(const std::set<std::string>& features) const;

    /// Throws Error for a remote store, as `kox::openStore` does.
    ref<Store> openStore() const;

    const std::string storeUri;
    const std::vector<std::string> systemTypes;
    const std::string sshKey;  ///< The path of a key file.
    const unsigned int maxJobs;
    const unsigned int speedFactor;
    const std::set<std::string> supportedFeatures;
    const std::set<std::string> mandatoryFeatures;
    const std::string sshPublicHostKey;  ///< In base 64.
    bool enabled = true;
};

using Machines = std::vector<Machine>;

/// Parses `settings.machineList`, whose entries are separated by newlines or ";".
///
/// An entry gives the fields of a Machine in order, separated by blanks, with "," inside the lists. A
/// column that is "-" or left off gets its default: the current system, 1 for a number, and else nothing.
/// The entry "@file" stands for the entries in that file, or for none if there is no such file.
///
/// Throws FormatError for a malformed entry or a file that refers to itself, and SysError for a file
/// that cannot be read.
Machines getMachines();

}  // namespace kox
