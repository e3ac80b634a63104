/*
 * Reads the list of remote machines from the settings and answers questions about each machine.
 * `getMachines` starts `parseMachines`, which splits the list into entries and calls itself for
 * each file that an entry names. Every other entry is split into columns by `Entry`, which checks
 * them, fills in defaults and builds a Machine. All levels append to one vector, so machines keep
 * the order of their entries, and the first bad entry ends the whole parse with an exception.
 */
#include "libstore/machines.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "libstore/globals.hpp"
#include "libstore/store-api.hpp"
#include "libutil/include-chain.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

/// The columns of one entry of the machine list.
class Entry {
public:
    // Columns are found by position, so one can be left off only at the end; in the middle it
    // needs a "-".
    explicit Entry(std::string_view text) : columns(tokenizeString<std::vector<std::string>>(text)) {}

    // For example, "host - - 4" gives the address "host", the current system, no key, 4 jobs and a
    // speed factor of 1.
    Machine toMachine() const {
        // The index passed is that of the first surplus column: with 9 columns it is 8, reported
        // as column 8 + 1 = 9.
        if (columns.size() > columnNames.size()) reject(columnNames.size(), "is one too many");
        if (text(0).empty()) reject(0, "has no default");

        auto systemTypes = list<std::vector<std::string>>(1);
        // "-" and a column of nothing but commas both leave the list empty.
        if (systemTypes.empty()) systemTypes.push_back(settings.currentSystem.get());

        // Braces, so that the first bad column is the one reported.
        return Machine{text(0), std::move(systemTypes), text(2), number(3), number(4), list(5), list(6), base64(7)};
    }

private:
    static constexpr std::array columnNames = {"store URI",          "system types",   "ssh key",
                                               "maximum jobs",       "speed factor",   "supported features",
                                               "mandatory features", "public host key"};

    /// Empty where the default applies.
    std::string text(size_t column) const {
        return column < columns.size() && columns[column] != "-" ? columns[column] : "";
    }

    template <typename C = StringSet>
    C list(size_t column) const {
        return tokenizeString<C>(text(column), ",");
    }

    unsigned int number(size_t column) const {
        // Only a missing number becomes 1; a written "0" stays 0.
        if (text(column).empty()) return 1;
        if (const auto value = string2Int<unsigned int>(text(column))) return *value;
        reject(column, fmt("is not a number from 0 to %d", std::numeric_limits<unsigned int>::max()));
    }

    std::string base64(size_t column) const {
        try {
            // Decoded only to check it. The machine keeps the encoded text.
            base64Decode(text(column));
        } catch (const Error&) {
            reject(column, "is not base 64");
        }
        return text(column);
    }

    // Quotes the column's own text, so `column` must be one that the entry has.
    [[noreturn]] void reject(size_t column, std::string_view problem) const {
        const char* name = column < columnNames.size() ? columnNames[column] : "surplus";
        throw FormatError("bad machine: column %d (%s), '%s', %s", column + 1, normaltxt(name), columns[column],
                          normaltxt(problem));
    }

    std::vector<std::string> columns;
};

/// Relative file names are taken from `directory`.
void parseMachines(std::string_view list, PathView directory, const IncludeChain& chain, Machines& machines) {
    for (const auto& padded : tokenizeString<Strings>(list, "\n;")) {
        const auto entry = trim(padded);
        // An empty name must be caught here, before it is resolved against the directory.
        if (entry == "@") throw FormatError("bad machine: '@' is not followed by a file name");

        if (entry.starts_with('@')) {
            const Path file = absPath(trim(entry.substr(1)), directory);
            // Names inside the file are relative to that file's own directory, not to the first
            // one. `enter` extends the chain for this branch only, so two entries may name the
            // same file, but a file may not lead back to itself.
            if (pathExists(file)) parseMachines(readFile(file), dirOf(file), chain.enter(file), machines);
        } else if (!entry.empty()) {
            machines.push_back(Entry(entry).toMachine());
        }
    }
}

}  // namespace

Machine::Machine(const std::string& storeUri, std::vector<std::string> systemTypes, const std::string& sshKey,
                 unsigned int maxJobs, unsigned int speedFactor, std::set<std::string> supportedFeatures,
                 std::set<std::string> mandatoryFeatures, const std::string& sshPublicHostKey)
    : storeUri(storeUri.find("://") == std::string::npos ? "ssh://" + storeUri : storeUri),
      systemTypes(std::move(systemTypes)),
      sshKey(sshKey),
      maxJobs(maxJobs),
      speedFactor(speedFactor),
      supportedFeatures(std::move(supportedFeatures)),
      mandatoryFeatures(std::move(mandatoryFeatures)),
      sshPublicHostKey(sshPublicHostKey) {}

// An empty request is always met.
bool Machine::allSupported(const std::set<std::string>& features) const {
    return std::all_of(features.begin(), features.end(), [&](const std::string& feature) {
        return supportedFeatures.contains(feature) || mandatoryFeatures.contains(feature);
    });
}

bool Machine::mandatoryMet(const std::set<std::string>& features) const {
    // `std::includes` needs both ranges sorted alike, which two sets of strings are. A machine
    // that insists on {"a"} accepts {"a", "b"} but not {"b"}.
    return std::includes(features.begin(), features.end(), mandatoryFeatures.begin(), mandatoryFeatures.end());
}

ref<Store> Machine::openStore() const {
    // Qualified, since the plain name would find this method instead.
    return kox::openStore(storeUri);
}

Machines getMachines() {
    Machines machines;
    // Relative file names in the setting itself are taken from the working directory.
    parseMachines(settings.machineList.get(), ".", IncludeChain(), machines);
    return machines;
}

}  // namespace kox
