#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "libstore/path.hpp"

namespace kox {

class Store;

class BadKoxStringContextElem : public Error {
public:
    using Error::Error;
};

/// A plain store path: "<path>".
struct KoxStringContextElem_Opaque {
    StorePath path;
};

/// A derivation with all that it needs: "=<path>".
struct KoxStringContextElem_DrvDeep {
    StorePath drvPath;
};

/// One output of a derivation: "!<output>!<path>".
struct KoxStringContextElem_Built {
    StorePath drvPath;
    std::string output;
};

/// Something in the store that a string refers to.
struct KoxStringContextElem
    : std::variant<KoxStringContextElem_Opaque, KoxStringContextElem_DrvDeep, KoxStringContextElem_Built> {
    using Opaque = KoxStringContextElem_Opaque;
    using DrvDeep = KoxStringContextElem_DrvDeep;
    using Built = KoxStringContextElem_Built;

    using variant::variant;

    /// Throws BadStorePath for a fault in the path, and else BadKoxStringContextElem for one around it.
    static KoxStringContextElem parse(const Store& store, std::string_view text);

    std::string to_string(const Store& store) const;
};

}  // namespace kox
