#pragma once

#include <cassert>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace kox {

/// A set of output names that is never empty.
struct OutputNames : std::set<std::string> {
    using std::set<std::string>::set;

    OutputNames() = delete;
    OutputNames(const std::set<std::string>& s) : std::set<std::string>(s) { assert(!empty()); }
    OutputNames(std::set<std::string>&& s) : std::set<std::string>(std::move(s)) { assert(!empty()); }
};

/// Stands for every output, whatever its name.
struct AllOutputs : std::monostate {};

using _OutputsSpecRaw = std::variant<AllOutputs, OutputNames>;

/// A selection among the outputs of a derivation: "*", or names such as "bin,out".
/// An output is named by the rules for the name of a store path.
struct OutputsSpec : _OutputsSpecRaw {
    using Raw = _OutputsSpecRaw;
    using All = AllOutputs;
    using Names = OutputNames;

    using Raw::Raw;
    OutputsSpec() = delete;

    const Raw& raw() const { return *this; }
    Raw& raw() { return *this; }

    /// `parse` throws FormatError where `parseOpt` returns nothing.
    static OutputsSpec parse(std::string_view text);
    static std::optional<OutputsSpec> parseOpt(std::string_view text);

    /// Lists the names in ascending order.
    std::string to_string() const;

    bool contains(const std::string& output) const;
    bool isSubsetOf(const OutputsSpec& other) const;
    OutputsSpec union_(const OutputsSpec& other) const;
};

/// Leaves the choice of outputs to the derivation.
struct DefaultOutputs : std::monostate {};

using _ExtendedOutputsSpecRaw = std::variant<DefaultOutputs, OutputsSpec>;

/// The optional selection behind some prefix: "foo" has the default outputs, and "foo^out" explicit ones.
struct ExtendedOutputsSpec : _ExtendedOutputsSpecRaw {
    using Raw = _ExtendedOutputsSpecRaw;
    using Default = DefaultOutputs;
    using Explicit = OutputsSpec;

    using Raw::Raw;

    const Raw& raw() const { return *this; }

    /// Splits at the last "^" into the prefix, a view into `text`, and the selection.
    /// `parse` throws FormatError where `parseOpt` returns nothing.
    static std::pair<std::string_view, ExtendedOutputsSpec> parse(std::string_view text);
    static std::optional<std::pair<std::string_view, ExtendedOutputsSpec>> parseOpt(std::string_view text);

    /// What follows the prefix, the "^" included.
    std::string to_string() const;
};

}  // namespace kox

namespace nlohmann {

/// ["*"], or an array of one or more names. `from_json` throws FormatError for anything else.
template <>
struct adl_serializer<kox::OutputsSpec> {
    static kox::OutputsSpec from_json(const json& j);
    static void to_json(json& j, kox::OutputsSpec spec);
};

/// null for the default outputs, and else the form of the OutputsSpec.
template <>
struct adl_serializer<kox::ExtendedOutputsSpec> {
    static kox::ExtendedOutputsSpec from_json(const json& j);
    static void to_json(json& j, kox::ExtendedOutputsSpec spec);
};

}  // namespace nlohmann
