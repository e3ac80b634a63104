#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "libutil/error.hpp"

namespace kox {

struct Hash;

class BadStorePath : public Error {
public:
    using Error::Error;
};

/// How the name of a derivation ends.
const std::string drvExtension = ".drv";

/// A path in the store, without the store directory: a hash part, a dash and a name. Always well-formed.
class StorePath {
public:
    /// The number of base-32 digits in the hash part.
    static constexpr std::size_t HashLen = 32;

    /// The longest name.
    static constexpr std::size_t MaxPathLen = 211;

    StorePath() = delete;

    /// All three throw BadStorePath rather than make a malformed path.
    explicit StorePath(std::string_view baseName);
    StorePath(const Hash& hash, std::string_view name);
    static StorePath random(std::string_view name);

    /// Whether the text has 1 to MaxPathLen of the characters of `nameRegexStr`.
    static bool isValidName(std::string_view name);

    std::string_view to_string() const { return baseName; }
    std::string_view hashPart() const { return to_string().substr(0, HashLen); }
    std::string_view name() const { return to_string().substr(HashLen + 1); }

    bool isDerivation() const { return name().ends_with(drvExtension); }

    bool operator==(const StorePath& other) const { return baseName == other.baseName; }
    bool operator!=(const StorePath& other) const { return baseName != other.baseName; }
    bool operator<(const StorePath& other) const { return baseName < other.baseName; }

private:
    std::string baseName;
};

}  // namespace kox
