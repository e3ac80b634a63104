/*
 * Parses, prints and combines selections of outputs, which are either all outputs or a set of
 * names. Text and JSON both pass through a list of words, so `fromWords` is the one place that
 * decides what is valid. The extended form adds a default for when nothing was selected: no "^" in
 * text, null in JSON. The parsers ending in `Opt` report a fault as an empty optional, and the
 * others build on them and throw.
 */
#include "libstore/outputs-spec.hpp"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "libstore/path.hpp"
#include "libutil/util.hpp"

namespace kox {
namespace {

// The text and the JSON form are the same list of words, written in two ways.
using Words = std::vector<std::string>;

// The names come from a set, so they are written in sorted order: "b,a" is printed as "a,b".
Words toWords(const OutputsSpec& spec) {
    const auto* names = std::get_if<OutputNames>(&spec);
    return names ? Words(names->begin(), names->end()) : Words{"*"};
}

std::optional<OutputsSpec> fromWords(const Words& words) {
    // "*" means all outputs only when it is the sole word. Beside others it has to pass as a name
    // like them.
    if (words == Words{"*"}) return AllOutputs{};
    if (words.empty() || !std::all_of(words.begin(), words.end(), StorePath::isValidName)) return std::nullopt;
    // The set drops repeated names.
    return OutputNames(words.begin(), words.end());
}

}  // namespace

OutputsSpec OutputsSpec::parse(std::string_view text) {
    if (auto spec = parseOpt(text)) return std::move(*spec);
    throw FormatError("'%s' is neither '*' nor a list of output names", text);
}

std::optional<OutputsSpec> OutputsSpec::parseOpt(std::string_view text) {
    const auto words = tokenizeString<Words>(text, ",");
    // The tokenizer skips empty words, so they are found by counting: n words need n - 1 commas.
    // "a,,b" has 2 commas for 2 words and is refused. Empty text has 0 commas for 0 words, and 0
    // is not -1; the signed `ssize` keeps that subtraction from wrapping.
    const bool hasEmptyWord = std::count(text.begin(), text.end(), ',') != std::ssize(words) - 1;
    return hasEmptyWord ? std::nullopt : fromWords(words);
}

std::string OutputsSpec::to_string() const {
    return concatStringsSep(",", toWords(*this));
}

bool OutputsSpec::contains(const std::string& output) const {
    const auto* names = std::get_if<Names>(this);
    // All outputs contain whatever name is asked for, since the real names are not known here.
    return !names || names->contains(output);
}

bool OutputsSpec::isSubsetOf(const OutputsSpec& other) const {
    // A subset adds nothing to the union. {a} with {a, b} gives {a, b}, so it is one; all outputs
    // with {a} gives all, so they are not.
    return union_(other) == other;
}

OutputsSpec OutputsSpec::union_(const OutputsSpec& other) const {
    const auto* ours = std::get_if<Names>(this);
    const auto* theirs = std::get_if<Names>(&other);
    // All outputs absorb any names.
    if (!ours || !theirs) return All{};

    Names both = *ours;
    both.insert(theirs->begin(), theirs->end());
    return both;
}

std::pair<std::string_view, ExtendedOutputsSpec> ExtendedOutputsSpec::parse(std::string_view text) {
    if (auto parsed = parseOpt(text)) return std::move(*parsed);
    throw FormatError("the last '^' in '%s' is followed by neither '*' nor a list of output names", text);
}

std::optional<std::pair<std::string_view, ExtendedOutputsSpec>> ExtendedOutputsSpec::parseOpt(std::string_view text) {
    // Only the last "^" separates, so "a^b^c" gives "a^b" and the output "c". The returned view
    // points into `text`, which must outlive it.
    const size_t caret = text.rfind('^');
    if (caret == std::string_view::npos) return {{text, Default{}}};

    auto spec = OutputsSpec::parseOpt(text.substr(caret + 1));
    // A "^" with nothing valid after it is a failure, not the default: "a^" is refused.
    if (!spec) return std::nullopt;
    return {{text.substr(0, caret), std::move(*spec)}};
}

std::string ExtendedOutputsSpec::to_string() const {
    const auto* spec = std::get_if<Explicit>(this);
    // The "^" is included, so the result can be appended to the part that `parse` split off.
    return spec ? '^' + spec->to_string() : "";
}

}  // namespace kox

namespace nlohmann {

kox::OutputsSpec adl_serializer<kox::OutputsSpec>::from_json(const json& j) {
    // The types are checked first, so that a wrong one gives the error below and not the library's
    // own. An empty array passes this test, but `fromWords` refuses it.
    if (j.is_array() && std::all_of(j.begin(), j.end(), [](const json& word) { return word.is_string(); }))
        if (auto spec = kox::fromWords(j.get<kox::Words>())) return std::move(*spec);
    throw kox::FormatError("this JSON %s is neither [\"*\"] nor an array of one or more output names", j.type_name());
}

void adl_serializer<kox::OutputsSpec>::to_json(json& j, kox::OutputsSpec spec) {
    j = kox::toWords(spec);
}

kox::ExtendedOutputsSpec adl_serializer<kox::ExtendedOutputsSpec>::from_json(const json& j) {
    // Null has to be handled first, since the plain form would refuse it.
    if (j.is_null()) return kox::DefaultOutputs{};
    return j.get<kox::OutputsSpec>();
}

void adl_serializer<kox::ExtendedOutputsSpec>::to_json(json& j, kox::ExtendedOutputsSpec spec) {
    const auto* outputs = std::get_if<kox::OutputsSpec>(&spec);
    j = outputs ? json(*outputs) : json(nullptr);
}

}  // namespace nlohmann
